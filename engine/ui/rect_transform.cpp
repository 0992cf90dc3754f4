#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* r = object.GetComponent<RectTransform>()) return *r;
  return *object.AddComponent<RectTransform>();
}

void RectTransform::Awake() {
  transform().SetNotesMoves(true);
  Reconcile();
  // Children already below it measured against no rectangle.
  Changed();
}

RectTransform* RectTransform::parentRect() const {
  const Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::size() const {
  if (drivenByCanvas_) return sizeDelta_;
  const RectTransform* parent = parentRect();
  if (!parent) return sizeDelta_;
  return parent->size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

glm::vec2 RectTransform::AnchorReference() const {
  const RectTransform* parent = drivenByCanvas_ ? nullptr : parentRect();
  if (!parent) return glm::vec2(0.0f);
  const glm::vec2 parentSize = parent->size();
  const glm::vec2 parentMin = -parent->pivot() * parentSize;
  return parentMin + parentSize * glm::mix(anchorMin_, anchorMax_, pivot_);
}

void RectTransform::Reconcile() {
  const glm::vec2 ref = AnchorReference();
  if (referenced_ && ref == appliedReference_) return;
  glm::vec3 local = transform().localPosition();
  // First time: whatever local position the object had counts as the anchored position.
  const glm::vec2 shift = referenced_ ? ref - appliedReference_ : ref;
  local.x += shift.x;
  local.y += shift.y;
  transform().SetLocalPosition(local);
  appliedReference_ = ref;
  referenced_ = true;
}

glm::vec2 RectTransform::anchoredPosition() {
  Reconcile();
  return glm::vec2(transform().localPosition()) - appliedReference_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
  Reconcile();
  const glm::vec3 local = transform().localPosition();
  transform().SetLocalPosition({appliedReference_.x + p.x, appliedReference_.y + p.y, local.z});
}

// Reconcile() before each change keeps the anchored position measured against
// the old anchors, and the next Reconcile() moves it onto the new ones.
void RectTransform::SetAnchorMin(glm::vec2 a) { SetAnchors(a, anchorMax_); }
void RectTransform::SetAnchorMax(glm::vec2 a) { SetAnchors(anchorMin_, a); }
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  Reconcile();
  anchorMin_ = min;
  anchorMax_ = max;
  Reconcile();
  Changed();
}
void RectTransform::SetPivot(glm::vec2 p) {
  if (p == pivot_) return;
  Reconcile();
  pivot_ = p;
  Reconcile();
  Changed();
}
void RectTransform::SetSizeDelta(glm::vec2 s) {
  if (s == sizeDelta_) return;
  sizeDelta_ = s;
  Changed();
}

void RectTransform::Stretch() {
  SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
  SetSizeDelta(glm::vec2(0.0f));
  SetAnchoredPosition(glm::vec2(0.0f));
}

void RectTransform::Place(glm::vec2 anchorAndPivot, glm::vec2 offset, glm::vec2 s) {
  Reconcile();
  const bool same = anchorMin_ == anchorAndPivot && anchorMax_ == anchorAndPivot && pivot_ == anchorAndPivot && sizeDelta_ == s;
  anchorMin_ = anchorMax_ = pivot_ = anchorAndPivot;
  sizeDelta_ = s;
  Reconcile();
  if (!same) Changed();
  SetAnchoredPosition(offset);
}

namespace {
// The frame of `rect`'s own space: the root canvas's frame, then each
// transform below it. Reconciles on the way down so the answer is current.
UiFrame FrameOf(RectTransform& rect) {
  // Walk up once; UI trees are shallow, and a fixed buffer keeps queries
  // free of allocation.
  Transform* chain[32];
  int n = 0;
  Canvas* canvas = nullptr;
  for (Transform* t = &rect.transform(); t && n < 32; t = t->parent()) {
    chain[n++] = t;
    if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->isRootCanvas()) {
      canvas = c;
      break;
    }
  }
  UiFrame frame;
  int start = n - 1;
  if (canvas) {
    canvas->Refresh();
    frame = canvas->frame();
    --start;  // the canvas's own transform is inside its frame
  } else {
    frame.matrix = glm::mat4(1.0f);
  }
  for (int i = start; i >= 0; --i) {
    if (auto* r = chain[i]->gameObject().GetComponent<RectTransform>()) r->Reconcile();
    frame = frame.Child(*chain[i]);
  }
  return frame;
}
}  // namespace

std::array<glm::vec2, 4> RectTransform::ScreenCorners() {
  const UiFrame f = FrameOf(*this);
  const Rect r = rect();
  std::array<glm::vec2, 4> out{};
  const glm::vec2 local[4] = {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}};
  for (int i = 0; i < 4; ++i) f.ToScreen(local[i], out[i]);
  return out;
}

Rect RectTransform::ScreenRect() {
  const auto c = ScreenCorners();
  Rect r{c[0], c[0]};
  for (const glm::vec2& p : c) {
    r.min = glm::min(r.min, p);
    r.max = glm::max(r.max, p);
  }
  return r;
}

bool RectTransform::ScreenPointToLocal(glm::vec2 screen, glm::vec2& local) {
  return FrameOf(*this).FromScreen(screen, local);
}

}  // namespace engine::ui
