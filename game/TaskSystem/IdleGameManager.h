#pragma once
// The island's scene-wide links: the camera that its world-space canvases
// use. Place it before anything that reads `instance` at creation.
#include "engine/core/component.h"

namespace engine {
class Camera;
}

class IdleGameManager : public engine::Component {
 public:
  ~IdleGameManager() override;

  // The running island's manager; null when there is none.
  static IdleGameManager* instance();

  engine::Camera* cam = nullptr;  // the island's camera

  void Awake() override;
};
