#pragma once
// Shows or hides every direct child of a transform, in index order.
namespace engine {
class Transform;
}

namespace TaskSystem::Demo {

class TransformChildExtensions {
 public:
  static void CloseChilds(engine::Transform& transform);
  static void OpenChilds(engine::Transform& transform);
};

}  // namespace TaskSystem::Demo
