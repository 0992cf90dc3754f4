// The yardstick of start-up: the least a program can do to show a frame with
// the game's stack. It opens a 540 x 960 window with an OpenGL 3.3 core
// context, clears and presents twice (as the game shows its first frame),
// and quits. With BRENVO_FRAME_MARKS_FD set it reports the moment its first
// frame is presented as the game does ("first <monotonic ns>").
#include <SDL.h>
#include <epoxy/gl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {
void MarkFirstFrame() {
  const char* fd = std::getenv("BRENVO_FRAME_MARKS_FD");
  if (!fd || !*fd) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[64];
  const int len = std::snprintf(line, sizeof line, "first %lld\n",
                                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  if (len > 0 && write(std::atoi(fd), line, static_cast<std::size_t>(len)) < 0) return;
}
}  // namespace

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_Window* window = SDL_CreateWindow("reference", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960,
                                        SDL_WINDOW_OPENGL);
  if (!window) return 1;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return 1;
  for (int frame = 0; frame < 2; ++frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    if (frame == 0) MarkFirstFrame();
  }
  glFinish();
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
