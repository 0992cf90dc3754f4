#pragma once
// The truck's animator: "Idle" until its trigger "start", then "Start" (the
// engine shakes the truck for the 3 s it waits before driving off), then
// "Drive" (wheels rolling, the body bouncing) until it is put back with
// Play("Idle"). The parts it animates: "Bed", "Cabin", "Wheel0".."Wheel3".

#include <memory>

#include "engine/animation/animator_controller.h"

namespace Brenvo::Scenes {

std::shared_ptr<const engine::AnimatorController> TruckAnimation();

}  // namespace Brenvo::Scenes
