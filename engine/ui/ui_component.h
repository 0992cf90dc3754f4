#pragma once
// Base of the UI toolkit's components. The UI walks object trees every frame;
// one cast to UiComponent and a role tell it what a component is, instead of
// one dynamic_cast per kind.

#include <cstdint>

#include "engine/core/component.h"

namespace engine::ui {

enum class UiRole : std::uint8_t { Rect, Canvas, Graphic, Group, Selectable, Other };

class UiComponent : public Component {
 public:
  virtual UiRole role() const = 0;
};

}  // namespace engine::ui
