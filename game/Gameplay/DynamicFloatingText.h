#pragma once
// A pooled 3D caption that pops, rises, fades and returns itself to the pool
// (the "3x" of a merge streak).
#include <string_view>

#include <glm/glm.hpp>

#include "Interfaces/GameplayLinks.h"
#include "engine/core/component.h"

namespace engine {
class TextLabel;
}

class DynamicFloatingText : public engine::Component, public Brenvo::Interfaces::ILinked {
 public:
  void Link(const Brenvo::Interfaces::GameplayLinks& links) override { links_ = links; }
  void Awake() override;
  void Set(std::string_view text, const glm::vec4& color, const glm::vec3& position);

 private:
  engine::TextLabel* label_ = nullptr;
  Brenvo::Interfaces::GameplayLinks links_;
};
