#pragma once
// The point on the character that resources fly into.
#include "engine/core/component.h"

namespace TaskSystem::Demo {

class Inventory : public engine::Component {
 public:
  // The scene's inventory point; null when there is none.
  static thread_local Inventory* Instance;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace TaskSystem::Demo
