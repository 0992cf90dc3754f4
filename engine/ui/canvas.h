#pragma once
// The root of a UI tree. A screen-space canvas covers the logical screen and
// scales a design made for `referenceResolution` (1080 x 1920) to the screen's
// shape: the scale factor blends, in log space, between matching the width
// (matchWidthOrHeight 0, the default) and matching the height (1). Its
// Transform is kept at the screen's centre with that scale, so the world
// position of any element under it is in screen pixels (keep screen-space
// canvases at the root of the scene, or under unscaled, unrotated parents).
//
// A world-space canvas lives in the scene: its Transform places it, its size
// is its RectTransform's sizeDelta in canvas units, and with faceCamera it
// turns to face its camera every frame. Its elements are projected through
// that camera (its runtime's Camera::main unless one is set).
//
// Canvases draw in increasing sortOrder (ties: the order they were enabled);
// within a canvas parents draw before children and children in sibling order,
// so the last drawn is on top. A canvas nested under another canvas is an
// ordinary element of the outer one.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_component.h"
#include "engine/ui/ui_frame.h"

namespace engine::ui {

enum class RenderMode : std::uint8_t { ScreenSpace, WorldSpace };

class Canvas final : public UiComponent {
 public:
  UiRole role() const override { return UiRole::Canvas; }

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  const glm::vec2& referenceResolution() const { return reference_; }
  void SetReferenceResolution(glm::vec2 r) { reference_ = r; }  // the next Refresh applies it
  // 0 matches the width, 1 the height; clamped to [0, 1].
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m);
  int sortOrder() const { return sortOrder_; }
  void SetSortOrder(int order);

  // World-space canvases: the camera that sees them (nullptr: the runtime's main camera).
  Camera* worldCamera() const;
  void SetWorldCamera(Camera* camera) { camera_ = camera; }
  bool faceCamera() const { return faceCamera_; }
  void SetFaceCamera(bool face) { faceCamera_ = face; }

  // Screen pixels per canvas unit (screen space); 1 for world canvases.
  float scaleFactor() const;
  // The canvas rectangle's size in canvas units.
  glm::vec2 size() const;

  // A screen point in canvas units relative to the canvas centre; false when
  // a world canvas is seen edge-on or from behind its camera.
  bool ScreenToCanvasPoint(glm::vec2 screen, glm::vec2& canvasPoint) const;
  bool CanvasToScreenPoint(glm::vec2 canvasPoint, glm::vec2& screen) const;
  // A world point seen through `camera` (nullptr: the runtime's main camera), on this
  // canvas; false without a camera or behind it.
  bool WorldToCanvasPoint(glm::vec3 world, glm::vec2& canvasPoint, const Camera* camera = nullptr) const;

  // The mapping of the canvas's own local space to the screen.
  UiFrame frame() const;
  // False for a canvas nested under another canvas.
  bool isRootCanvas() const;
  // The root canvas at or above `object`, or nullptr.
  static Canvas* RootOf(const GameObject& object);
  // Applies the screen size and the camera: the UI system calls it each frame.
  // A new size or scale marks the canvas changed, so that it is laid out again.
  void Refresh();

  // The runtime's enabled canvases, in the order they were enabled.
  static const std::vector<Canvas*>& enabledCanvases(const Runtime& runtime);
  // Changes when that list or a sort order changes.
  static std::uint64_t enabledCanvasesVersion(const Runtime& runtime);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpace;
  glm::vec2 reference_{1080.0f, 1920.0f};
  float match_ = 0.0f;
  int sortOrder_ = 0;
  Handle<Camera> camera_;
  bool faceCamera_ = false;
  // What the last Refresh of a screen-space canvas applied: while all of it
  // holds, there is nothing to do.
  struct Applied {
    int width = -1, height = -1;
    glm::vec2 reference{0.0f}, sizeDelta{0.0f}, pivot{0.0f};
    float match = -1.0f;
    std::uint64_t transformVersion = 0, structureVersion = 0;
    bool operator==(const Applied&) const = default;
  };
  Applied applied_;
};

}  // namespace engine::ui
