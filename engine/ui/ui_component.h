#pragma once
// Base of the UI toolkit's components. The UI walks object trees; the family
// tag says a component is a UiComponent and its role what kind it is, with no
// dynamic_cast.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine::ui {

enum class UiRole : std::uint8_t { Rect, Canvas, Graphic, Group, Button, Selectable, Other };

class UiComponent : public Component {
 public:
  static constexpr std::uint8_t kFamilyTag = 1;
  virtual UiRole role() const = 0;

  // The component as a UiComponent, or nullptr.
  static UiComponent* From(Component& c) {
    return c.familyTag() == kFamilyTag ? static_cast<UiComponent*>(&c) : nullptr;
  }

 protected:
  UiComponent() { SetFamilyTag(kFamilyTag); }
  // What is drawn changed (not the layout). Only on an attached component,
  // not from a constructor.
  void NoteChange() { transform().NoteChange(); }
  // Sets a setting, noting the change when the value really changes (a
  // tween writing the value it already has each frame notes nothing).
  template <class T>
  void Assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    NoteChange();
  }
};

}  // namespace engine::ui
