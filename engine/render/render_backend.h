#pragma once
// What draws a frame. The runner creates one backend per window (or the null
// one when headless), registers it as the TextureStore service, and each frame
// calls BeginFrame, Render and then swaps the window.
//
//   auto backend = engine::CreateGlBackend();   // with the GL context current
//   runtime.SetService<engine::TextureStore>(backend.get());
//   ...per frame:
//   backend->BeginFrame(runtime, window.drawableWidth(), window.drawableHeight());
//   backend->Render(world, &uiDrawList);
//   if (wantScreenshot) backend->ReadPixels(image);  // before the swap
//   window.SwapBuffers();

#include <memory>

#include "engine/render/draw_list_2d.h"
#include "engine/render/image.h"

namespace engine {

class DiskCache;
class RenderWorld;
class Runtime;

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
};

class RenderBackend : public TextureStore {
 public:
  // False when the backend could not start (no GL 3.3 context): the runner
  // should fall back to the null backend.
  virtual bool ok() const = 0;
  // Size of the drawable in pixels for this frame (window pixels, high-DPI
  // aware), and the runtime whose screen and cameras this frame shows.
  virtual void BeginFrame(const Runtime& runtime, int drawableWidth, int drawableHeight) = 0;
  // Draws the world through the runtime's enabled cameras (in depth order), then the
  // overlay (logical pixels), letterboxed into the drawable. `overlay` may be null.
  virtual void Render(const RenderWorld& world, const DrawList2D* overlay) = 0;
  // The drawable's pixels as last rendered, rows from the top. Call before
  // swapping. False (with a logged warning) when the backend cannot read back.
  virtual bool ReadPixels(Image& out) = 0;
  virtual RenderStats stats() const = 0;
};

// Needs a current OpenGL 3.3 core context (SdlWindow makes one). With a
// `programCache` (used only while this call runs) the linked shader programs
// are kept there between runs where the driver hands out their binaries.
std::unique_ptr<RenderBackend> CreateGlBackend(const DiskCache* programCache = nullptr);
// Draws nothing; hands out texture ids and remembers their sizes.
std::unique_ptr<RenderBackend> CreateNullBackend();

}  // namespace engine
