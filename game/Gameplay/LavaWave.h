#pragma once
// Keeps the lava surface moving on its own: two blend-shape weights that
// swing back and forth for ever, set on the surface every frame.
#include "engine/core/component.h"

namespace engine {
class MeshRenderer;
}

class LavaWave : public engine::Component {
 public:
  LavaWave();

  engine::MeshRenderer* mr = nullptr;  // the surface; blend shapes 0 and 1
  float _wave1 = 0;
  float _wave2 = 0;
  float wave1Duration = 2.6f;  // seconds of one swing
  float wave2Duration = 1.3f;
  float max = 100;  // the first weight's far end

  void Start() override;
  void Update() override;
};
