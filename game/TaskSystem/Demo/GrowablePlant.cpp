#include "TaskSystem/Demo/GrowablePlant.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace TaskSystem::Demo {
namespace {

// Grows its object's local scale from where it is to `target`, along the
// same accelerating approach as the island's scale tweener, then removes
// itself.
class PumpkinGrowth : public engine::Component {
 public:
  PumpkinGrowth() { WantsUpdates(engine::kUpdate); }
  glm::vec3 target{1.0f};
  float duration = 0.2f;
  void Update() override {
    elapsed_ = std::min(elapsed_ + runtime().time().deltaTime, duration);
    const glm::vec3 current = transform().localScale();
    transform().SetLocalScale(current + (target - current) * std::clamp(elapsed_ / duration, 0.0f, 1.0f));
    if (elapsed_ >= duration) runtime().Destroy(this);
  }

 private:
  float elapsed_ = 0;
};

}  // namespace

void GrowablePlant::OnEnable() {
  waitLeft_ = runtime().random().Range(minDelay, maxDelay);
  waiting_ = true;
}

void GrowablePlant::Update() {
  if (!waiting_) return;
  waitLeft_ -= runtime().time().deltaTime;
  if (waitLeft_ > 0) return;
  waiting_ = false;
  Grow();
}

void GrowablePlant::Grow() {
  engine::Runtime& rt = runtime();
  const glm::vec3 at = transform().position();
  engine::Transform* parent = transform().parent();
  if (poofEffect) {
    if (engine::GameObject* poof = poofEffect(rt, parent ? &parent->gameObject() : nullptr)) {
      poof->transform().SetPositionAndRotation(at, glm::quat(1, 0, 0, 0));
      // Off and on again, so its effects start over.
      poof->SetActive(false);
      poof->SetActive(true);
    }
  }
  if (pumpkingPrefab) {
    if (engine::GameObject* made = pumpkingPrefab(rt, parent ? &parent->gameObject() : nullptr)) {
      made->transform().SetPosition(at);
      made->transform().SetLocalScale(glm::vec3(0.0f));
      auto* growth = made->AddComponent<PumpkinGrowth>();
      growth->target = glm::vec3(initialScale);
      growth->duration = growTime;
      if (setDropRadius) setDropRadius(*made, dropRadius);
      pumpkin_ = made;
    }
  }
  gameObject().SetActive(false);
}

}  // namespace TaskSystem::Demo
