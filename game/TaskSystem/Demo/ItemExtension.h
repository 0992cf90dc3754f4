#pragma once
// Bringing a tool out and putting it away: the character slows while a tool
// is out, the tool shows at the collector's tool scale (hidden at 0) and its
// swing plays on its own animation layer from the start.
#include <string_view>

namespace engine {
class GameObject;
}

namespace TaskSystem::Demo {

class Collector;

class ItemExtension {
 public:
  static void SetAsActive(Collector& collector, engine::GameObject* item, std::string_view animName, int itemLayer);
  static void Deactivate(Collector& collector, engine::GameObject* item);
};

}  // namespace TaskSystem::Demo
