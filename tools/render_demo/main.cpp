// Renderer showcase: lit number cubes, a pyramid, a gradient sky, a trail, a
// particle burst and a UI overlay, rendered for a few frames into the window,
// then saved as a PNG. Runs under xvfb-run or SDL_VIDEODRIVER=offscreen.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/platform/sdl_event_pump.h"
#include "engine/platform/sdl_window.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/particle_system.h"
#include "engine/render/png.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_world.h"
#include "engine/render/screen.h"
#include "engine/render/text_label.h"
#include "engine/render/trail_renderer.h"

namespace {

using namespace engine;

// Splits 0xRRGGBB into channels from 0 to 1: 0xf5c542 gives 245, 197 and 66 over 255, about 0.96,
// 0.77 and 0.26. Alpha is passed separately.
glm::vec4 Rgb(int hex, float a = 1.0f) {
  return {static_cast<float>((hex >> 16) & 255) / 255.0f, static_cast<float>((hex >> 8) & 255) / 255.0f,
          static_cast<float>(hex & 255) / 255.0f, a};
}

// A cube with its number on all six faces, as the board shows them.
GameObject* MakeCube(Runtime& rt, const std::shared_ptr<Mesh>& mesh, int number, glm::vec4 color, glm::vec3 at) {
  GameObject* cube = rt.CreateObject("cube" + std::to_string(number));
  cube->transform().SetPosition(at);
  // All cubes share the one mesh, but each gets a new material, so its colour does not spread to
  // the others.
  auto* mr = cube->AddComponent<MeshRenderer>(mesh, std::make_shared<Material>());
  mr->material().SetColor(color);
  mr->material().SetSmoothness(0.55f);
  const glm::vec3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  for (const glm::vec3& n : normals) {
    GameObject* face = rt.CreateObject("number", cube);
    // The cube's faces lie 0.5 from its centre, so 0.505 lifts the number just clear of the
    // surface, where the two would otherwise fight for the same depth. This relies on a mesh with
    // sides of 1.
    face->transform().SetLocalPosition(n * 0.505f);
    // A label reads right to whoever looks along its forward: point it into the cube.
    const glm::vec3 up = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The up vector must not be parallel to the view direction or the rotation is undefined, so
    // the top and bottom faces use z as up and the four sides use y.
    face->transform().SetLocalRotation(glm::quatLookAtLH(-n, up));
    auto* label = face->AddComponent<TextLabel>();
    label->SetText(std::to_string(number));
    // Three digits need a smaller size to fit the face: 128 gets 0.36, 64 gets 0.5.
    label->SetFontSize(number >= 100 ? 0.36f : 0.5f);
    label->SetColor({1, 1, 1, 1});
  }
  return cube;
}

}  // namespace

// Builds the scene once, then for each frame moves the shot, ticks the runtime, rebuilds the
// overlay and renders. The last frame is read back and saved. Returns 2 without an output path,
// and 1 when the window, the backend, the read-back or the PNG fails.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: render_demo OUT.png [frames]\n");
    return 2;
  }
  const std::string outPath = argv[1];
  // atoi gives 0 for text that is no number, so the lower limit turns that, and a negative count,
  // into one frame.
  const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 40;

  SdlWindow window;
  if (!window.Create(WindowConfig{"render demo", 540, 960, false, false})) return 1;
  // OpenGL calls need a current context, so the window has to exist before the backend.
  std::unique_ptr<RenderBackend> backend = CreateGlBackend();
  if (!backend->ok()) return 1;

  Runtime rt;
  RenderWorld world;
  rt.SetService<RenderWorld>(&world);
  rt.SetService<TextureStore>(backend.get());

  auto sky = std::make_shared<Material>(ShaderKind::Sky);
  sky->SetColor("_Top", Rgb(0x5aa9f0));
  sky->SetColor("_Bottom", Rgb(0xffd9b0));
  world.SetSkyMaterial(sky);
  world.SetAmbientColor({0.36f, 0.38f, 0.48f});
  world.SetFog({true, {1.0f, 0.85f, 0.72f}, 30.0f, 90.0f});

  GameObject* camObj = rt.CreateObject("Main Camera");
  camObj->SetTag("MainCamera");
  auto* cam = camObj->AddComponent<Camera>();
  cam->SetFieldOfView(60);
  // Above the near part of the board, which runs from z = -13 to 15, and looking along +z towards
  // the pyramid.
  camObj->transform().SetPosition({0, 8.5f, -11});
  camObj->transform().LookAt({0, 0, 4});

  GameObject* sun = rt.CreateObject("Sun");
  sun->transform().SetEulerAngles({40, -40, 0});
  sun->AddComponent<Light>()->SetIntensity(1.05f);

  // The board and its rails.
  GameObject* board = rt.CreateObject("board");
  // The board is 0.7 thick, so a centre at -0.35 puts its top at y = 0. Cubes with sides of 1
  // therefore stand on it at y = 0.5.
  board->transform().SetPosition({0, -0.35f, 1});
  auto* boardMr = board->AddComponent<MeshRenderer>(CreateRoundedBoxMesh({7, 0.7f, 28}, 0.3f, 4), std::make_shared<Material>());
  boardMr->material().SetColor(Rgb(0x6c8fb8));
  for (float x : {-3.7f, 3.7f}) {
    GameObject* rail = rt.CreateObject("rail");
    // A rail 0.5 wide centred at 3.7 reaches from 3.45 to 3.95. It overlaps the board's edge at
    // 3.5, so no gap shows between them.
    rail->transform().SetPosition({x, 0.1f, 1});
    auto* r = rail->AddComponent<MeshRenderer>(CreateRoundedBoxMesh({0.5f, 0.9f, 28}, 0.2f, 3), std::make_shared<Material>());
    r->material().SetColor(Rgb(0xf4f1ea));
  }

  // The pyramid at the far end, with an eye on its face.
  GameObject* pyramid = rt.CreateObject("pyramid");
  pyramid->transform().SetPosition({0, 0, 16});
  auto* pyr = pyramid->AddComponent<MeshRenderer>(CreatePyramidMesh(9, 7), std::make_shared<Material>());
  pyr->material().SetColor(Rgb(0xd99a4a));
  pyr->material().SetSmoothness(0.2f);
  GameObject* eye = rt.CreateObject("eye", pyramid);
  // Relative to the pyramid, so in the world the eye sits at z = 16 - 2.25 = 13.75, on the side
  // that faces the camera.
  eye->transform().SetLocalPosition({0, 3.2f, -2.25f});
  auto* eyeMr = eye->AddComponent<MeshRenderer>(CreateSphereMesh(0.7f), std::make_shared<Material>());
  eyeMr->material().SetColor({1, 1, 1, 1});
  GameObject* pupil = rt.CreateObject("pupil", eye);
  // Relative to the eye, which puts the pupil at z = 13.25 in the world, half a unit nearer the
  // camera.
  pupil->transform().SetLocalPosition({0, -0.05f, -0.5f});
  auto* pupilMr = pupil->AddComponent<MeshRenderer>(CreateSphereMesh(0.32f), std::make_shared<Material>());
  pupilMr->material().SetColor(Rgb(0x2a2030));

  // Cubes on the board.
  const auto cubeMesh = CreateRoundedBoxMesh({1, 1, 1}, 0.12f, 3);
  struct Placed {
    int number;
    int color;
    glm::vec3 at;
  } placed[] = {
      {2, 0xf5c542, {-2.2f, 0.5f, 2.0f}}, {4, 0xf59542, {0.3f, 0.5f, 3.2f}},  {8, 0xe8534a, {2.1f, 0.5f, 1.4f}},
      {16, 0xe2508f, {-1.0f, 0.5f, 6.0f}}, {32, 0x9b59d0, {1.6f, 0.5f, 7.4f}}, {64, 0x3f88e0, {-2.3f, 0.5f, 9.2f}},
      {128, 0x2fb59a, {0.6f, 0.5f, 10.5f}},
  };
  for (const Placed& p : placed) {
    GameObject* c = MakeCube(rt, cubeMesh, p.number, Rgb(p.color), p.at);
    // A slight turn between -11 and 11 degrees, taken from the number so that it is the same in
    // every run: 2 turns by -9, 64 by 7 and 128 by 2.
    c->transform().SetEulerAngles({0, static_cast<float>(p.number % 23) - 11.0f, 0});
  }
  // A shot cube in flight, leaving a trail.
  GameObject* shot = MakeCube(rt, cubeMesh, 2, Rgb(0xf5c542), {0, 0.5f, -4});
  auto* trail = shot->AddComponent<TrailRenderer>();
  trail->SetTime(0.6f);
  trail->SetWidth(0.8f, 0.05f);
  trail->SetStartColor({1.0f, 0.9f, 0.4f, 0.85f});
  // Nearly the same colour with alpha 0, so the tail fades out instead of ending in an edge.
  trail->SetEndColor({1.0f, 0.85f, 0.3f, 0.0f});

  // A merge burst where two cubes met.
  GameObject* fx = rt.CreateObject("merge fx");
  // The x and z of the cube numbered 4, at the height of its top face: 0.5 + 0.5.
  fx->transform().SetPosition({0.3f, 1.0f, 3.2f});
  fx->transform().SetEulerAngles({-90, 0, 0});  // cone points up
  auto* burst = fx->AddComponent<ParticleSystem>();
  ParticleSettings ps;
  ps.burstCount = 60;
  ps.lifetimeMin = 0.8f;
  ps.lifetimeMax = 1.4f;
  ps.speedMin = 3;
  ps.speedMax = 6;
  ps.sizeMin = 0.25f;
  ps.sizeMax = 0.5f;
  ps.coneAngle = 40;
  ps.gravityModifier = 0.6f;
  ps.startColorA = Rgb(0xfff1a0);
  ps.startColorB = Rgb(0xff8a3d);
  ps.endAlphaFactor = 0.0f;
  burst->SetSettings(ps);

  // A UI overlay: a bar with the level and the moves left.
  DrawList2D ui;
  const FontAtlas& font = DefaultFont();
  // The atlas is uploaded once before the loop; every text call of every frame reuses this id.
  const TextureId fontTex = backend->CreateTexture(font.atlas(), true);

  SdlEventPump pump;
  Input input;
  Image shotImage;
  for (int f = 0; f < frames; ++f) {
    // Opens the input frame before polling, so the events polled next count towards this frame.
    input.BeginFrame();
    if (pump.Poll(window, input).quitRequested) break;
    // Timed back from the end so the burst is in the saved picture. With 40 frames it starts at f
    // = 26 and gets 14 ticks, about 0.23 s, while its particles live at least 0.8 s. A run shorter
    // than 14 frames never reaches this value and shows no burst.
    if (f == frames - 14) burst->Play();
    // The shot flies up the board over the frames.
    const float t = static_cast<float>(f) / static_cast<float>(frames);
    // t is the share of the run done, so the flight covers the same path whatever the frame count:
    // 40 frames end at z = -4 + 5 * 39 / 40 = 0.875. Set before the tick so that the tick works
    // with the new position.
    shot->transform().SetPosition({std::sin(t * 6.0f) * 0.8f, 0.5f, -4.0f + 5.0f * t});
    // A fixed step instead of the real clock, so the speed of the machine does not change the
    // simulated time in the picture.
    rt.Tick(1.0f / 60.0f);

    ui.Clear();
    // Read again each frame, so the bars and text are laid out for the current screen size.
    const float W = static_cast<float>(Screen::Of(rt).width()), H = static_cast<float>(Screen::Of(rt).height());
    ui.AddQuad({0, H - 170}, {W, H}, {0, 0}, {1, 1}, {0.08f, 0.1f, 0.2f, 0.45f});
    ui.AddQuad({0, 40}, {W, 170}, {0, 0}, {1, 1}, {0.08f, 0.1f, 0.2f, 0.35f});
    font.AppendText(ui, "Level 12", {60, H - 110}, 72, {1, 1, 1, 1}, fontTex);
    const char* moves = "Moves 18";
    const float mw = font.MeasureText(moves, 72).x;
    // Starting at W - 60 - mw makes the text end 60 from the right edge however wide it is.
    font.AppendText(ui, moves, {W - 60 - mw, H - 110}, 72, {1.0f, 0.9f, 0.45f, 1}, fontTex);
    // The escapes are the UTF-8 bytes of the multiplication sign. The space after them matters: a
    // hex escape swallows every hex digit that follows it.
    const char* hint = "Drag to aim \xc3\x97 release to shoot";
    const float hw = font.MeasureText(hint, 44).x;
    font.AppendText(ui, hint, {(W - hw) * 0.5f, 90}, 44, {1, 1, 1, 0.9f}, fontTex);

    backend->BeginFrame(rt, window.drawableWidth(), window.drawableHeight());
    backend->Render(world, &ui);
    // Must come before SwapBuffers, after which the contents of the back buffer are undefined.
    // Only the last frame is read.
    if (f == frames - 1 && !backend->ReadPixels(shotImage)) return 1;
    window.SwapBuffers();
  }
  if (!WritePng(outPath, shotImage)) return 1;
  const RenderStats s = backend->stats();
  Log::Info("render_demo: wrote {} ({}x{}, {} draw calls, {} triangles)", outPath, shotImage.width, shotImage.height,
            s.drawCalls, s.triangles);
  return 0;
}
