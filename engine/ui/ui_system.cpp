#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"

namespace engine::ui {
namespace {

// Pointer travel (logical pixels) after which a press counts as a drag and no
// longer clicks, when something under it handles drags.
constexpr float kDragThreshold = 10.0f;

struct Node {
  RectTransform* rect = nullptr;
  Graphic* graphic = nullptr;
  CanvasGroup* group = nullptr;
  Button* button = nullptr;
};

Node Gather(const GameObject& object) {
  Node n;
  for (const auto& c : object.components()) {
    if (c->IsBeingDestroyed()) continue;
    UiComponent* ui = UiComponent::From(*c);
    if (!ui) continue;
    switch (ui->role()) {
      case UiRole::Rect: n.rect = static_cast<RectTransform*>(ui); break;
      case UiRole::Graphic: if (!n.graphic) n.graphic = static_cast<Graphic*>(ui); break;
      case UiRole::Group: n.group = static_cast<CanvasGroup*>(ui); break;
      case UiRole::Button: if (!n.button) n.button = static_cast<Button*>(ui); break;
      default: break;
    }
  }
  return n;
}

// A frame that maps everything to (nearly) a point: the element and all
// below it are scaled to zero.
bool Collapsed(const UiFrame& f) {
  const glm::vec3 ax(f.matrix[0]), ay(f.matrix[1]);
  if (!f.camera) return std::abs(ax.x * ay.y - ax.y * ay.x) < 1e-9f;
  return glm::length(glm::cross(ax, ay)) < 1e-9f;
}

}  // namespace

UiSystem::UiSystem(Runtime& runtime) : runtime_(runtime) {
  canvases_.reserve(16);
  fonts_.reserve(4);
  drawnFonts_.reserve(4);
}

UiSystem::~UiSystem() = default;

void UiSystem::SetTextureStore(TextureStore* store) {
  store_ = store;
  fonts_.clear();
  drawnValid_ = false;
}

TextureId UiSystem::FontTextureThunk(void* self, const FontAtlas& font) {
  return static_cast<UiSystem*>(self)->FontTextureOf(font);
}

TextureId UiSystem::FontTextureOf(const FontAtlas& font) {
  bool seen = false;
  for (const DrawnFont& d : drawnFonts_) seen = seen || d.font == &font;
  if (!seen) drawnFonts_.push_back({&font, font.version()});
  if (!store_) return kWhiteTexture;
  for (FontTexture& f : fonts_) {
    if (f.font != &font) continue;
    if (f.version != font.version()) {
      store_->UpdateTexture(f.id, font.atlas());
      f.version = font.version();
    }
    return f.id;
  }
  const TextureId id = store_->CreateTexture(font.atlas(), true);
  fonts_.push_back({&font, id, font.version()});
  return id;
}

const std::vector<Canvas*>& UiSystem::SortedCanvases() {
  // Which canvases are roots, and their order, change only with the list of
  // enabled canvases, a sort order, or the shape of a tree.
  const std::uint64_t version = Canvas::enabledCanvasesVersion(runtime_), structure = runtime_.structureVersion();
  if (version == canvasesVersion_ && structure == canvasesStructure_) return canvases_;
  canvasesVersion_ = version;
  canvasesStructure_ = structure;
  canvases_.clear();
  for (Canvas* c : Canvas::enabledCanvases(runtime_)) {
    if (!c->gameObject().activeInHierarchy() || !c->isRootCanvas()) continue;
    canvases_.push_back(c);
  }
  // Insertion sort: stable, in place (std::stable_sort takes a heap buffer),
  // and canvases are few.
  for (std::size_t i = 1; i < canvases_.size(); ++i) {
    Canvas* c = canvases_[i];
    std::size_t j = i;
    for (; j > 0 && canvases_[j - 1]->sortOrder() > c->sortOrder(); --j) canvases_[j] = canvases_[j - 1];
    canvases_[j] = c;
  }
  return canvases_;
}

// ---------------------------------------------------------------- layout

// `all`: an ancestor changed, so everything below is laid out again. Marks
// are cleared after the children, so that the marks a Reconcile makes on the
// way (it moves the node) stop at an ancestor still marked and end here.
void UiSystem::LayoutNode(GameObject& object, bool all) {
  // An inactive sub-tree keeps its marks; activating it marks it again.
  if (!object.activeSelf()) return;
  Transform& t = object.transform();
  all = all || t.changedSelf();
  if (!all && !t.changedBelow()) return;
  if (all) {
    // Its moves are changes the draw list shows, with a RectTransform or not.
    t.SetNotesMoves(true);
    if (auto* r = object.GetComponent<RectTransform>()) {
      r->Reconcile();
      ++laidOut_;
    }
  }
  for (Transform* child : t.children()) LayoutNode(child->gameObject(), all);
  t.ClearChangeMarks();
}

void UiSystem::Layout() {
  for (Canvas* c : SortedCanvases()) {
    c->Refresh();  // marks the canvas when the screen changed its size
    Transform& t = c->transform();
    if (!t.changedSelf() && !t.changedBelow()) continue;
    const bool all = t.changedSelf();
    for (Transform* child : t.children()) LayoutNode(child->gameObject(), all);
    t.ClearChangeMarks();
  }
}

// ---------------------------------------------------------------- drawing

void UiSystem::DrawNode(GameObject& object, const UiFrame& frame, float alpha, UiBuilder& builder) {
  if (!object.activeSelf() || Collapsed(frame)) return;
  const Node n = Gather(object);
  if (n.group && n.group->enabled()) alpha = n.group->ignoreParentGroups() ? n.group->alpha() : alpha * n.group->alpha();
  if (n.button && n.button->isActiveAndEnabled()) n.button->ApplyTint();
  if (n.graphic && n.rect && n.graphic->isActiveAndEnabled() && alpha > 0.0f) {
    glm::vec4 color = n.graphic->color() * n.graphic->tint();
    color.a *= alpha;
    builder.SetFrame(frame);
    n.graphic->Build(builder, n.rect->rect(), color);
  }
  for (Transform* child : object.transform().children()) DrawNode(child->gameObject(), frame.Child(*child), alpha, builder);
}

bool UiSystem::drawListCurrent() const {
  if (!drawnValid_ || drawnChanges_ != runtime_.changeCount() || drawnCanvases_ != canvasesVersion_ ||
      drawnStructure_ != canvasesStructure_)
    return false;
  // Glyphs added to an atlas may move the ones already in it.
  for (const DrawnFont& d : drawnFonts_)
    if (d.font->version() != d.version) return false;
  for (const Canvas* c : canvases_)
    if (c->renderMode() == RenderMode::WorldSpace) return false;
  return true;
}

void UiSystem::BuildDrawList(bool evenIfUnchanged) {
  // What changed since Update (late updates, pointer handlers) is laid out first.
  Layout();
  if (!evenIfUnchanged && drawListCurrent()) return;
  ++drawListBuilds_;
  drawnFonts_.clear();
  drawList_.Clear();
  UiBuilder builder(drawList_, &UiSystem::FontTextureThunk, this);
  for (Canvas* c : canvases_) {
    const UiFrame f = c->frame();
    if (c->renderMode() == RenderMode::WorldSpace && !f.camera) continue;
    DrawNode(c->gameObject(), f, 1.0f, builder);
  }
  // Tints a button applied on the way are part of this list.
  drawnChanges_ = runtime_.changeCount();
  drawnCanvases_ = canvasesVersion_;
  drawnStructure_ = canvasesStructure_;
  drawnValid_ = true;
}

void UiSystem::LateUpdate() {
  if (drawing_) BuildDrawList();
}

// ---------------------------------------------------------------- hit tests

GameObject* UiSystem::RaycastNode(GameObject& object, const UiFrame& frame, glm::vec2 screen) {
  if (!object.activeSelf() || Collapsed(frame)) return nullptr;
  const Node n = Gather(object);
  if (n.group && n.group->enabled() && !n.group->blocksRaycasts()) return nullptr;
  const auto& children = object.transform().children();
  for (std::size_t i = children.size(); i-- > 0;) {
    // A hidden child takes no hits: skip its frame's matrices (most screens are hidden).
    if (!children[i]->gameObject().activeSelf()) continue;
    if (GameObject* hit = RaycastNode(children[i]->gameObject(), frame.Child(*children[i]), screen)) return hit;
  }
  if (n.graphic && n.rect && n.graphic->isActiveAndEnabled() && n.graphic->raycastTarget()) {
    glm::vec2 local;
    if (frame.FromScreen(screen, local) && n.rect->rect().Contains(local)) return &object;
  }
  return nullptr;
}

GameObject* UiSystem::Raycast(glm::vec2 screen) {
  Layout();
  const auto& canvases = canvases_;
  for (std::size_t i = canvases.size(); i-- > 0;) {
    Canvas* c = canvases[i];
    const UiFrame f = c->frame();
    if (c->renderMode() == RenderMode::WorldSpace && !f.camera) continue;
    if (GameObject* hit = RaycastNode(c->gameObject(), f, screen)) return hit;
  }
  return nullptr;
}

bool UiSystem::IsPointerOverUI() {
  const Input* in = input_ ? input_ : runtime_.Service<Input>();
  return in && IsPointOverUI(in->pointer().position);
}

bool UiSystem::TakesHits(GameObject& object) {
  if (!object.activeSelf()) return false;
  const Node n = Gather(object);
  if (n.group && n.group->enabled() && !n.group->blocksRaycasts()) return false;
  if (n.graphic && n.graphic->isActiveAndEnabled() && n.graphic->raycastTarget()) return true;
  for (Transform* child : object.transform().children())
    if (TakesHits(child->gameObject())) return true;
  return false;
}

GameObject* UiSystem::FindNode(GameObject& object, const UiFrame& frame, std::string_view name, glm::vec2& screenPoint) {
  if (!object.activeSelf() || Collapsed(frame)) return nullptr;
  const Node n = Gather(object);
  if (n.group && n.group->enabled() && !n.group->blocksRaycasts()) return nullptr;
  const auto& children = object.transform().children();
  for (std::size_t i = children.size(); i-- > 0;) {
    if (GameObject* found = FindNode(children[i]->gameObject(), frame.Child(*children[i]), name, screenPoint))
      return found;
  }
  if (object.name() != name || !n.rect || !TakesHits(object)) return nullptr;
  const Rect r = n.rect->rect();
  if (r.size().x <= 0 || r.size().y <= 0) return nullptr;
  if (!frame.ToScreen(r.center(), screenPoint)) return nullptr;
  return &object;
}

bool UiSystem::FindTapPoint(std::string_view objectName, glm::vec2& screenPoint) {
  Layout();
  const auto& canvases = canvases_;
  for (std::size_t i = canvases.size(); i-- > 0;) {
    Canvas* c = canvases[i];
    const UiFrame f = c->frame();
    if (c->renderMode() == RenderMode::WorldSpace && !f.camera) continue;
    if (FindNode(c->gameObject(), f, objectName, screenPoint)) return true;
  }
  return false;
}

// ---------------------------------------------------------------- events

GameObject* UiSystem::FindHandler(GameObject* hit, unsigned type) {
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      if (h && c->isActiveAndEnabled() && !c->IsBeingDestroyed() && (h->pointerEvents() & type)) return &t->gameObject();
    }
  }
  return nullptr;
}

void UiSystem::Deliver(GameObject& object, const PointerEvent& event) {
  const Handle<GameObject> keep(&object);
  // Handlers may add components to the object: index, and re-check the size.
  for (std::size_t i = 0; keep && i < object.components().size(); ++i) {
    Component* c = object.components()[i].get();
    auto* h = dynamic_cast<PointerHandler*>(c);
    if (h && c->isActiveAndEnabled() && !c->IsBeingDestroyed() && (h->pointerEvents() & event.type)) h->OnPointerEvent(event);
  }
}

void UiSystem::ProcessPointer() {
  const Input* in = input_ ? input_ : runtime_.Service<Input>();
  if (!in) return;
  const Pointer& p = in->pointer();
  PointerEvent ev;
  ev.position = p.position;
  ev.pressPosition = p.pressPosition;
  ev.delta = p.position - lastPointer_;

  if (p.pressed) {
    ev.delta = glm::vec2(0.0f);
    pressed_.Reset();
    dragged_.Reset();
    eligibleForClick_ = true;
    // Where it went down, even when it moved or lifted within the same frame.
    if (GameObject* hit = Raycast(p.pressPosition)) {
      GameObject* down = FindHandler(hit, kPointerDown);
      GameObject* drag = FindHandler(hit, kPointerDrag);
      pressed_ = down ? down : FindHandler(hit, kPointerClick);
      dragged_ = drag;
      if (down) {
        ev.type = kPointerDown;
        Deliver(*down, ev);
      }
    }
  } else if (p.held) {
    if (glm::length(p.position - p.pressPosition) > kDragThreshold && dragged_) eligibleForClick_ = false;
    if (GameObject* drag = dragged_.Get(); drag && ev.delta != glm::vec2(0.0f)) {
      ev.type = kPointerDrag;
      Deliver(*drag, ev);
    }
  }

  if (p.released) {
    GameObject* press = pressed_.Get();
    if (press) {
      ev.type = kPointerUp;
      Deliver(*press, ev);
    }
    press = pressed_.Get();  // an up handler may have destroyed it
    if (press && eligibleForClick_) {
      GameObject* hit = Raycast(p.position);
      if (hit && FindHandler(hit, kPointerClick) == press) {
        ev.type = kPointerClick;
        Deliver(*press, ev);
      }
    }
    pressed_.Reset();
    dragged_.Reset();
    eligibleForClick_ = false;
  }
  lastPointer_ = p.position;
}

void UiSystem::Update(float, float) {
  Layout();
  ProcessPointer();
}

}  // namespace engine::ui
