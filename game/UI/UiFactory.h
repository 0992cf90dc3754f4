#pragma once
// Small builders for the screens made in code: panels, labels and buttons on
// the 1080 x 1920 reference canvas.
#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "UI/ElementDefs.h"

namespace engine {
class GameObject;
class Runtime;
namespace ui {
class Text;
class Image;
class Button;
}  // namespace ui
}  // namespace engine

namespace Brenvo::UI {

class UiFactory {
 public:
  // A screen-space canvas root (stretching the whole screen).
  static engine::GameObject* Canvas(engine::Runtime& rt, engine::GameObject* parent, std::string name, int sortOrder);
  // A rectangle placed by anchor (0..1 of the parent), offset and size in
  // reference pixels. `color.a` 0 makes an invisible container.
  static engine::GameObject* Panel(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 offset,
                                   glm::vec2 size, glm::vec4 color, bool takesHits = false);
  // Fills the parent.
  static engine::GameObject* FullScreen(engine::GameObject& parent, std::string name, glm::vec4 color, bool takesHits);
  static engine::ui::Text* Label(engine::GameObject& parent, std::string name, std::string_view text, float size,
                                 glm::vec4 color, glm::vec2 anchor = {0.5f, 0.5f}, glm::vec2 offset = {0, 0},
                                 glm::vec2 box = {0, 0});
  static engine::ui::Button* Button(engine::GameObject& parent, std::string name, std::string_view caption,
                                    glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, glm::vec4 color,
                                    std::function<void()> onClick);
  // Gives the image the generated sprite of that name; false (image unchanged)
  // when there is no such sprite.
  static bool UseSprite(engine::ui::Image& image, std::string_view sprite, bool sliced = false);
  // A rounded panel (9-slice) in `color`.
  static engine::GameObject* RoundedPanel(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 offset,
                                          glm::vec2 size, glm::vec4 color, bool takesHits = false);
  // The same pieces from their definitions.
  static engine::ui::Text* Label(engine::GameObject& parent, const LabelDef& def);
  static engine::GameObject* RoundedPanel(engine::GameObject& parent, const PanelDef& def, bool takesHits = false);
  static engine::ui::Button* Button(engine::GameObject& parent, const ButtonDef& def, std::function<void()> onClick);

  static constexpr glm::vec4 kInk = UI::kInk;
  static constexpr glm::vec4 kCream = UI::kCream;
};

}  // namespace Brenvo::UI
