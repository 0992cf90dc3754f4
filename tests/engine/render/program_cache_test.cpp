// Runs under a display (tools/with-display gives it one): the program cache with a
// real driver, and the start-up frame. Each case has a window of its own.

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/disk_cache.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl_window.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_program_cache.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_world.h"
#include "engine/render/start_frame.h"
#include "tests/engine/core/temp_dir.h"

using namespace engine;

namespace {

// One triangle that covers the window without any vertex buffer. Vertex ids 0, 1 and 2 give p =
// (0, 0), (2, 0) and (0, 2), hence corners (-1, -1), (3, -1) and (-1, 3), and clipping leaves the
// full viewport.
constexpr const char* kVertex = R"(#version 330 core
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
// The colour is the same at every pixel, so reading one pixel back shows both that the program ran
// and that its uniform was set.
constexpr const char* kFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
// GoogleTest finds this by argument lookup and prints the channels when a comparison fails,
// instead of raw bytes.
void PrintTo(const Rgb& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

// Gives each test a GL window and a temporary directory to hold its disk cache, so no test finds
// entries stored by another. The window is a member and outlives TearDown, which therefore still
// has a context in which to delete the vertex array.
class GlWindowTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    ASSERT_TRUE(window.Create(WindowConfig{"test", 600, 960, false, false}));
    // Has to follow the window, which brings the GL context. The array stays empty, but a core
    // profile refuses to draw with none bound.
    glGenVertexArrays(1, &vao);
  }
  void TearDown() override {
    glDeleteVertexArrays(1, &vao);
    TempDirTest::TearDown();
  }

  // Fills the window with `program` drawing `color`; the centre pixel read back.
  Rgb Draw(unsigned program, glm::vec4 color) {
    // Framebuffer, viewport, program and vertex array are set on each call, so a draw does not
    // depend on which of them were bound before.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.drawableWidth(), window.drawableHeight());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    // glUniform writes to the program in use, so glUseProgram comes first. A name that is not
    // found gives location -1, which GL ignores silently; the fault would show up in the pixel
    // read back.
    glUniform4f(glGetUniformLocation(program, "uColor"), color.r, color.g, color.b, color.a);
    glBindVertexArray(vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    return At(window.drawableWidth() / 2, window.drawableHeight() / 2);
  }
  // A pixel of the back buffer, bottom-left origin.
  static Rgb At(int x, int y) {
    std::uint8_t p[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL_BACK names a buffer of the window itself, so framebuffer 0 must be bound, and the pixel
    // must be read before any swap, after which the back buffer's content is undefined.
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2]};
  }
  int Entries() const {
    int n = 0;
    // Counts the files whose names begin with the program kind; rfind with position 0 can match
    // only at the start, so other files in the directory do not count.
    for (const auto& e : std::filesystem::directory_iterator(dir_))
      if (e.path().filename().string().rfind(std::string(gl::ProgramCache::kKind), 0) == 0) ++n;
    return n;
  }

  SdlWindow window;
  GLuint vao = 0;
};

TEST_F(GlWindowTest, StoredProgramIsTakenBackAndDrawsAsCompiled) {
  const DiskCache cache(dir_.string());
  gl::ProgramCache first(&cache);
  // A driver may offer no binary formats. Nothing would then be stored, and the counts below would
  // fail for a reason outside the cache.
  if (!first.binariesOffered()) GTEST_SKIP() << "the driver hands out no program binaries";
  const unsigned compiled = first.Link(kVertex, kFragment);
  ASSERT_NE(compiled, 0u);
  EXPECT_EQ(first.stats().compiled, 1);
  EXPECT_EQ(first.stats().stored, 1);
  EXPECT_EQ(Entries(), 1);

  // A new cache object with its own counters shares just the directory with the first, so a load
  // here has to come from disk.
  gl::ProgramCache second(&cache);
  const unsigned loaded = second.Link(kVertex, kFragment);
  ASSERT_NE(loaded, 0u);
  EXPECT_EQ(second.stats().loaded, 1);
  EXPECT_EQ(second.stats().compiled, 0);
  // Uniforms are found and the program draws just as the compiled one.
  const glm::vec4 orange{1.0f, 0.5f, 0.25f, 1.0f};
  // (A software rasteriser may round the very first draw of a context apart
  // from later ones by one step.)
  for (const unsigned p : {compiled, loaded}) {
    // 0.5 * 255 = 127.5 and 0.25 * 255 = 63.75, so green and blue are expected at 128 and 64, give
    // or take one step. Red is exact at full scale.
    const Rgb c = Draw(p, orange);
    EXPECT_EQ(c.r, 255);
    EXPECT_NEAR(c.g, 128, 1);
    EXPECT_NEAR(c.b, 64, 1);
  }
  glDeleteProgram(compiled);
  glDeleteProgram(loaded);
}

TEST_F(GlWindowTest, DamagedEntryIsCompiledAgainAndStoredAnew) {
  const DiskCache cache(dir_.string());
  if (!gl::ProgramCache(&cache).binariesOffered()) GTEST_SKIP() << "the driver hands out no program binaries";
  // Must be built from the same sources and driver text that Link uses, or the damage would go to
  // an entry nobody reads. The check that the file exists, made after each fill, guards this.
  const std::uint64_t key = gl::ProgramCache::Key(kVertex, kFragment, gl::ProgramCache::CurrentDriver());
  const std::string file = cache.PathOf(gl::ProgramCache::kKind, key);
  struct Case {
    const char* what;
    // The lambdas capture nothing and so convert to a plain function pointer. A fatal assertion
    // inside one leaves only the lambda, not the test.
    void (*damage)(const DiskCache&, std::uint64_t, const std::string&);
    int rejected;  // refused by the driver rather than read as missing
  };
  const Case cases[] = {
      {"file cut short", [](const DiskCache&, std::uint64_t, const std::string& path) {
         std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
       }, 0},
      {"a whole entry whose binary the driver refuses", [](const DiskCache& c, std::uint64_t k, const std::string&) {
         // Stored through the cache itself, so the entry reads back as whole and the refusal has
         // to come from the driver. Cutting the file short is instead caught on reading, which is
         // why that case counts no rejection.
         std::vector<std::uint8_t> junk(64, 0x5a);
         ASSERT_TRUE(c.Store(gl::ProgramCache::kKind, k, junk.data(), junk.size()));
       }, 1},
      {"a binary of another format", [](const DiskCache& c, std::uint64_t k, const std::string&) {
         std::vector<std::uint8_t> entry;
         ASSERT_TRUE(c.Load(gl::ProgramCache::kKind, k, entry));
         // Flipping all bits of a byte is sure to change it, whatever format the driver chose,
         // while the rest of the binary stays as it was.
         entry[0] ^= 0xff;  // the format comes first
         ASSERT_TRUE(c.Store(gl::ProgramCache::kKind, k, entry.data(), entry.size()));
       }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    { gl::ProgramCache fill(&cache); glDeleteProgram(fill.Link(kVertex, kFragment)); }
    ASSERT_TRUE(std::filesystem::exists(file));
    c.damage(cache, key, file);

    // Made after the damage, with counters at zero: one compile and one store show that the bad
    // entry was replaced rather than left to fail on each start.
    gl::ProgramCache again(&cache);
    const unsigned p = again.Link(kVertex, kFragment);
    ASSERT_NE(p, 0u);
    EXPECT_EQ(again.stats().rejected, c.rejected);
    EXPECT_EQ(again.stats().compiled, 1);
    EXPECT_EQ(again.stats().stored, 1);
    // A nonzero id alone would not show that the recompiled program works, so it also has to draw.
    EXPECT_EQ(Draw(p, {0, 1, 0, 1}), (Rgb{0, 255, 0}));
    glDeleteProgram(p);
    // What was stored over it is whole again.
    gl::ProgramCache after(&cache);
    glDeleteProgram(after.Link(kVertex, kFragment));
    EXPECT_EQ(after.stats().loaded, 1);
  }
}

TEST_F(GlWindowTest, WithoutACacheEveryProgramIsCompiled) {
  // A null disk cache is allowed: programs are compiled and nothing is written.
  gl::ProgramCache none(nullptr);
  EXPECT_FALSE(none.binariesOffered());
  const unsigned p = none.Link(kVertex, kFragment);
  ASSERT_NE(p, 0u);
  EXPECT_EQ(none.stats().compiled, 1);
  EXPECT_EQ(none.stats().stored, 0);
  EXPECT_EQ(Entries(), 0);
  // Source that does not compile gives 0, the value callers test for, rather than a broken
  // program.
  EXPECT_EQ(none.Link(kVertex, "#version 330 core\nthis is not a shader\n"), 0u);
  glDeleteProgram(p);
}

// A whole backend from stored programs draws the scene pixel for pixel as
// one that compiled its own.
TEST_F(GlWindowTest, BackendFromStoredProgramsDrawsTheSameFrame) {
  // Declared before the runtime, so it is destroyed after it: the runtime's components are listed
  // in this world and must not outlive it.
  RenderWorld world;
  Runtime rt;
  rt.SetService<RenderWorld>(&world);
  GameObject* c = rt.CreateObject("cam");
  c->SetTag("MainCamera");
  auto* cam = c->AddComponent<Camera>();
  cam->SetClearFlags(CameraClear::SolidColor);
  cam->SetBackgroundColor({0, 0, 1, 1});
  c->transform().SetPosition({0, 0, -5});
  auto* cube = rt.CreateObject("cube")->AddComponent<MeshRenderer>(CreateBoxMesh(), std::make_shared<Material>());
  cube->material().SetColor({1, 0.4f, 0, 1});
  cube->transform().SetRotation(glm::quat(glm::vec3(0.4f, 0.7f, 0)));
  rt.CreateObject("sun")->AddComponent<Light>();
  // The only tick. Both backends then draw the same unchanged scene, so a difference in pixels can
  // come only from the programs.
  rt.Tick(1.0f / 60);
  // Uses EXPECT because a fatal assertion needs a function returning void, and this one returns
  // the image.
  auto frame = [&](RenderBackend& backend) {
    backend.BeginFrame(rt, window.drawableWidth(), window.drawableHeight());
    backend.Render(world, nullptr);
    Image img;
    EXPECT_TRUE(backend.ReadPixels(img));
    return img;
  };
  const DiskCache cache(dir_.string());
  Image compiled, stored;
  {
    // The scope ends this backend before the next one is made in the same GL context.
    auto plain = CreateGlBackend();
    ASSERT_TRUE(plain->ok());
    compiled = frame(*plain);
  }
  if (!gl::ProgramCache(&cache).binariesOffered()) GTEST_SKIP() << "the driver hands out no program binaries";
  { auto filling = CreateGlBackend(&cache); }
  // Creating a backend is enough to fill the cache; no frame has been drawn by the one above.
  EXPECT_GE(Entries(), 4);
  {
    auto fromCache = CreateGlBackend(&cache);
    ASSERT_TRUE(fromCache->ok());
    stored = frame(*fromCache);
  }
  ASSERT_EQ(stored.width, compiled.width);
  // Compared as one boolean, so a mismatch does not print every byte of two frames. No tolerance
  // is given.
  EXPECT_TRUE(stored.rgba == compiled.rgba);
  // The cube is there: the frame is not just the clear colour.
  const std::uint8_t* centre = compiled.Pixel(compiled.width / 2, compiled.height / 2);
  // The background is pure blue with red 0, so a red channel above 100 can only be the cube.
  EXPECT_GT(centre[0], 100);
}

TEST(ProgramCacheKey, EachPartMakesAnotherKey) {
  const std::uint64_t base = gl::ProgramCache::Key("vs", "fs", "vendor\nrenderer\n4.5");
  struct Case {
    const char *vs, *fs, *driver;
  } cases[] = {
      {"vs2", "fs", "vendor\nrenderer\n4.5"},
      {"vs", "fs2", "vendor\nrenderer\n4.5"},
      {"vs", "fs", "vendor\nrenderer\n4.6"},
      {"vs", "fs", "other\nrenderer\n4.5"},
      {"v", "sfs", "vendor\nrenderer\n4.5"},  // the same bytes split elsewhere
  };
  // The last case joins to the same text as the base, "vsfs", so a key made from the plain
  // concatenation would collide.
  for (const Case& c : cases) EXPECT_NE(gl::ProgramCache::Key(c.vs, c.fs, c.driver), base) << c.vs << " " << c.fs;
  EXPECT_EQ(gl::ProgramCache::Key("vs", "fs", "vendor\nrenderer\n4.5"), base);
}

// The frame shown at once: the colour inside the letterbox, black bars, the
// mark's rectangles in their colour where the logical screen puts them.
TEST_F(GlWindowTest, StartFrameFillsTheLogicalScreenAndDrawsTheMark) {
  StartFrame f;
  f.background = {0.2f, 0.4f, 0.6f, 1};
  f.markColor = {1, 1, 1, 1};
  f.mark[0] = {{500, 900}, {580, 980}};  // logical pixels, bottom-left origin
  f.markCount = 1;
  // With a drawable of 600 x 960 the height limits the scale to 960 / 1920 = 0.5. The screen is
  // then 540 wide, which leaves a bar of 30 pixels on each side.
  const Letterbox box = Letterbox::Fit(window.drawableWidth(), window.drawableHeight(), 1080, 1920);
  DrawStartFrame(f, box, window.drawableWidth(), window.drawableHeight());
  const auto toWindow = [&](glm::vec2 logical) {
    return glm::ivec2(box.x + static_cast<int>(logical.x * box.scale), box.y + static_cast<int>(logical.y * box.scale));
  };
  // At that size the mark's centre lands on x = 30 + 270 = 300, and the point beside it on 30 +
  // 200 = 230, both at y = 470.
  const glm::ivec2 mark = toWindow({540, 940}), beside = toWindow({400, 940});
  EXPECT_EQ(At(mark.x, mark.y), (Rgb{255, 255, 255}));
  EXPECT_EQ(At(beside.x, beside.y), (Rgb{51, 102, 153}));
  // Halfway across the left bar. This needs a window wider in proportion than 1080 x 1920; without
  // a bar the point would fall on the background.
  EXPECT_EQ(At(box.x / 2, window.drawableHeight() / 2), (Rgb{0, 0, 0}));
  // Outside the mark's rectangle by a pixel.
  const glm::ivec2 edge = toWindow({582, 940});
  EXPECT_EQ(At(edge.x, edge.y), (Rgb{51, 102, 153}));
}

}  // namespace
