#pragma once
// Runs the UI each frame and builds what it draws. Register it as a system
// and a service (after the Input service is set):
//   engine::ui::UiSystem ui(runtime);
//   runtime.AddSystem(&ui);
//   runtime.SetService<engine::ui::UiSystem>(&ui);
//   ui.SetTextureStore(backend.get());          // windowed runs: font atlases
//   ...after each Tick: backend->Render(world, &ui.drawList());
//
// Update (systems' Update, after components' Update): brings the canvases and
// RectTransforms in line with the screen, then reads the primary pointer of
// engine::Input and delivers pointer-down, pointer-up, drag and click (see
// pointer_handler.h). LateUpdate (after components' LateUpdate): rebuilds the
// frame's DrawList2D, canvases in sortOrder, parents before children.
//
// Layout follows the transforms' change marks (Transform::MarkChanged): a
// canvas with no mark below it costs a look at its root, and a marked
// sub-tree is laid out again from the marked node down. Hit tests and tap
// points lay out what changed first, so they see the current layout.
//
// The draw list is built again only when something it shows may have
// changed: Runtime::changeCount moved (every visible edit raises it), the
// canvas list or a tree's shape changed, a font's atlas grew, or a
// world-space canvas is shown (its camera moves it on the screen).
//
// Hit tests follow draw order backwards (the last drawn is hit first); they
// skip inactive objects, disabled graphics, graphics without raycastTarget,
// elements scaled to zero and sub-trees whose CanvasGroup does not block
// raycasts. Everything except drawing works headless (no texture store).

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/runtime_system.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/font.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_frame.h"

namespace engine {
class GameObject;
class Input;
class Runtime;
class TextureStore;
}  // namespace engine

namespace engine::ui {

class Canvas;
class UiBuilder;

class UiSystem final : public RuntimeSystem {
 public:
  explicit UiSystem(Runtime& runtime);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Where pointer input comes from; nullptr (the default) means the
  // runtime's Input service.
  void SetInput(const Input* input) { input_ = input; }
  // Uploads font atlases for drawing; nullptr draws text with the white
  // texture (headless).
  void SetTextureStore(TextureStore* store);
  // Headless runs draw nothing: skip building the frame's draw list (layout,
  // hit tests and tap points work either way).
  void SetDrawingEnabled(bool on) {
    drawing_ = on;
    drawnValid_ = false;
  }

  void Update(float scaledDelta, float unscaledDelta) override;
  void LateUpdate() override;

  // The frame's UI triangles in logical pixels, valid after LateUpdate.
  const DrawList2D& drawList() const { return drawList_; }
  // Brings drawList() up to date now (tools that draw outside a Tick); with
  // evenIfUnchanged, builds it again whatever the change marks say.
  void BuildDrawList(bool evenIfUnchanged = false);
  // Whether drawList() still shows everything as it is (the next build would
  // keep it).
  bool drawListCurrent() const;
  // Times the draw list was built: a frame in which nothing shown changed
  // keeps the last one.
  std::uint64_t drawListBuilds() const { return drawListBuilds_; }
  // Applies screen size, cameras and anchors to the canvases now, where a
  // change mark says something moved.
  void Layout();
  // RectTransforms laid out so far: a frame in which nothing changed adds none.
  std::uint64_t layoutCount() const { return laidOut_; }

  // The topmost raycast target under a screen point, or nullptr.
  GameObject* Raycast(glm::vec2 screen);
  bool IsPointOverUI(glm::vec2 screen) { return Raycast(screen) != nullptr; }
  // Whether the primary pointer is over a raycast target now.
  bool IsPointerOverUI();

  // The centre, in screen pixels, of the topmost visible element named
  // `objectName` that takes pointer hits (it or a descendant is a raycast
  // target, and no CanvasGroup above lets hits through). False when there is
  // none: missing, inactive or scaled to zero.
  bool FindTapPoint(std::string_view objectName, glm::vec2& screenPoint);

  // The object that received the current press, or nullptr.
  GameObject* pressedObject() const { return pressed_.Get(); }

 private:
  struct FontTexture {
    const FontAtlas* font;
    TextureId id;
    std::uint32_t version;
  };
  // A font the last draw list used, with its atlas's version then.
  struct DrawnFont {
    const FontAtlas* font;
    std::uint32_t version;
  };
  static TextureId FontTextureThunk(void* self, const FontAtlas& font);
  TextureId FontTextureOf(const FontAtlas& font);

  const std::vector<Canvas*>& SortedCanvases();
  void LayoutNode(GameObject& object, bool all);
  void DrawNode(GameObject& object, const UiFrame& frame, float alpha, UiBuilder& builder);
  GameObject* RaycastNode(GameObject& object, const UiFrame& frame, glm::vec2 screen);
  GameObject* FindNode(GameObject& object, const UiFrame& frame, std::string_view name, glm::vec2& screenPoint);
  bool TakesHits(GameObject& object);
  void ProcessPointer();
  void Deliver(GameObject& object, const PointerEvent& event);
  GameObject* FindHandler(GameObject* hit, unsigned type);

  Runtime& runtime_;
  const Input* input_ = nullptr;
  TextureStore* store_ = nullptr;
  DrawList2D drawList_;
  std::vector<Canvas*> canvases_;
  // What canvases_ was sorted from: the canvas list and the trees' shape.
  std::uint64_t canvasesVersion_ = ~std::uint64_t{0}, canvasesStructure_ = ~std::uint64_t{0};
  std::uint64_t laidOut_ = 0;
  std::vector<FontTexture> fonts_;
  std::vector<DrawnFont> drawnFonts_;
  // What the current draw list was built from.
  std::uint64_t drawnChanges_ = 0, drawnCanvases_ = 0, drawnStructure_ = 0, drawListBuilds_ = 0;
  bool drawnValid_ = false;
  Handle<GameObject> pressed_, dragged_;
  glm::vec2 lastPointer_{0.0f};
  bool eligibleForClick_ = false;
  bool drawing_ = true;
};

}  // namespace engine::ui
