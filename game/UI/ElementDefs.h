#pragma once
// Definitions of the pieces a screen is made of, on the 1080 x 1920 reference
// canvas. Placement is by anchor (0..1 of the parent), offset and size in
// reference pixels, as in UiFactory; a label box of size 0 fills its parent.
#include <string>

#include <glm/glm.hpp>

namespace Brenvo::UI {

inline constexpr glm::vec4 kInk{0.16f, 0.13f, 0.28f, 1};
inline constexpr glm::vec4 kCream{1.0f, 0.97f, 0.9f, 1};
inline constexpr glm::vec4 kPanelShade{0.16f, 0.13f, 0.28f, 0.82f};
inline constexpr glm::vec4 kGreen{0.25f, 0.72f, 0.35f, 1};
inline constexpr glm::vec4 kOrange{0.96f, 0.55f, 0.16f, 1};

struct LabelDef {
  std::string name;
  std::string text;
  float fontSize = 48;
  glm::vec4 color = kCream;
  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec2 offset{0, 0};
  glm::vec2 size{0, 0};
};

// A rounded panel; `color.a` 0 makes an invisible container.
struct PanelDef {
  std::string name;
  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec2 offset{0, 0};
  glm::vec2 size{860, 700};
  glm::vec4 color = kPanelShade;
};

// A rounded button with its caption; the caption's font size follows the
// button's height.
struct ButtonDef {
  std::string name;
  std::string caption;
  glm::vec2 anchor{0.5f, 0.0f};
  glm::vec2 offset{0, 70};
  glm::vec2 size{520, 150};
  glm::vec4 color = kGreen;
};

}  // namespace Brenvo::UI
