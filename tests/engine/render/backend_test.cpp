/*
 * Checks three pieces that need no real window or graphics device: fitting a fixed logical screen
 * into a window, the backend that draws nothing, and the translation of SDL key codes. The
 * letterbox and key tests run tables of cases through one loop. The backend test goes through the
 * interface that the factory returns, and captures the log to see the refusal.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "engine/core/log.h"
#include "engine/platform/sdl_event_pump.h"
#include "engine/render/letterbox.h"
#include "engine/render/render_backend.h"

using engine::Letterbox;

TEST(Letterbox, FitsCentresAndMapsWindowPointsToLogicalPixels) {
  struct Case {
    int w, h;
    Letterbox expected;
  } cases[] = {
      {540, 960, {0, 0, 540, 960, 0.5f}},     // exact shape: no bars
      {600, 960, {30, 0, 540, 960, 0.5f}},    // wider: bars left and right
      {540, 1200, {0, 120, 540, 960, 0.5f}},  // taller: bars top and bottom
      {1080, 1920, {0, 0, 1080, 1920, 1.0f}},
  };
  for (const Case& c : cases) {
    // Scale is the smaller of the two ratios: for 600x960, min(600/1080, 960/1920) = 0.5, so the
    // box is 540 wide and (600 - 540) / 2 = 30 is left on each side.
    const Letterbox b = Letterbox::Fit(c.w, c.h, 1080, 1920);
    EXPECT_EQ(b.x, c.expected.x);
    EXPECT_EQ(b.y, c.expected.y);
    EXPECT_EQ(b.width, c.expected.width);
    EXPECT_EQ(b.height, c.expected.height);
    EXPECT_FLOAT_EQ(b.scale, c.expected.scale);
    // The screen's top-left corner in the window is logical (0, 1920); its
    // bottom-right corner is (1080, 0).
    const glm::vec2 topLeft = b.WindowToLogical({static_cast<float>(b.x), static_cast<float>(c.h - b.y - b.height)}, c.h);
    EXPECT_NEAR(topLeft.x, 0, 1e-3f);
    EXPECT_NEAR(topLeft.y, 1920, 1e-3f);
    const glm::vec2 bottomRight = b.WindowToLogical({static_cast<float>(b.x + b.width), static_cast<float>(c.h - b.y)}, c.h);
    EXPECT_NEAR(bottomRight.x, 1080, 1e-3f);
    EXPECT_NEAR(bottomRight.y, 0, 1e-3f);
  }
  // A point in a bar lands off the logical screen.
  const Letterbox b = Letterbox::Fit(600, 960, 1080, 1920);
  // With x = 10, a bar of 30 and scale 0.5, the result is (10 - 30) / 0.5 = -40, so points are not
  // clamped to the screen.
  EXPECT_LT(b.WindowToLogical({10, 480}, 960).x, 0);
  // Degenerate windows do not divide by zero.
  EXPECT_GT(Letterbox::Fit(0, 0, 1080, 1920).scale, 0);
}

TEST(NullBackend, HandsOutTexturesAndRefusesScreenshots) {
  auto backend = engine::CreateNullBackend();
  ASSERT_TRUE(backend->ok());
  const engine::Image img(4, 4);
  // The same image uploaded twice must still give two distinct ids.
  const engine::TextureId a = backend->CreateTexture(img), b = backend->CreateTexture(img);
  EXPECT_NE(a, engine::kWhiteTexture);
  EXPECT_NE(a, b);
  // Capture has to start before ReadPixels, or the message it logs would not be counted.
  engine::Log::StartCapture();
  engine::Image shot;
  EXPECT_FALSE(backend->ReadPixels(shot));
  EXPECT_EQ(engine::Log::CountCaptured("screenshot"), 1);
  engine::Log::StopCapture();
}

TEST(SdlEventPump, MapsKeysTheScriptsUse) {
  using engine::Key;
  struct Case {
    SDL_Keycode sdl;
    Key key;
  } cases[] = {{SDLK_a, Key::A}, {SDLK_z, Key::Z}, {SDLK_0, Key::Num0}, {SDLK_9, Key::Num9}, {SDLK_SPACE, Key::Space},
               {SDLK_ESCAPE, Key::Escape}, {SDLK_KP_ENTER, Key::Return}, {SDLK_F11, Key::F11}, {SDLK_LEFT, Key::Left},
               {SDLK_F1, Key::Unknown}};
  // The keycode is streamed because all cases fail on this same line.
  for (const Case& c : cases) EXPECT_EQ(engine::SdlEventPump::MapKey(c.sdl), c.key) << c.sdl;
}
