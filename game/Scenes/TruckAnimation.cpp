/*
 * Builds the truck's clips and the state machine that plays them. Both clips place parts by
 * absolute local positions, so they start from the rest positions below, which must match the
 * truck as built.
 */
#include "Scenes/TruckAnimation.h"

#include <string>
#include <vector>

namespace Brenvo::Scenes {
namespace {

using engine::AnimationClip;
using engine::Keyframe;
using engine::KeyInterpolation;

// Where the truck's parts rest (see BuildPyramid).
constexpr glm::vec3 kBed{0, 0.6f, 0.8f};
constexpr glm::vec3 kCabin{0, 0.9f, -1.3f};
// Also the length of the Start clip, so the shaking ends as the truck sets off.
constexpr float kWait = 3.0f;  // Truck::StartGo's delay before it moves

std::shared_ptr<AnimationClip> StartClip() {
  auto c = std::make_shared<AnimationClip>("Start", kWait, false);
  // The engine turns over: a quick shiver of the cabin that settles into a hum.
  std::vector<Keyframe> cabin, bed;
  for (int i = 0; i <= 30; ++i) {
    const float t = kWait * static_cast<float>(i) / 30.0f;
    // Keys come every 0.1 s with alternating sign: key 1 is -0.05, key 2 is +0.05, key 6 is +0.02.
    // The first and last are 0, so the clip begins and ends at rest.
    const float amp = (i % 2 == 0 ? 1.0f : -1.0f) * (i < 6 ? 0.05f : 0.02f) * (i == 0 || i == 30 ? 0.0f : 1.0f);
    cabin.push_back({t, kCabin + glm::vec3(0, amp, 0)});
    bed.push_back({t, kBed + glm::vec3(0, -amp * 0.5f, 0)});
  }
  c->Position("Cabin", std::move(cabin)).Position("Bed", std::move(bed));
  return c;
}

// Each wheel key adds 120 degrees; steps under half a turn leave no doubt about the direction, and
// linear keys keep the speed even across the loop.
std::shared_ptr<AnimationClip> DriveClip() {
  auto c = std::make_shared<AnimationClip>("Drive", 0.5f, true);
  // Rolling towards -z: the tops of the wheels turn back, a full turn per loop.
  for (int i = 0; i < 4; ++i)
    c->Rotation("Wheel" + std::to_string(i),
                {{0, {0, 0, 90}}, {0.5f / 3, {-120, 0, 90}}, {1.0f / 3, {-240, 0, 90}}, {0.5f, {-360, 0, 90}}},
                KeyInterpolation::Linear);
  c->Position("Cabin", {{0, kCabin}, {0.25f, kCabin + glm::vec3(0, 0.06f, 0)}, {0.5f, kCabin}})
      .Position("Bed", {{0, kBed}, {0.125f, kBed + glm::vec3(0, 0.04f, 0)}, {0.375f, kBed}, {0.5f, kBed}})
      .Rotation("Cabin", {{0, {0, 0, 0}}, {0.25f, {-2, 0, 0}}, {0.5f, {0, 0, 0}}});
  return c;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> TruckAnimation() {
  // Built on the first call and then shared by all callers, as const so that none can change it
  // for the others.
  static const std::shared_ptr<const engine::AnimatorController> shared = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->parameters.push_back({"start", engine::AnimatorParameterKind::Trigger, 0});
    engine::AnimatorLayer base;
    base.name = "Base";
    base.states.push_back({"Idle", nullptr, {}, {}, 1});
    base.states.push_back({"Start", StartClip(), {}, {}, 1});
    base.states.push_back({"Drive", DriveClip(), {}, {}, 1});
    base.transitions.push_back({"Idle", "Start", "start", -1, 0});
    // No trigger is named: Start plays to its end before Drive follows.
    base.transitions.push_back({"Start", "Drive", {}, 1.0f, 0.2f});
    c->layers.push_back(std::move(base));
    return c;
  }();
  return shared;
}

}  // namespace Brenvo::Scenes
