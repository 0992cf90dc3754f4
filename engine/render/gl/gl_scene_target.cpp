/*
 * Draws a frame into an off-screen multisampled framebuffer and averages its samples into the
 * window's buffer. Init must succeed first, since Bind makes no target without the program; each
 * frame then calls Bind, draws, and calls Resolve. Bind rebuilds the attachments when the size
 * differs from the recorded one, and the sample count it settles on is the one Resolve hands to
 * the shader.
 */
#include "engine/render/gl/gl_scene_target.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/gl/gl_program_cache.h"

namespace engine::gl {
namespace {

// One triangle over the whole drawable, from the vertex index alone.
constexpr const char* kResolveVertex = R"(#version 330 core
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kResolveFragment = R"(#version 330 core
uniform sampler2DMS uScene;
uniform int uSamples;
out vec4 fragColor;
void main() {
  ivec2 p = ivec2(gl_FragCoord.xy);
  vec4 sum = vec4(0.0);
  for (int i = 0; i < uSamples; ++i) sum += texelFetch(uScene, p, i);
  fragColor = sum / float(uSamples);
}
)";

}  // namespace

SceneTarget::~SceneTarget() {
  Free();
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
}

bool SceneTarget::Init(ProgramCache& programs) {
  program_ = programs.Link(kResolveVertex, kResolveFragment);
  if (!program_) return false;
  samplesUniform_ = glGetUniformLocation(program_, "uSamples");
  sceneUniform_ = glGetUniformLocation(program_, "uScene");
  // The resolve reads no vertex attributes, but a core profile context still needs a vertex array
  // bound to draw.
  glGenVertexArrays(1, &vao_);
  return true;
}

void SceneTarget::Free() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed names make a second call harmless, and a zero size makes the next Bind with a real size
  // build the target again.
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

bool SceneTarget::Bind(int width, int height) {
  if (!failed_ && program_ && (width != width_ || height != height_)) {
    Free();
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // The request is held between 1 and the driver's limit: 8 with a limit of 4 gives 4, and 0
    // gives 1.
    samplesMade_ = std::clamp(samples_, 1, std::max(1, static_cast<int>(most)));
    glGenFramebuffers(1, &framebuffer_);
    glGenTextures(1, &color_);
    glGenRenderbuffers(1, &depth_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, color_);
    glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samplesMade_, GL_RGBA8, width, height, GL_TRUE);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, color_, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samplesMade_, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Log::Error("render: the driver cannot make a {}-sample framebuffer of {} x {}", samplesMade_, width, height);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      Free();
      // Never cleared again, so later frames go straight to the window's buffer without a new
      // attempt or log line, even at another size.
      failed_ = true;
    } else {
      width_ = width;
      height_ = height;
    }
  }
  const bool ready = !failed_ && framebuffer_;
  glBindFramebuffer(GL_FRAMEBUFFER, ready ? framebuffer_ : 0);
  return ready;
}

void SceneTarget::Resolve() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (failed_ || !framebuffer_) return;
  // The viewport equals the target's size, so gl_FragCoord in the resolving shader names the
  // matching texel.
  glViewport(0, 0, width_, height_);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glUseProgram(program_);
  glUniform1i(sceneUniform_, 0);
  glUniform1i(samplesUniform_, samplesMade_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, color_);
  glBindVertexArray(vao_);
  // Vertex indices 0, 1 and 2 become (-1,-1), (3,-1) and (-1,3), a triangle that contains the
  // whole viewport.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
}

}  // namespace engine::gl
