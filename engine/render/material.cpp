/*
 * Looks colours up by name: two names map to fields of their own, the others to a list searched in
 * order.
 */
#include "engine/render/material.h"

namespace engine {

void Material::SetColor(std::string_view name, const glm::vec4& c) {
  if (name == "_Color") {
    color_ = c;
    return;
  }
  if (name == "_EmissionColor") {
    // Emission has no alpha, so c.a is dropped and GetColor reports 1.
    emission_ = glm::vec3(c);
    return;
  }
  for (NamedColor& nc : colors_)
    if (nc.name == name) {
      nc.value = c;
      return;
    }
  // Copies the name, since the caller's view may not outlive the call.
  colors_.push_back({std::string(name), c});
}

glm::vec4 Material::GetColor(std::string_view name) const {
  if (name == "_Color") return color_;
  if (name == "_EmissionColor") return glm::vec4(emission_, 1.0f);
  for (const NamedColor& nc : colors_)
    if (nc.name == name) return nc.value;
  return {0, 0, 0, 1};
}

bool Material::HasColor(std::string_view name) const {
  if (name == "_Color" || name == "_EmissionColor") return true;
  for (const NamedColor& nc : colors_)
    if (nc.name == name) return true;
  return false;
}

}  // namespace engine
