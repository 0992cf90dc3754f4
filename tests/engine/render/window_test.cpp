// Runs only under a display (tools/with-display gives it one): renders real frames
// with the GL backend and checks pixels read back from the window.

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/runtime.h"
#include "engine/platform/sdl_window.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/png.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_world.h"

using namespace engine;

namespace {
struct Rgb {
  int r, g, b;
};
Rgb At(const Image& img, int x, int y) {
  const std::uint8_t* p = img.Pixel(x, y);
  return {p[0], p[1], p[2]};
}

// A window 600x960: the 540x960 logical screen plus 30 px bars on each side.
struct WindowFixture : ::testing::Test {
  SdlWindow window;
  std::unique_ptr<RenderBackend> backend;
  RenderWorld world;
  Runtime rt;
  Camera* cam = nullptr;

  void SetUp() override {
    ASSERT_TRUE(window.Create(WindowConfig{"test", 600, 960, false, false}));
    backend = CreateGlBackend();
    ASSERT_TRUE(backend->ok());
    rt.SetService<RenderWorld>(&world);
    GameObject* c = rt.CreateObject("cam");
    c->SetTag("MainCamera");
    cam = c->AddComponent<Camera>();
    cam->SetClearFlags(CameraClear::SolidColor);
    cam->SetBackgroundColor({0, 0, 1, 1});
    c->transform().SetPosition({0, 0, -5});
  }

  Image Frame(const DrawList2D* overlay = nullptr) {
    rt.Tick(1.0f / 60);
    backend->BeginFrame(rt, window.drawableWidth(), window.drawableHeight());
    backend->Render(world, overlay);
    Image img;
    EXPECT_TRUE(backend->ReadPixels(img));
    window.SwapBuffers();
    return img;
  }
};
}  // namespace

TEST_F(WindowFixture, DrawsLitMeshInsideTheLetterbox) {
  auto* mr = rt.CreateObject("cube")->AddComponent<MeshRenderer>(CreateBoxMesh(), std::make_shared<Material>());
  mr->material().SetColor({1, 0, 0, 1});
  rt.CreateObject("sun")->AddComponent<Light>();
  const Image img = Frame();
  ASSERT_EQ(img.width, window.drawableWidth());
  const int cx = img.width / 2, cy = img.height / 2;
  const Rgb centre = At(img, cx, cy);
  EXPECT_GT(centre.r, 100);
  EXPECT_LT(centre.b, 60);
  const Rgb clear = At(img, cx, 20);
  EXPECT_LT(clear.r, 10);
  EXPECT_GT(clear.b, 240);
  const Rgb bar = At(img, 5, cy);  // outside the logical screen
  EXPECT_EQ(bar.r + bar.g + bar.b, 0);
  // From inside the cube every face is a back face and is culled.
  cam->transform().SetPosition({0, 0, 0});
  const Rgb inside = At(Frame(), cx, cy);
  EXPECT_GT(inside.b, 240);
}

TEST_F(WindowFixture, OverlayBlendsAndClips) {
  DrawList2D ui;
  ui.AddQuad({0, 0}, {1080, 1920}, {0, 0}, {1, 1}, {1, 1, 1, 0.5f});
  // Clip the quad to the lower half of the logical screen.
  DrawCommand2D& cmd = const_cast<DrawCommand2D&>(ui.commands().back());
  cmd.clipMin = {0, 0};
  cmd.clipMax = {1080, 960};
  const Image img = Frame(&ui);
  const Rgb lower = At(img, img.width / 2, img.height * 3 / 4);  // image rows start at the top
  const Rgb upper = At(img, img.width / 2, img.height / 4);
  EXPECT_NEAR(lower.r, 128, 3);  // half white over blue
  EXPECT_GT(lower.b, 250);
  EXPECT_LT(upper.r, 10);
}

TEST_F(WindowFixture, ScreenshotRoundTripsThroughPng) {
  const Image img = Frame();
  const std::string path = ::testing::TempDir() + "window_test.png";
  ASSERT_TRUE(WritePng(path, img));
  Image back;
  ASSERT_TRUE(ReadPng(path, back));
  EXPECT_EQ(back.width, img.width);
  EXPECT_EQ(back.rgba, img.rgba);
  std::remove(path.c_str());
}

namespace {
// The same rounded box as triangles only: a mesh that does not say what shape it stands for.
std::shared_ptr<Mesh> AsTriangles(const Mesh& m) {
  auto plain = std::make_shared<Mesh>();
  plain->SetGeometry(m.positions(), m.normals(), m.uvs(), m.indices());
  return plain;
}
int Difference(const Image& a, const Image& b, int x, int y) {
  const Rgb p = At(a, x, y), q = At(b, x, y);
  return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
}
}  // namespace

// A rounded box found per pixel looks like its finely stepped mesh: the same
// outline (the cusps between the bounds and the rounding stay empty) with
// edges as smooth, and the same colours; opaque and blended alike.
TEST_F(WindowFixture, RoundedBoxFoundPerPixelLooksLikeItsMesh) {
  rt.CreateObject("sun")->AddComponent<Light>()->transform().SetEulerAngles({50, -30, 0});
  // Small enough on screen (about 55 pixels across) that opaque boxes are found per pixel too.
  const auto shape = CreateRoundedBoxMesh({0.24f, 0.16f, 0.16f}, 0.06f, 16);
  const auto triangles = AsTriangles(*shape);
  GameObject* go = rt.CreateObject("box");
  go->transform().SetEulerAngles({30, 40, 10});
  auto* mr = go->AddComponent<MeshRenderer>(shape, std::make_shared<Material>());
  struct Case {
    const char* name;
    float alpha;
  } cases[] = {{"opaque", 1.0f}, {"blended", 0.5f}};
  for (const Case& c : cases) {
    Material& m = mr->material();
    m.SetTransparent(c.alpha < 1);
    // Unlit white over the blue clear: red is the share of the pixel covered (times alpha).
    m.SetShader(ShaderKind::Unlit);
    m.SetColor({1, 1, 1, c.alpha});
    mr->SetMesh(shape);
    const Image foundCover = Frame();
    EXPECT_EQ(backend->stats().triangles, 12) << c.name << ": drawn as its bounding box";
    mr->SetMesh(triangles);
    const Image meshCover = Frame();
    EXPECT_GT(backend->stats().triangles, 1000) << c.name;
    m.SetShader(ShaderKind::Lit);
    m.SetColor({0.9f, 0.5f, 0.2f, c.alpha});
    m.SetSmoothness(0.8f);
    const Image meshLit = Frame();
    mr->SetMesh(shape);
    const Image foundLit = Frame();

    const int full = static_cast<int>(255 * c.alpha);
    int covered = 0, edge = 0, foundEdge = 0, offEdge = 0, inside = 0, offColour = 0;
    for (int y = 0; y < meshCover.height; ++y)
      for (int x = 0; x < meshCover.width; ++x) {
        const int mc = At(meshCover, x, y).r, fc = At(foundCover, x, y).r;
        if (mc > 0 || fc > 0) ++covered;
        // Partly covered pixels: the outline's smoothing.
        if (mc > 10 && mc < full - 10) ++edge;
        if (fc > 10 && fc < full - 10) ++foundEdge;
        if (std::abs(mc - fc) > full / 3) ++offEdge;
        if (mc >= full - 2 && fc >= full - 2) {
          ++inside;
          if (Difference(meshLit, foundLit, x, y) > 24) ++offColour;
        }
      }
    EXPECT_GT(covered, 800) << c.name;
    EXPECT_GT(edge, 60) << c.name;
    EXPECT_GT(foundEdge, edge * 2 / 3) << c.name << ": edges as smooth";
    EXPECT_LT(offEdge, edge / 8) << c.name << ": the same outline (" << offEdge << " of " << edge << " edge pixels off)";
    EXPECT_LT(offColour, inside / 50) << c.name << ": the same colours (" << offColour << " of " << inside << " off)";
  }
}

// An opaque rounded box found per pixel writes the depth of the surface it
// finds, not of its bounding box: a bar standing in the gap between the two,
// in front of the rounding, shows.
TEST_F(WindowFixture, RoundedBoxFoundPerPixelHidesOnlyWhatIsBehindItsSurface) {
  rt.CreateObject("sun")->AddComponent<Light>();
  // Half extents 0.1, radius 0.08: at x = 0.075 the surface is at z = -0.078,
  // its bounds at z = -0.1; the bar stands at z = -0.096 .. -0.084.
  GameObject* bar = rt.CreateObject("bar");
  bar->transform().SetPosition({0.075f, 0, -0.09f});
  auto* barMr = bar->AddComponent<MeshRenderer>(CreateBoxMesh({0.012f, 0.1f, 0.012f}), std::make_shared<Material>());
  barMr->material().SetColor({1, 0, 0, 1});
  barMr->material().SetShader(ShaderKind::Unlit);
  const Image alone = Frame();
  GameObject* box = rt.CreateObject("box");
  auto* boxMr = box->AddComponent<MeshRenderer>(CreateRoundedBoxMesh(glm::vec3(0.2f), 0.08f, 4), std::make_shared<Material>());
  boxMr->material().SetColor({0.2f, 0.9f, 0.2f, 1});
  const Image both = Frame();
  EXPECT_EQ(backend->stats().triangles, 12 + 12) << "the box is found per pixel";
  int barPixels = 0, shown = 0;
  for (int y = 0; y < alone.height; ++y)
    for (int x = 0; x < alone.width; ++x) {
      const Rgb a = At(alone, x, y);
      if (a.r < 200 || a.g > 40) continue;  // not fully the bar
      ++barPixels;
      const Rgb b = At(both, x, y);
      if (b.r > 200 && b.g < 60) ++shown;
    }
  ASSERT_GT(barPixels, 10);
  EXPECT_EQ(shown, barPixels);
}
