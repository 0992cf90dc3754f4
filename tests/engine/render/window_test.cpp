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
