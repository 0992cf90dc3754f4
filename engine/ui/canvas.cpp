/*
 * Keeps a per-runtime list of enabled canvases and fits root canvases to the screen or turns them
 * to their camera. Enabling and disabling edit the list; its version also rises when a sort order
 * changes, so a reader can tell that a stored draw order is stale. Refresh writes size, scale and
 * position into the RectTransform and Transform, while frame() computes the mapping that the point
 * conversions share.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {
// The enabled canvases of one runtime.
struct CanvasList {
  std::vector<Canvas*> canvases;
  std::uint64_t version = 0;
};
CanvasList& Registry(const Runtime& runtime) { return const_cast<Runtime&>(runtime).State<CanvasList>(); }
}  // namespace

const std::vector<Canvas*>& Canvas::enabledCanvases(const Runtime& runtime) { return Registry(runtime).canvases; }
std::uint64_t Canvas::enabledCanvasesVersion(const Runtime& runtime) { return Registry(runtime).version; }

void Canvas::Awake() {
  RectTransform& r = RectTransform::Of(gameObject());
  r.drivenByCanvas_ = isRootCanvas();
  Refresh();
  // Canvases below it stop being roots of their own.
  transform().MarkChanged();
}

void Canvas::OnEnable() {
  CanvasList& list = Registry(runtime());
  list.canvases.push_back(this);
  ++list.version;
  // Its tree was not laid out while it was off.
  transform().MarkChanged();
}
void Canvas::OnDisable() {
  CanvasList& list = Registry(runtime());
  // Erasing keeps the order of the rest; a canvas enabled again goes to the end, which changes how
  // it ties with equal sort orders.
  std::erase(list.canvases, this);
  ++list.version;
}

void Canvas::SetRenderMode(RenderMode mode) {
  if (mode == renderMode_) return;
  renderMode_ = mode;
  // Back to width -1, so the next screen-space Refresh can't match the old snapshot and writes the
  // layout again.
  applied_ = {};
  transform().MarkChanged();
}

void Canvas::SetSortOrder(int order) {
  if (order == sortOrder_) return;
  sortOrder_ = order;
  // The list itself stays in enabling order; only the version tells readers to sort again.
  ++Registry(runtime()).version;
}

void Canvas::SetMatchWidthOrHeight(float m) { match_ = std::clamp(m, 0.0f, 1.0f); }

Camera* Canvas::worldCamera() const {
  if (Camera* c = camera_.Get()) return c;
  return Camera::main(runtime());
}

float Canvas::scaleFactor() const {
  if (renderMode_ == RenderMode::WorldSpace) return 1.0f;
  const Screen& screen = Screen::Of(runtime());
  const float w = static_cast<float>(screen.width()) / std::max(1.0f, reference_.x);
  const float h = static_cast<float>(screen.height()) / std::max(1.0f, reference_.y);
  // Blending logs gives a weighted geometric mean. A 1080 x 2400 screen with the default reference
  // has ratios 1 and 1.25; a match of 0.5 gives sqrt(1.25), about 1.118.
  return std::exp(std::log(w) * (1.0f - match_) + std::log(h) * match_);
}

glm::vec2 Canvas::size() const {
  if (const auto* r = gameObject().GetComponent<RectTransform>()) return r->size();
  return reference_;
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* found = nullptr;
  // The walk goes on to the top instead of stopping at the first hit, so the outermost canvas
  // wins.
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

void Canvas::Refresh() {
  RectTransform& r = RectTransform::Of(gameObject());
  const Screen& logical = Screen::Of(runtime());
  Transform& t = transform();
  // sizeDelta and pivot are part of the snapshot so that an outside edit to either is noticed and
  // overwritten.
  Applied now{logical.width(),  logical.height(), reference_, r.sizeDelta_, r.pivot_, match_, t.hierarchyVersion(),
              runtime().structureVersion()};
  if (renderMode_ == RenderMode::ScreenSpace && r.drivenByCanvas_ && now == applied_) return;
  const bool wasDriven = r.drivenByCanvas_;
  r.drivenByCanvas_ = isRootCanvas();
  if (r.drivenByCanvas_ != wasDriven) r.Changed();
  // A nested canvas leaves its rectangle to the outer one.
  if (!r.drivenByCanvas_) return;
  if (renderMode_ == RenderMode::ScreenSpace) {
    const float k = scaleFactor();
    const glm::vec2 screen(static_cast<float>(logical.width()), static_cast<float>(logical.height()));
    if (r.sizeDelta_ != screen / k || r.pivot_ != glm::vec2(0.5f)) {
      // Size times scale always covers the screen: 1080 x 2400 pixels at k = 1.25 become 864 x
      // 1920 units.
      r.sizeDelta_ = screen / k;
      r.pivot_ = glm::vec2(0.5f);
      r.Changed();
    }
    const glm::vec3 want(screen * 0.5f, 0.0f);
    if (t.position() != want) t.SetPosition(want);
    if (t.rotation() != glm::quat(1, 0, 0, 0)) t.SetRotation(glm::quat(1, 0, 0, 0));
    glm::vec3 parentScale(1.0f);
    if (const Transform* p = t.parent()) parentScale = p->lossyScale();
    // Divides out the parent's scale so that one canvas unit ends up k pixels wide in world space.
    const glm::vec3 scale(k / parentScale.x, k / parentScale.y, 1.0f / parentScale.z);
    if (t.localScale() != scale) t.SetLocalScale(scale);
    // Taken again after the writes above; the values read at the top would make the next
    // comparison fail and repeat the work.
    now.sizeDelta = r.sizeDelta_;
    now.pivot = r.pivot_;
    now.transformVersion = t.hierarchyVersion();
    applied_ = now;
    return;
  }
  if (faceCamera_) {
    if (const Camera* cam = worldCamera()) {
      const glm::quat q = cam->transform().rotation();
      if (transform().rotation() != q) transform().SetRotation(q);
    }
  }
}

UiFrame Canvas::frame() const {
  UiFrame f;
  if (renderMode_ == RenderMode::ScreenSpace) {
    const float k = scaleFactor();
    const Screen& screen = Screen::Of(runtime());
    const glm::vec2 half(static_cast<float>(screen.width()) * 0.5f, static_cast<float>(screen.height()) * 0.5f);
    // Built from the screen directly, not from the Transform. On a 1080 x 1920 screen with k = 2,
    // canvas point (100, 0) lands on pixel (740, 960).
    f.matrix = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(half, 0.0f)), glm::vec3(k, k, 1.0f));
    return f;
  }
  f.matrix = transform().localToWorldMatrix();
  f.camera = worldCamera();
  return f;
}

bool Canvas::ScreenToCanvasPoint(glm::vec2 screen, glm::vec2& canvasPoint) const {
  const UiFrame f = frame();
  if (renderMode_ == RenderMode::WorldSpace && !f.camera) return false;
  return f.FromScreen(screen, canvasPoint);
}

bool Canvas::CanvasToScreenPoint(glm::vec2 canvasPoint, glm::vec2& screen) const {
  const UiFrame f = frame();
  if (renderMode_ == RenderMode::WorldSpace && !f.camera) return false;
  return f.ToScreen(canvasPoint, screen);
}

bool Canvas::WorldToCanvasPoint(glm::vec3 world, glm::vec2& canvasPoint, const Camera* camera) const {
  if (!camera) camera = Camera::main(runtime());
  if (!camera) return false;
  const glm::vec3 s = camera->WorldToScreenPoint(world);
  if (s.z <= 0.0f) return false;
  return ScreenToCanvasPoint(glm::vec2(s), canvasPoint);
}

}  // namespace engine::ui
