/*
 * Creates game objects, places their rectangles and adds the Image, Text or Button they need.
 * Button and RoundedPanel are built on Panel and then ask UseSprite for a shape, keeping the plain
 * image when the sprite is not found. The overloads that take a definition unpack it and call the
 * longer ones, so a change of behaviour belongs in those. No state is kept here; callers get raw
 * pointers to what the runtime created.
 */
#include "UI/UiFactory.h"

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"

namespace Brenvo::UI {

engine::GameObject* UiFactory::Canvas(engine::Runtime& rt, engine::GameObject* parent, std::string name, int sortOrder) {
  engine::GameObject* go = rt.CreateObject(std::move(name), parent);
  auto* canvas = go->AddComponent<engine::ui::Canvas>();
  canvas->SetSortOrder(sortOrder);
  engine::ui::RectTransform::Of(*go).Stretch();
  return go;
}

engine::GameObject* UiFactory::Panel(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 offset,
                                     glm::vec2 size, glm::vec4 color, bool takesHits) {
  engine::GameObject* go = parent.runtime().CreateObject(std::move(name), &parent);
  engine::ui::RectTransform::Of(*go).Place(anchor, offset, size);
  // An Image is needed to draw or to take hits, so a transparent container without hits has none,
  // and GetComponent gives null for it. A transparent panel that takes hits still gets one.
  if (color.a > 0 || takesHits) {
    auto* image = go->AddComponent<engine::ui::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(takesHits);
  }
  return go;
}

bool UiFactory::UseSprite(engine::ui::Image& image, std::string_view sprite, bool sliced) {
  auto* atlas = image.runtime().Service<engine::ui::SpriteAtlas>();
  // The atlas service may be absent. Image and type then stay as they were, since Sliced is set
  // only after a sprite is found.
  const engine::ui::Sprite* found = atlas ? atlas->Find(sprite) : nullptr;
  if (!found) return false;
  image.SetSprite(*found);
  if (sliced) image.SetType(engine::ui::ImageType::Sliced);
  return true;
}

engine::GameObject* UiFactory::RoundedPanel(engine::GameObject& parent, std::string name, glm::vec2 anchor,
                                            glm::vec2 offset, glm::vec2 size, glm::vec4 color, bool takesHits) {
  engine::GameObject* go = Panel(parent, std::move(name), anchor, offset, size, color, takesHits);
  // Null for a transparent panel without hits, which stays a bare rectangle.
  if (auto* image = go->GetComponent<engine::ui::Image>()) UseSprite(*image, "panel_rounded", true);
  return go;
}

engine::GameObject* UiFactory::FullScreen(engine::GameObject& parent, std::string name, glm::vec4 color, bool takesHits) {
  engine::GameObject* go = parent.runtime().CreateObject(std::move(name), &parent);
  engine::ui::RectTransform::Of(*go).Stretch();
  // Unlike Panel, this adds the Image even at alpha 0 without hits.
  auto* image = go->AddComponent<engine::ui::Image>();
  image->SetColor(color);
  image->SetRaycastTarget(takesHits);
  return go;
}

engine::ui::Text* UiFactory::Label(engine::GameObject& parent, std::string name, std::string_view text, float size,
                                   glm::vec4 color, glm::vec2 anchor, glm::vec2 offset, glm::vec2 box) {
  engine::GameObject* go = parent.runtime().CreateObject(std::move(name), &parent);
  auto& rect = engine::ui::RectTransform::Of(*go);
  // The default box of (0, 0) means fill the parent; anchor and offset are then ignored. Only the
  // width is tested.
  if (box.x <= 0) {
    rect.Stretch();
  } else {
    rect.Place(anchor, offset, box);
  }
  auto* label = go->AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(engine::TextAlign::Center);
  label->SetVerticalAlignment(engine::VerticalAlign::Middle);
  label->SetWrap(true);
  return label;
}

engine::ui::Button* UiFactory::Button(engine::GameObject& parent, std::string name, std::string_view caption,
                                      glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, glm::vec4 color,
                                      std::function<void()> onClick) {
  // Asking for hits makes Panel add the Image at any alpha, so the next line can dereference it.
  engine::GameObject* go = Panel(parent, std::move(name), anchor, offset, size, color, true);
  UseSprite(*go->GetComponent<engine::ui::Image>(), "button_rounded", true);
  auto* button = go->AddComponent<engine::ui::Button>();
  button->SetTargetGraphic(go->GetComponent<engine::ui::Image>());
  // Callers may pass nullptr and bind later, as WinUI::Create does.
  if (onClick) button->onClick().Add(std::move(onClick));
  // A height of 150 gives a font size of 63. The label exists even for an empty caption.
  Label(*go, "Caption", caption, size.y * 0.42f, kCream);
  return button;
}

engine::ui::Text* UiFactory::Label(engine::GameObject& parent, const LabelDef& def) {
  return Label(parent, def.name, def.text, def.fontSize, def.color, def.anchor, def.offset, def.size);
}

engine::GameObject* UiFactory::RoundedPanel(engine::GameObject& parent, const PanelDef& def, bool takesHits) {
  return RoundedPanel(parent, def.name, def.anchor, def.offset, def.size, def.color, takesHits);
}

engine::ui::Button* UiFactory::Button(engine::GameObject& parent, const ButtonDef& def, std::function<void()> onClick) {
  return Button(parent, def.name, def.caption, def.anchor, def.offset, def.size, def.color, std::move(onClick));
}

}  // namespace Brenvo::UI
