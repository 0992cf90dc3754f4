#pragma once
// The volume beyond the board's edge: a cube falling in ends the run.
#include <glm/glm.hpp>

#include "Data/TemplateId.h"
#include "Interfaces/GameplayLinks.h"
#include "engine/core/component.h"

namespace Brenvo::Gameplay {

class FailTrigger : public engine::Component, public Interfaces::ILinked {
 public:
  static constexpr int kFallEffectId = Data::TemplateId::FallSplash;
  void Link(const Interfaces::GameplayLinks& links) override { links_ = links; }
  void OnTriggerEnter(const engine::Collision& collision) override;

  // The last fall that ended a run (falls of cubes left lying after a run
  // ended are not counted), for tools that tell falls apart: where it
  // entered the volume (x and z show which edge it left by), when (game
  // time), and whether the hands had pushed the board in the seconds before
  // (or the wall behind the shooter is still down after a push).
  struct Fall {
    glm::vec3 position{0.0f};
    double time = 0;
    bool afterPush = false;
  };
  int falls = 0;
  Fall lastFall;
  // A push moves the board for 2.5 s; cubes it tipped over take a moment
  // longer to reach the volume.
  static constexpr double kPushAftermath = 5.0;

 private:
  Interfaces::GameplayLinks links_;
};

}  // namespace Brenvo::Gameplay
