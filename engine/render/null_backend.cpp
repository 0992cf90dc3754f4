// The headless backend: same interface, no GPU. Texture ids are real so UI
// code can hold them; nothing is drawn and screenshots are refused.

#include <vector>

#include "engine/core/log.h"
#include "engine/render/render_backend.h"

namespace engine {
namespace {

class NullBackend final : public RenderBackend {
 public:
  bool ok() const override { return true; }
  TextureId CreateTexture(const Image&, bool) override { return nextId_++; }
  void UpdateTexture(TextureId, const Image&) override {}
  void BeginFrame(const Runtime&, int, int) override {}
  void Render(const RenderWorld&, const DrawList2D*) override {}
  bool ReadPixels(Image&) override {
    Log::Warning("screenshot: not available in a headless run");
    return false;
  }
  RenderStats stats() const override { return {}; }

 private:
  TextureId nextId_ = kWhiteTexture + 1;
};

}  // namespace

std::unique_ptr<RenderBackend> CreateNullBackend() { return std::make_unique<NullBackend>(); }

}  // namespace engine
