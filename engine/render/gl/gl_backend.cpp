// OpenGL 3.3 core backend. Draws each enabled camera's view of the RenderWorld
// (sky, opaque meshes, then transparent meshes, labels and effects from back
// to front) into the letterboxed logical screen, then the UI overlay.
// Buffers grow to the largest frame seen and are reused: steady frames do not
// allocate.

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/gl/gl_program_cache.h"
#include "engine/render/gl/gl_scene_target.h"
#include "engine/render/gl/gl_shaders.h"
#include "engine/render/letterbox.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/mip_chain.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_world.h"
#include "engine/render/screen.h"
#include "engine/render/text_label.h"
#include "engine/render/trail_renderer.h"

namespace engine {
namespace {

// A frame runs from BeginFrame, which fixes the target size and letterbox, through Render, which
// clears, draws the cameras by ascending depth, adds the overlay and resolves the multisampled
// target. For each camera, view data is stored in members that the mesh, sky and quad helpers
// read, so it must be set before any of them draw. Meshes reach the GPU lazily through caches
// keyed by mesh or renderer, while labels, lines, trails and particles become quads in one shared
// stream. Helpers rely on GL state left by their caller and restore what they change for the next
// draw.
struct LitProgram {
  GLuint id = 0;
  GLint model, viewProj, normalMatrix, uvTransform, texture, color, emission, lit, lightDir, lightColor, ambient,
      cameraPos, smoothness, fog, fogColor;
  void Locate() {
    model = glGetUniformLocation(id, "uModel");
    viewProj = glGetUniformLocation(id, "uViewProj");
    normalMatrix = glGetUniformLocation(id, "uNormalMatrix");
    uvTransform = glGetUniformLocation(id, "uUvTransform");
    texture = glGetUniformLocation(id, "uTexture");
    color = glGetUniformLocation(id, "uColor");
    emission = glGetUniformLocation(id, "uEmission");
    lit = glGetUniformLocation(id, "uLit");
    lightDir = glGetUniformLocation(id, "uLightDir");
    lightColor = glGetUniformLocation(id, "uLightColor");
    ambient = glGetUniformLocation(id, "uAmbient");
    cameraPos = glGetUniformLocation(id, "uCameraPos");
    smoothness = glGetUniformLocation(id, "uSmoothness");
    fog = glGetUniformLocation(id, "uFog");
    fogColor = glGetUniformLocation(id, "uFogColor");
  }
};

// The lit program's uniforms and those a rounded box drawn per pixel adds.
struct RoundedBoxProgram : LitProgram {
  GLint half, radius, eye, view, ortho;
  // Needs `id` to hold a linked program already, as Locate does. A uniform the linker dropped
  // yields -1, which the glUniform calls silently ignore.
  void LocateBox() {
    Locate();
    half = glGetUniformLocation(id, "uHalf");
    radius = glGetUniformLocation(id, "uRadius");
    eye = glGetUniformLocation(id, "uEye");
    view = glGetUniformLocation(id, "uView");
    ortho = glGetUniformLocation(id, "uOrtho");
  }
};

// Interleaved layout of the mesh buffers. The attribute pointers set in FillMesh take their
// offsets and stride from it, at locations 0, 1 and 2.
struct MeshVertex {
  glm::vec3 position, normal;
  glm::vec2 uv;
};

// GPU copy of one mesh. A `vao` of 0 means nothing has been created yet, `version` is compared
// with the source to detect stale data, `lastUsed` is a frame number for GarbageCollect, and
// `vertexCapacity` counts vertices, not bytes.
struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  std::uint32_t version = 0;
  std::uint64_t lastUsed = 0;
  std::size_t vertexCapacity = 0;
};

enum class ItemKind : std::uint8_t { Mesh, Label, Line, Trail, Particles };
struct OpaqueItem {
  float distance;
  std::uint32_t order;  // in the world's list
  const MeshRenderer* renderer;
};
// `kind` tells which type `component` points to, so the two must be set together: the casts in
// DrawCamera rely on it. The quad fields stay at zero for meshes, which have their own buffers.
struct TransparentItem {
  float distance;
  ItemKind kind;
  const void* component;
  // Quads: where this item's quads start in the frame's one upload, how many,
  // and how they are drawn.
  std::uint32_t firstQuad = 0, quadCount = 0;
  TextureId texture = kWhiteTexture;
  bool additive = false;
};

// Size of the shared index buffer in quads: 32768 quads use 131072 vertices, too many for 16-bit
// indices, hence the 32-bit ones. Longer runs are split by DrawQuads.
constexpr std::size_t kMaxQuadsPerDraw = 1u << 15;

// Rounded boxes are drawn on their bounding box, each pixel finding the true
// surface: on a software rasteriser the mesh's long thin edge triangles cost
// far more than the per-pixel search. Blended boxes always (they are small
// glass shells that cover few pixels but many triangles); opaque ones only
// while their diagonal spans fewer pixels than this, as large ones (boards,
// rails) have few triangles for their pixels and writing the hit's depth
// turns off the early depth test they would otherwise get.
constexpr float kOpaqueBoxPixels = 64.0f;

class GlBackend final : public RenderBackend {
 public:
  explicit GlBackend(const DiskCache* cache) { ok_ = Init(cache); }
  ~GlBackend() override { Shutdown(); }

  bool ok() const override { return ok_; }

  // The id is the index in `textures_`. Entries are not removed before Shutdown, so an id stays
  // valid for the backend's life and survives growth of the vector.
  TextureId CreateTexture(const Image& image, bool smooth) override {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    textures_.push_back(tex);
    Upload(tex, image, smooth);
    return static_cast<TextureId>(textures_.size() - 1);
  }

  void UpdateTexture(TextureId id, const Image& image) override {
    // The white texture is protected because untextured materials and out-of-range ids all draw
    // with it.
    if (id >= textures_.size() || id == kWhiteTexture) return;
    Upload(textures_[id], image, true);
  }

  // Must come before Render and ReadPixels, which use the sizes and pointers kept here. `runtime`
  // and its screen are held by address and have to stay alive until the frame is rendered.
  void BeginFrame(const Runtime& runtime, int w, int h) override {
    runtime_ = &runtime;
    screen_ = &Screen::Of(runtime);
    // A window of zero width or height, such as a minimised one, is treated as one pixel so that
    // later sizes and divisions stay valid.
    drawableW_ = std::max(w, 1);
    drawableH_ = std::max(h, 1);
    box_ = Letterbox::Fit(drawableW_, drawableH_, screen_->width(), screen_->height());
    // This counter is the clock of the mesh caches: Geometry stamps it on what it uses and
    // GarbageCollect measures age with it.
    ++frame_;
    stats_ = {};
  }

  void Render(const RenderWorld& world, const DrawList2D* overlay) override {
    if (!ok_ || !runtime_) return;
    boundProgram_ = 0;  // the resolve of the last frame changed it
    target_.Bind(drawableW_, drawableH_);
    // glClear obeys the scissor rectangle and the depth mask but not the viewport, so both are
    // reset here; otherwise the bars or the depth buffer could keep old contents.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableW_, drawableH_);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);  // the bars stay black

    glViewport(box_.x, box_.y, box_.width, box_.height);
    glScissor(box_.x, box_.y, box_.width, box_.height);
    // The viewport alone would not hold back the clears in DrawCamera, which would then paint the
    // background colour over the bars.
    glEnable(GL_SCISSOR_TEST);

    const auto& cameras = Camera::allCameras(*runtime_);
    cameras_.assign(cameras.begin(), cameras.end());
    // Insertion sort: stable like the enable order, and no scratch buffer.
    for (std::size_t i = 1; i < cameras_.size(); ++i)
      for (std::size_t j = i; j > 0 && cameras_[j]->depth() < cameras_[j - 1]->depth(); --j) std::swap(cameras_[j], cameras_[j - 1]);
    // Lower depths draw first, so a later camera lands on top of what the earlier ones left, as
    // far as its clear flags keep it.
    for (const Camera* cam : cameras_) DrawCamera(world, *cam);

    if (overlay && !overlay->Empty()) DrawOverlay(*overlay);
    glDisable(GL_SCISSOR_TEST);
    target_.Resolve();
    // Runs after the drawing, when everything used this frame carries the current frame number and
    // no pointer from Geometry is still in use.
    GarbageCollect();
  }

  bool ReadPixels(Image& out) override {
    if (!ok_) {
      Log::Warning("screenshot: the renderer did not start");
      return false;
    }
    out = Image(drawableW_, drawableH_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, drawableW_, drawableH_, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    // GL rows start at the bottom; images at the top.
    const std::size_t row = static_cast<std::size_t>(drawableW_) * 4;
    std::vector<std::uint8_t> tmp(row);
    // Rows are swapped in pairs up to the middle. With 5 rows, 0 swaps with 4 and 1 with 3, while
    // row 2 stays where it is.
    for (int y = 0; y < drawableH_ / 2; ++y) {
      std::uint8_t* a = out.rgba.data() + static_cast<std::size_t>(y) * row;
      std::uint8_t* b = out.rgba.data() + static_cast<std::size_t>(drawableH_ - 1 - y) * row;
      std::memcpy(tmp.data(), a, row);
      std::memcpy(a, b, row);
      std::memcpy(b, tmp.data(), row);
    }
    // Alpha in the back buffer is a by-product of blending or may not exist at all, so the picture
    // is made fully opaque.
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return glGetError() == GL_NO_ERROR;
  }

  RenderStats stats() const override { return stats_; }

 private:
  bool Init(const DiskCache* cache) {
    // epoxy reports the version as major times ten plus minor: 3.3 gives 33, and 46 is printed as
    // 4.6 by the division and remainder.
    if (epoxy_gl_version() < 33) {
      Log::Error("render: OpenGL 3.3 is needed, the context offers {}.{}", epoxy_gl_version() / 10, epoxy_gl_version() % 10);
      return false;
    }
    // Linked programs come from the driver's stored binaries where it can.
    gl::ProgramCache programs(cache);
    // The shading part sits in its own string because the rounded-box programs are built around
    // the same text, which keeps both ways of drawing a box lit alike.
    const std::string litFragment = std::string(gl::kLitFragmentHead) + gl::kLitShading + gl::kLitFragmentMain;
    lit_.id = programs.Link(gl::kLitVertex, litFragment.c_str());
    sky_ = programs.Link(gl::kSkyVertex, gl::kSkyFragment);
    sprite_ = programs.Link(gl::kSpriteVertex, gl::kSpriteFragment);
    overlay_ = programs.Link(gl::kOverlayVertex, gl::kSpriteFragment);
    // These programs are required, and any failure leaves the backend not ok. The rounded-box
    // programs are linked afterwards and may fail, as triangles can replace them.
    if (!lit_.id || !sky_ || !sprite_ || !overlay_ || !target_.Init(programs)) return false;
    lit_.Locate();
    InitRoundedBoxes(programs);
    // Every uniform is looked up once, here, not by name on every frame.
    skyInvViewProj_ = glGetUniformLocation(sky_, "uInvViewProj");
    skyCameraPos_ = glGetUniformLocation(sky_, "uCameraPos");
    skyOrtho_ = glGetUniformLocation(sky_, "uOrtho");
    skyTop_ = glGetUniformLocation(sky_, "uTop");
    skyBottom_ = glGetUniformLocation(sky_, "uBottom");
    spriteViewProj_ = glGetUniformLocation(sprite_, "uViewProj");
    spriteTexture_ = glGetUniformLocation(sprite_, "uTexture");
    overlayScreen_ = glGetUniformLocation(overlay_, "uScreen");
    overlayTexture_ = glGetUniformLocation(overlay_, "uTexture");

    Image white(1, 1);
    std::fill(white.rgba.begin(), white.rgba.end(), 255);
    // Must be the first texture created, because ids are handed out in order and the fallback in
    // BindTexture depends on this one being there.
    CreateTexture(white, false);  // id 0
    // Soft round dot for particles without a texture of their own.
    Image dot(64, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        // Pixel centres map to -1..1 around the middle. Pixel (32, 32) gives dx = dy = 0.0156, d =
        // 0.022 and an alpha of 247; corner (0, 0) gives d = 1.39, which clamps to alpha 0, so the
        // square's corners vanish.
        const float dx = (static_cast<float>(x) + 0.5f) / 32.0f - 1, dy = (static_cast<float>(y) + 0.5f) / 32.0f - 1;
        const float d = std::sqrt(dx * dx + dy * dy);
        const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
        std::uint8_t* p = dot.Pixel(x, y);
        p[0] = p[1] = p[2] = 255;
        p[3] = static_cast<std::uint8_t>(255.0f * std::pow(a, 1.3f));
      }
    dotTexture_ = CreateTexture(dot, true);

    glGenSamplers(1, &repeatSampler_);
    glGenSamplers(1, &clampSampler_);
    // A sampler bound to a unit overrides the texture's own wrap and filter settings. That lets
    // the same texture repeat on a mesh and clamp on a quad without being changed between draws.
    for (GLuint s : {repeatSampler_, clampSampler_}) {
      const GLint wrap = s == repeatSampler_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
      glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
      glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
      glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
      glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }

    // The core profile refuses to draw without a bound vertex array, even when the shader reads no
    // attributes, as with the sky's triangle.
    glGenVertexArrays(1, &emptyVao_);
    // World quads: position, uv, colour.
    glGenVertexArrays(1, &spriteVao_);
    glGenBuffers(1, &spriteVbo_);
    glGenBuffers(1, &quadIbo_);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(WorldVertex), reinterpret_cast<void*>(offsetof(WorldVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(WorldVertex), reinterpret_cast<void*>(offsetof(WorldVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(WorldVertex), reinterpret_cast<void*>(offsetof(WorldVertex, color)));
    std::vector<std::uint32_t> quadIndices;
    quadIndices.reserve(kMaxQuadsPerDraw * 6);
    // Each quad is two triangles over four consecutive vertices; quad 1 gives 4, 5, 6, 4, 6, 7.
    // The pattern never changes, so it is built once and shared by all world quads.
    for (std::uint32_t q = 0; q < kMaxQuadsPerDraw; ++q)
      for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) quadIndices.push_back(q * 4 + k);
    // The element buffer binding is stored in the bound vertex array, so this has to happen while
    // `spriteVao_` is bound. The array buffer is instead captured by each glVertexAttribPointer
    // call.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadIndices.size() * 4), quadIndices.data(), GL_STATIC_DRAW);

    // Overlay: 2D position, uv, colour, its own indices.
    glGenVertexArrays(1, &overlayVao_);
    glGenBuffers(1, &overlayVbo_);
    glGenBuffers(1, &overlayIbo_);
    glBindVertexArray(overlayVao_);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIbo_);
    // Unbinding keeps later element buffer binds from changing the overlay's vertex array.
    glBindVertexArray(0);

    cameras_.reserve(8);
    opaque_.reserve(512);
    transparent_.reserve(512);
    quads_.reserve(4096);
    return glGetError() == GL_NO_ERROR;
  }

  // Rounded boxes are found per pixel; where their programs do not link they
  // are drawn as their triangles.
  void InitRoundedBoxes(gl::ProgramCache& programs) {
    // Both variants share their source except for WRITE_DEPTH. Blended boxes use the plain one,
    // since they write no depth.
    const std::string plain = std::string(gl::kRoundedBoxFragmentHead) + gl::kLitShading + gl::kRoundedBoxFragmentBody;
    const std::string depth =
        std::string(gl::kRoundedBoxFragmentHead) + "#define WRITE_DEPTH 1\n" + gl::kLitShading + gl::kRoundedBoxFragmentBody;
    boxDepth_.id = programs.Link(gl::kRoundedBoxVertex, depth.c_str());
    boxBlend_.id = programs.Link(gl::kRoundedBoxVertex, plain.c_str());
    if (!boxDepth_.id || !boxBlend_.id) {
      Log::Warning("render: the rounded-box programs did not link; rounded boxes are drawn as triangles");
      return;
    }
    boxDepth_.LocateBox();
    boxBlend_.LocateBox();
    auto unit = CreateBoxMesh(glm::vec3(2.0f));
    // The buffers hold a copy, so the temporary mesh can go when this method returns. This one
    // cube serves all rounded boxes, whose real size is passed per draw as uHalf.
    FillMesh(boxGeometry_, *unit, unit->positions(), unit->normals(), true);
    // Set only once programs, uniforms and geometry are all in place; DrawMesh and DrawCamera test
    // this flag alone.
    boxesReady_ = true;
  }

  // Skips redundant binds by remembering the last program. It works only while program changes go
  // through here; code that binds one elsewhere must reset `boundProgram_` to 0, as Render does
  // after a resolve.
  void UseProgram(GLuint program) {
    if (program == boundProgram_) return;
    glUseProgram(program);
    boundProgram_ = program;
  }

  // Issues GL calls from the destructor, so the context must still be current when the backend is
  // destroyed.
  void Shutdown() {
    if (!ok_) return;
    if (boxGeometry_.vao) FreeMesh(boxGeometry_);
    // These two can be 0 in a working backend, when the rounded boxes fell back to triangles.
    for (GLuint p : {boxDepth_.id, boxBlend_.id})
      if (p) glDeleteProgram(p);
    for (auto& [id, m] : meshes_) FreeMesh(m);
    for (auto& [id, m] : blended_) FreeMesh(m);
    glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
    glDeleteSamplers(1, &repeatSampler_);
    glDeleteSamplers(1, &clampSampler_);
    GLuint vaos[] = {emptyVao_, spriteVao_, overlayVao_};
    glDeleteVertexArrays(3, vaos);
    GLuint bufs[] = {spriteVbo_, quadIbo_, overlayVbo_, overlayIbo_};
    glDeleteBuffers(4, bufs);
    for (GLuint p : {lit_.id, sky_, sprite_, overlay_}) glDeleteProgram(p);
  }

  // Replaces the whole image, so the size may differ from the previous upload. An empty image
  // becomes one white texel, which leaves the material's colour untinted.
  static void Upload(GLuint tex, const Image& image, bool smooth) {
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (image.Empty()) {
      const std::uint8_t white[4] = {255, 255, 255, 255};
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
      // A mipmapping filter treats a texture with missing levels as incomplete and does not sample
      // it properly. Limiting the top level to the one that exists avoids this.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    } else {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
      UploadMipChain(image);
    }
    // Samplers override these; they matter only for the "smooth" choice below.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  }

  // Levels 1 and down, made on the CPU (see mip_chain.h).
  static void UploadMipChain(const Image& image) {
    // Two scratch images take turns, so a level is never read and written in the same buffer:
    // level 1 goes to the first, level 2 reads it and goes to the second, level 3 goes back to the
    // first.
    Image levels[2];
    const Image* above = &image;
    int level = 0;
    // Runs until both sides are 1. A 4x2 image gets levels 2x1 and 1x1 and ends with `level` at 2;
    // a 1x1 image skips the loop and keeps only level 0.
    while (above->width > 1 || above->height > 1) {
      Image& next = levels[level % 2];
      HalveImage(*above, next);
      ++level;
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, next.width, next.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, next.rgba.data());
      above = &next;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
  }

  // Unit 0 is what the texture uniforms are set to. An id outside the table draws white instead of
  // reading past its end.
  void BindTexture(TextureId id, bool repeat) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_[id < textures_.size() ? id : kWhiteTexture]);
    glBindSampler(0, repeat ? repeatSampler_ : clampSampler_);
  }

  // Fonts are recognised by address and uploaded on first use. When a font has been loaded again
  // its version differs, and the new atlas goes into the same texture id, so the id remains good.
  TextureId FontTexture(const FontAtlas& font) {
    auto it = fonts_.find(&font);
    if (it == fonts_.end()) {
      it = fonts_.emplace(&font, FontEntry{CreateTexture(font.atlas(), true), font.version()}).first;
    } else if (it->second.version != font.version()) {
      UpdateTexture(it->second.texture, font.atlas());
      it->second.version = font.version();
    }
    return it->second.texture;
  }

  // Resetting to an empty GpuMesh makes `vao` 0 again, so a later FillMesh creates new buffers
  // instead of using deleted names.
  static void FreeMesh(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    m = {};
  }

  // Positions and normals come separately from the mesh so that a renderer's blended ones can be
  // combined with the mesh's own uvs and indices. All three vertex arrays must be at least as long
  // as `positions`, as they are read by the same index.
  void FillMesh(GpuMesh& g, const Mesh& mesh, const std::vector<glm::vec3>& positions, const std::vector<glm::vec3>& normals,
                bool uploadIndices) {
    if (!g.vao) {
      glGenVertexArrays(1, &g.vao);
      glGenBuffers(1, &g.vbo);
      glGenBuffers(1, &g.ibo);
      glBindVertexArray(g.vao);
      glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
      glEnableVertexAttribArray(1);
      glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
      glEnableVertexAttribArray(2);
      glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
      // A new index buffer is empty, so the indices are needed whatever the caller asked for.
      uploadIndices = true;
    }
    // Has to precede the index upload below: binding the element buffer while another vertex array
    // is bound would replace that one's indices.
    glBindVertexArray(g.vao);
    meshScratch_.clear();
    const auto& uvs = mesh.uvs();
    for (std::size_t i = 0; i < positions.size(); ++i) meshScratch_.push_back({positions[i], normals[i], uvs[i]});
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    const auto bytes = static_cast<GLsizeiptr>(meshScratch_.size() * sizeof(MeshVertex));
    // Storage only grows. With room for 100 vertices, a refill of 80 overwrites in place, which
    // suits blend shapes changing every frame, while 120 reallocates and raises the capacity to
    // 120.
    if (meshScratch_.size() > g.vertexCapacity) {
      glBufferData(GL_ARRAY_BUFFER, bytes, meshScratch_.data(), GL_DYNAMIC_DRAW);
      g.vertexCapacity = meshScratch_.size();
    } else {
      glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, meshScratch_.data());
    }
    if (uploadIndices) {
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * 4), mesh.indices().data(), GL_STATIC_DRAW);
      g.indexCount = static_cast<GLsizei>(mesh.indices().size());
    }
  }

  // How many of the renderer's own units one pixel spans where it stands.
  float UnitsPerPixel(const MeshRenderer& r) const {
    const Transform& t = r.transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    // The largest axis scale gives the smallest result, so a stretched object is judged by its
    // most magnified direction and errs towards more detail.
    const float largest = std::max({scale.x, scale.y, scale.z});
    if (largest <= 0.0f) return 0.0f;
    const float depth = orthographic_ ? 1.0f : glm::dot(t.position() - viewInfo_.position, viewInfo_.forward);
    // An object whose position is behind the camera counts as depth 0 and returns 0, as does one
    // scaled to nothing. In DrawMesh a result of 0 keeps an opaque box on the triangle path.
    return std::max(depth, 0.0f) * worldPerPixelAtUnitDepth_ / largest;
  }

  // Returns up-to-date buffers, filling them on first use or after a version change. The pointer
  // stays valid while other meshes are added, since unordered_map does not move its elements; only
  // GarbageCollect removes them.
  const GpuMesh* Geometry(const MeshRenderer& r) {
    if (r.HasActiveBlendShapes()) {
      const Mesh& mesh = *r.mesh();
      const ObjectId oid = r.Id();
      // Deformed vertices belong to one renderer, so the cache entry does too. Index 3 with
      // generation 2 gives 3 * 2^32 + 2; an object that reuses the index under a new generation
      // gets its own entry.
      const std::uint64_t key = (static_cast<std::uint64_t>(oid.index) << 32) | oid.generation;
      GpuMesh& g = blended_[key];
      const std::uint32_t v = r.blendVersion() ^ (mesh.version() << 16);
      if (!g.vao || g.version != v) {
        const bool newIndices = !g.vao || g.indexCount != static_cast<GLsizei>(mesh.indices().size());
        FillMesh(g, mesh, r.blendedPositions(), r.blendedNormals(), newIndices);
        g.version = v;
      }
      g.lastUsed = frame_;
      return &g;
    }
    // Undeformed geometry is shared by all renderers of a mesh. Each detail level is looked up
    // under its own mesh id, so switching levels does not overwrite the other's buffers.
    const Mesh& mesh = r.mesh()->LevelFor(UnitsPerPixel(r));
    GpuMesh& g = meshes_[mesh.id()];
    if (!g.vao || g.version != mesh.version()) {
      FillMesh(g, mesh, mesh.positions(), mesh.normals(), true);
      g.version = mesh.version();
    }
    g.lastUsed = frame_;
    return &g;
  }

  void GarbageCollect() {
    // Meshes unused for a few seconds are gone or hidden: free their buffers.
    if (frame_ % 120 != 0) return;
    for (auto* table : {&meshes_, &blended_})
      for (auto it = table->begin(); it != table->end();) {
        if (frame_ - it->second.lastUsed > 240) {
          FreeMesh(it->second);
          it = table->erase(it);
        } else {
          ++it;
        }
      }
  }

  void DrawCamera(const RenderWorld& world, const Camera& cam) {
    const glm::mat4 view = cam.worldToCameraMatrix();
    const glm::mat4 proj = cam.projectionMatrix();
    // This and the view values below are the shared state for the rest of the camera's drawing,
    // detail selection included, so they are set before anything else.
    viewProj_ = proj * view;
    const Transform& ct = cam.transform();
    viewInfo_ = {ct.position(), ct.right(), ct.up(), ct.forward()};
    // proj[1][1] is 1 / tan(half the view's height angle), or 1 / half its height.
    orthographic_ = cam.orthographic();
    // World height covered by one pixel at depth 1. A 60 degree view has proj[1][1] = 1.732, so
    // with 1080 pixels this is 0.00107, or 0.0107 at depth 10. An orthographic view of half height
    // 5 over 1000 pixels gives 0.01 at any depth.
    worldPerPixelAtUnitDepth_ = 2.0f / (proj[1][1] * static_cast<float>(std::max(box_.height, 1)));

    const glm::vec3 bg = glm::vec3(cam.backgroundColor());
    // Without a sky material the Skybox mode behaves like SolidColor, and the background clear
    // below is what shows.
    const bool skybox = cam.clearFlags() == CameraClear::Skybox && world.skyMaterial();
    switch (cam.clearFlags()) {
      case CameraClear::Skybox:
      case CameraClear::SolidColor:
        glClearColor(bg.r, bg.g, bg.b, 1);
        // A depth clear does nothing while depth writes are off.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClear::DepthOnly:
        glDepthMask(GL_TRUE);
        // Colour is kept and depth is not, so this camera's meshes cover the earlier picture
        // whatever their distance.
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClear::Nothing: break;
    }
    // Opaque meshes, near to far: a pixel hidden by a nearer mesh fails the
    // depth test before it is shaded.
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets the sky, drawn exactly at the far plane, pass against the cleared depth
    // of 1.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // left-handed frame: clockwise seen from outside
    if (boxesReady_) {
      // Uniform values belong to a program, so each of the three needs its own copy of the camera,
      // light and fog values.
      SetFrameUniforms(boxDepth_, world);
      SetFrameUniforms(boxBlend_, world);
    }
    SetFrameUniforms(lit_, world);
    transparent_.clear();
    const std::uint32_t mask = cam.cullingMask();
    const glm::vec3 eye = viewInfo_.position;
    // Sorting uses the distance to the object's position, not to its nearest surface, for opaque
    // and transparent things alike.
    auto dist = [&](const Component& c) { return glm::distance(eye, c.transform().position()); };
    opaque_.clear();
    for (const MeshRenderer* r : world.meshRenderers()) {
      if (!r->mesh() || !r->VisibleTo(mask)) continue;
      const Material* m = r->sharedMaterial().get();
      // A renderer without a material counts as opaque; DrawMesh gives it the default one.
      if (m && m->transparent()) {
        transparent_.push_back({dist(*r), ItemKind::Mesh, r});
        continue;
      }
      opaque_.push_back({dist(*r), static_cast<std::uint32_t>(opaque_.size()), r});
    }
    // Meshes at the same distance keep the world's order, so what wins a tie
    // in depth does not change from frame to frame (std::sort: no scratch buffer).
    std::sort(opaque_.begin(), opaque_.end(), [](const OpaqueItem& a, const OpaqueItem& b) {
      return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });
    for (const OpaqueItem& o : opaque_) DrawMesh(*o.renderer, o.renderer->sharedMaterial().get());
    // The sky last, at the far plane: only the pixels no mesh covers pay for it.
    if (skybox) {
      DrawSky(*world.skyMaterial(), cam);
      UseProgram(lit_.id);
    }
    for (const TextLabel* l : world.labels()) {
      if (!l->VisibleTo(mask) || l->text().empty()) continue;
      // A cube's face turned away reads backwards through the glass: skipped.
      const Transform& lt = l->transform();
      // With the eye at the origin and a label at (0, 0, 5), a forward of (0, 0, 1) gives 5 and is
      // drawn, while (0, 0, -1) gives -5 and is skipped. Edge-on, at 0, it is skipped too.
      if (l->oneSided() && glm::dot(lt.forward(), lt.position() - eye) <= 0.0f) continue;
      transparent_.push_back({dist(*l), ItemKind::Label, l});
    }
    for (const LineRenderer* l : world.lines())
      if (l->VisibleTo(mask) && l->positionCount() >= 2) transparent_.push_back({dist(*l), ItemKind::Line, l});
    for (const TrailRenderer* t : world.trails())
      if (t->VisibleTo(mask) && t->pointCount() > 0) transparent_.push_back({dist(*t), ItemKind::Trail, t});
    for (const ParticleSystem* p : world.particleSystems())
      if (p->VisibleTo(mask) && p->particleCount() > 0) transparent_.push_back({dist(*p), ItemKind::Particles, p});

    // Transparent things, far to near, without depth writes.
    std::sort(transparent_.begin(), transparent_.end(),
              [](const TransparentItem& a, const TransparentItem& b) { return a.distance > b.distance; });
    // Every quad of the camera in one buffer, uploaded once.
    quads_.clear();
    // Quads are appended in the sorted order, which is what makes neighbouring items adjacent in
    // the buffer and lets them be merged below.
    for (TransparentItem& item : transparent_) {
      const std::size_t before = quads_.size();
      switch (item.kind) {
        // Goes on to the next item of the outer loop, leaving the quad range unset, since meshes
        // do not use the stream.
        case ItemKind::Mesh: continue;
        case ItemKind::Label: {
          const auto* l = static_cast<const TextLabel*>(item.component);
          l->AppendQuads(quads_);
          item.texture = FontTexture(l->font());
          break;
        }
        case ItemKind::Line: {
          const auto* l = static_cast<const LineRenderer*>(item.component);
          l->AppendQuads(viewInfo_, quads_);
          item.additive = l->additive();
          break;
        }
        case ItemKind::Trail:
          static_cast<const TrailRenderer*>(item.component)->AppendQuads(viewInfo_, quads_);
          break;
        case ItemKind::Particles: {
          const auto* p = static_cast<const ParticleSystem*>(item.component);
          p->AppendQuads(viewInfo_, quads_);
          item.texture = p->settings().texture == kWhiteTexture ? dotTexture_ : p->settings().texture;
          item.additive = p->settings().additive;
          break;
        }
      }
      // Four vertices make a quad: going from 40 to 48 vertices means first quad 10 and a count of
      // 2.
      item.firstQuad = static_cast<std::uint32_t>(before / 4);
      item.quadCount = static_cast<std::uint32_t>((quads_.size() - before) / 4);
    }
    if (!quads_.empty()) {
      // UploadStream writes to whichever buffer is bound to the target, so the bind comes first.
      glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
      UploadStream(GL_ARRAY_BUFFER, spriteCapacity_, quads_.data(), quads_.size() * sizeof(WorldVertex));
    }
    glEnable(GL_BLEND);
    // Colour blends by source alpha, while alpha accumulates as coverage: 0.5 drawn over 0.5 gives
    // 0.5 + 0.5 * 0.5 = 0.75 instead of dropping to 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, so opaque meshes hide what lies behind them, but blended things
    // cannot cut holes in each other.
    glDepthMask(GL_FALSE);
    for (std::size_t i = 0; i < transparent_.size(); ++i) {
      const TransparentItem& item = transparent_[i];
      if (item.kind == ItemKind::Mesh) {
        // DrawSky and DrawQuads switch culling off, so it is turned on again for each mesh.
        glEnable(GL_CULL_FACE);
        const auto* r = static_cast<const MeshRenderer*>(item.component);
        DrawMesh(*r, r->sharedMaterial().get());
        continue;
      }
      // Neighbours in the order that are drawn alike go in one draw.
      std::uint32_t count = item.quadCount;
      // Two labels of one font with quads 10..11 and 12..14 become one draw of 5 from quad 10. A
      // mesh ends the run because it has to be drawn between its neighbours to keep the
      // far-to-near order.
      while (i + 1 < transparent_.size()) {
        const TransparentItem& next = transparent_[i + 1];
        if (next.kind == ItemKind::Mesh || next.texture != item.texture || next.additive != item.additive ||
            next.firstQuad != item.firstQuad + count)
          break;
        count += next.quadCount;
        ++i;
      }
      DrawQuads(item.texture, item.additive, item.firstQuad, count);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
  }

  // Binds `p` and sets what is the same for every mesh of the camera.
  void SetFrameUniforms(const LitProgram& p, const RenderWorld& world) {
    UseProgram(p.id);
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj_));
    glUniform1i(p.texture, 0);
    const Light* light = world.mainLight();
    // Without a main light the direction still gets a valid unit vector, and the light's colour is
    // black.
    const glm::vec3 dir = light ? light->direction() : glm::vec3(0, -1, 0);
    const glm::vec3 lc = light ? light->color() * light->intensity() : glm::vec3(0.0f);
    glUniform3fv(p.lightDir, 1, glm::value_ptr(dir));
    glUniform3fv(p.lightColor, 1, glm::value_ptr(lc));
    glUniform3fv(p.ambient, 1, glm::value_ptr(world.ambientColor()));
    glUniform3fv(p.cameraPos, 1, glm::value_ptr(viewInfo_.position));
    const FogSettings& fog = world.fog();
    glUniform4f(p.fog, fog.enabled ? 1.0f : 0.0f, fog.start, fog.end, 0);
    glUniform3fv(p.fogColor, 1, glm::value_ptr(fog.color));
  }

  // Expects a renderer with a mesh, which DrawCamera has checked; only the material may be null.
  void DrawMesh(const MeshRenderer& r, const Material* m) {
    static const Material kDefault;
    if (!m) m = &kDefault;
    const std::optional<RoundedBox>& shape = r.mesh()->roundedBox();
    // The per-pixel surface has no texture coordinates and no blend shapes.
    if (shape && boxesReady_ && m->mainTexture() == kWhiteTexture && !r.HasActiveBlendShapes() &&
        (m->transparent() || 2.0f * glm::length(shape->halfExtents()) < kOpaqueBoxPixels * UnitsPerPixel(r))) {
      DrawRoundedBox(r, *m, *shape);
      return;
    }
    UseProgram(lit_.id);
    const GpuMesh* g = Geometry(r);
    if (!g || g->indexCount == 0) return;
    const glm::mat4 model = r.transform().localToWorldMatrix();
    // Normals need the inverse transpose to stay perpendicular under uneven scale. With scale (2,
    // 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0), whereas the model matrix would tilt it to
    // (2, 1, 0).
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
    glUniformMatrix4fv(lit_.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(lit_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    const glm::vec2 tiling = m->mainTextureScale(), offset = m->mainTextureOffset();
    glUniform4f(lit_.uvTransform, tiling.x, tiling.y, offset.x, offset.y);
    glm::vec4 color = m->color();
    // Whatever alpha an opaque material's colour carries, it is drawn as 1.
    if (!m->transparent()) color.a = 1;
    glUniform4fv(lit_.color, 1, glm::value_ptr(color));
    glUniform3fv(lit_.emission, 1, glm::value_ptr(m->emission()));
    glUniform1i(lit_.lit, m->shader() == ShaderKind::Lit ? 1 : 0);
    glUniform1f(lit_.smoothness, m->smoothness());
    // Repeating is needed for tiling, which scales the uvs beyond 0..1.
    BindTexture(m->mainTexture(), true);
    glBindVertexArray(g->vao);
    glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    stats_.triangles += g->indexCount / 3;
  }

  // The box's bounding box, each pixel finding the true surface. Opaque boxes
  // write the depth of that surface, so what meets them in their rounded
  // borders is hidden or shown as by the mesh; blended ones are tested at
  // the bounding box's depth and write none, as every blended mesh.
  void DrawRoundedBox(const MeshRenderer& r, const Material& m, const RoundedBox& shape) {
    const glm::mat4 model = r.transform().localToWorldMatrix();
    const glm::mat3 linear(model);
    const float det = glm::determinant(linear);
    // The matrix is inverted below, which needs a determinant away from zero. Written as a negated
    // comparison, the test also rejects NaN, for which every comparison is false.
    if (!(std::abs(det) > 1e-30f)) return;  // scaled to nothing: nothing shows
    const RoundedBoxProgram& p = m.transparent() ? boxBlend_ : boxDepth_;
    UseProgram(p.id);
    const glm::mat3 normalMatrix = glm::inverseTranspose(linear);
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glm::vec4 color = m.color();
    if (!m.transparent()) color.a = 1;
    glUniform4fv(p.color, 1, glm::value_ptr(color));
    glUniform3fv(p.emission, 1, glm::value_ptr(m.emission()));
    glUniform1i(p.lit, m.shader() == ShaderKind::Lit ? 1 : 0);
    glUniform1f(p.smoothness, m.smoothness());
    const glm::vec3 half = shape.halfExtents();
    glUniform3fv(p.half, 1, glm::value_ptr(half));
    glUniform1f(p.radius, shape.radius());
    // The eye and view direction are moved into the box's own space, where its shape is
    // axis-aligned. The direction uses only the linear part, as translation must not affect it,
    // and its length changes with scale: at scale 2, (0, 0, 1) becomes (0, 0, 0.5).
    const glm::vec3 eye = glm::vec3(r.transform().worldToLocalMatrix() * glm::vec4(viewInfo_.position, 1.0f));
    const glm::vec3 view = glm::inverse(linear) * viewInfo_.forward;
    glUniform3fv(p.eye, 1, glm::value_ptr(eye));
    glUniform3fv(p.view, 1, glm::value_ptr(view));
    glUniform1i(p.ortho, orthographic_ ? 1 : 0);
    // The shared cube stands in for the renderer's own mesh, so Geometry is not called, and a mesh
    // drawn only this way takes no buffers of its own.
    glBindVertexArray(boxGeometry_.vao);
    // Opaque: the edge's share of a pixel becomes covered samples, at full alpha.
    if (!m.transparent()) {
      glEnable(GL_SAMPLE_ALPHA_TO_COVERAGE);
      glEnable(GL_SAMPLE_ALPHA_TO_ONE);
    }
    glDrawElements(GL_TRIANGLES, boxGeometry_.indexCount, GL_UNSIGNED_INT, nullptr);
    if (!m.transparent()) {
      // Both switches are global state and would otherwise apply to the meshes and sky drawn next.
      glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
      glDisable(GL_SAMPLE_ALPHA_TO_ONE);
    }
    ++stats_.drawCalls;
    stats_.triangles += boxGeometry_.indexCount / 3;
  }

  // Depth tested (less or equal) at the far plane, after the opaque meshes.
  // Depth clamping keeps the far plane from clipping it away.
  void DrawSky(const Material& sky, const Camera& cam) {
    glDisable(GL_CULL_FACE);  // its one triangle winds the other way
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_DEPTH_CLAMP);
    glDepthFunc(GL_LEQUAL);
    // The sky leaves the depth buffer as it was, holding only what the opaque meshes wrote.
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    UseProgram(sky_);
    // The inverse leads from clip space back to the world, so the shader can find the view
    // direction of a pixel.
    const glm::mat4 inv = glm::inverse(viewProj_);
    glUniformMatrix4fv(skyInvViewProj_, 1, GL_FALSE, glm::value_ptr(inv));
    glUniform3fv(skyCameraPos_, 1, glm::value_ptr(viewInfo_.position));
    glUniform1i(skyOrtho_, cam.orthographic() ? 1 : 0);
    // Each end of the gradient falls back to the material's plain colour on its own; with neither
    // property set, both ends are the same.
    const glm::vec4 top = sky.HasColor("_Top") ? sky.GetColor("_Top") : sky.color();
    const glm::vec4 bottom = sky.HasColor("_Bottom") ? sky.GetColor("_Bottom") : sky.color();
    glUniform4fv(skyTop_, 1, glm::value_ptr(top));
    glUniform4fv(skyBottom_, 1, glm::value_ptr(bottom));
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glDisable(GL_DEPTH_CLAMP);
    glDepthMask(GL_TRUE);
  }

  // Draws `count` quads of the frame's upload from quad `first`.
  void DrawQuads(TextureId texture, bool additive, std::uint32_t first, std::uint32_t count) {
    if (count == 0) return;
    UseProgram(sprite_);
    glUniformMatrix4fv(spriteViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj_));
    glUniform1i(spriteTexture_, 0);
    glDisable(GL_CULL_FACE);
    if (additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    BindTexture(texture, false);
    glBindVertexArray(spriteVao_);
    // The index buffer covers a limited number of quads, so longer runs restart it with a higher
    // base vertex. From quad 0, 70000 quads take three draws of 32768, 32768 and 4464, with base
    // vertices 0, 131072 and 262144.
    for (std::size_t done = 0; done < count; done += kMaxQuadsPerDraw) {
      const std::size_t n = std::min<std::size_t>(kMaxQuadsPerDraw, count - done);
      glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_INT, nullptr,
                               static_cast<GLint>((first + done) * 4));
      ++stats_.drawCalls;
      stats_.triangles += static_cast<int>(n * 2);
    }
    // Other draws in the transparent pass do not set the blend function, so the usual one is put
    // back.
    if (additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }

  // The caller binds the buffer and passes its matching capacity, in bytes. Growth at least
  // doubles: from 1000, a need of 1100 allocates 2000 and a need of 5000 allocates 5000.
  // Reallocating drops the old contents, which is fine because the data is written anew from
  // offset 0.
  static void UploadStream(GLenum target, std::size_t& capacity, const void* data, std::size_t bytes) {
    if (bytes > capacity) {
      capacity = std::max(bytes, capacity * 2);
      glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
  }

  void DrawOverlay(const DrawList2D& list) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    UseProgram(overlay_);
    // Vertices are in logical screen units; the viewport set in Render maps them to the
    // letterboxed area.
    glUniform2f(overlayScreen_, static_cast<float>(screen_->width()), static_cast<float>(screen_->height()));
    glUniform1i(overlayTexture_, 0);
    glBindVertexArray(overlayVao_);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
    UploadStream(GL_ARRAY_BUFFER, overlayVertexCapacity_, list.vertices().data(), list.vertices().size() * sizeof(Vertex2D));
    // Must follow the bind of `overlayVao_`, which records this buffer as its index source.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIbo_);
    UploadStream(GL_ELEMENT_ARRAY_BUFFER, overlayIndexCapacity_, list.indices().data(), list.indices().size() * 4);
    for (const DrawCommand2D& cmd : list.commands()) {
      if (cmd.indexCount == 0) continue;
      // An empty or inverted clip rectangle means no clipping, and the command gets the whole
      // letterboxed area.
      if (cmd.clipMax.x > cmd.clipMin.x && cmd.clipMax.y > cmd.clipMin.y) {
        // Edges round outwards so that partly covered pixels are kept. With scale 1.5 and box_.x
        // 10, a clip from 5 to 9 becomes 10 + 7 = 17 to 10 + 14 = 24. Both systems count y
        // upwards, so no flip is needed.
        const int x0 = box_.x + static_cast<int>(std::floor(cmd.clipMin.x * box_.scale));
        const int y0 = box_.y + static_cast<int>(std::floor(cmd.clipMin.y * box_.scale));
        const int x1 = box_.x + static_cast<int>(std::ceil(cmd.clipMax.x * box_.scale));
        const int y1 = box_.y + static_cast<int>(std::ceil(cmd.clipMax.y * box_.scale));
        const int cx0 = std::max(x0, box_.x), cy0 = std::max(y0, box_.y);
        const int cx1 = std::min(x1, box_.x + box_.width), cy1 = std::min(y1, box_.y + box_.height);
        // A clip that lies entirely in the bars leaves nothing to draw, and glScissor rejects
        // negative sizes.
        if (cx1 <= cx0 || cy1 <= cy0) continue;
        glScissor(cx0, cy0, cx1 - cx0, cy1 - cy0);
      } else {
        glScissor(box_.x, box_.y, box_.width, box_.height);
      }
      BindTexture(cmd.texture, false);
      // With an index buffer bound, the pointer argument is a byte offset into it, hence the 4
      // bytes per index.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(cmd.firstIndex) * 4));
      ++stats_.drawCalls;
      stats_.triangles += static_cast<int>(cmd.indexCount / 3);
    }
    glScissor(box_.x, box_.y, box_.width, box_.height);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  // Result of Init. Render, ReadPixels and Shutdown do nothing useful without it, so it stays
  // false until Init has finished.
  bool ok_ = false;
  gl::SceneTarget target_{4};  // 4x multisampling, as the window used to ask for
  int drawableW_ = 1, drawableH_ = 1;
  Letterbox box_;
  const Runtime* runtime_ = nullptr;  // of the frame begun last
  const Screen* screen_ = nullptr;
  std::uint64_t frame_ = 0;
  RenderStats stats_;

  LitProgram lit_;
  RoundedBoxProgram boxDepth_, boxBlend_;  // rounded boxes that write their depth, and blended ones
  bool boxesReady_ = false;
  GpuMesh boxGeometry_;  // the box of half extents 1
  GLuint boundProgram_ = 0;
  GLuint sky_ = 0, sprite_ = 0, overlay_ = 0;
  GLint skyInvViewProj_ = -1, skyCameraPos_ = -1, skyOrtho_ = -1, skyTop_ = -1, skyBottom_ = -1;
  GLint spriteViewProj_ = -1, spriteTexture_ = -1, overlayScreen_ = -1, overlayTexture_ = -1;
  GLuint repeatSampler_ = 0, clampSampler_ = 0;
  GLuint emptyVao_ = 0, spriteVao_ = 0, spriteVbo_ = 0, quadIbo_ = 0;
  GLuint overlayVao_ = 0, overlayVbo_ = 0, overlayIbo_ = 0;
  // Capacities in bytes of the three streamed buffers, each passed to UploadStream with its own
  // buffer.
  std::size_t spriteCapacity_ = 0, overlayVertexCapacity_ = 0, overlayIndexCapacity_ = 0;
  std::vector<GLuint> textures_;
  TextureId dotTexture_ = kWhiteTexture;
  struct FontEntry {
    TextureId texture;
    std::uint32_t version;
  };
  std::unordered_map<const FontAtlas*, FontEntry> fonts_;
  // The first is keyed by mesh id and shared between renderers, the second by the renderer's
  // object id for deformed copies.
  std::unordered_map<std::uint64_t, GpuMesh> meshes_, blended_;
  std::vector<MeshVertex> meshScratch_;
  std::vector<const Camera*> cameras_;
  std::vector<OpaqueItem> opaque_;
  std::vector<TransparentItem> transparent_;
  std::vector<WorldVertex> quads_;
  glm::mat4 viewProj_{1.0f};
  // Position and axes of the camera being drawn, used for lighting, detail selection and building
  // quads.
  ViewInfo viewInfo_;
  bool orthographic_ = false;
  float worldPerPixelAtUnitDepth_ = 0.0f;  // of the camera being drawn
};

}  // namespace

// The constructor makes GL calls, so a context must be current. A backend is returned even when
// initialisation failed; callers find out through ok().
std::unique_ptr<RenderBackend> CreateGlBackend(const DiskCache* programCache) {
  auto backend = std::make_unique<GlBackend>(programCache);
  return backend;
}

}  // namespace engine
