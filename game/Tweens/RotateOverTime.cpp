/*
 * Turns its object each frame by axis, speed and frame time: at the default speed, 1.6 degrees in
 * a 0.016 s frame.
 */
#include "Tweens/RotateOverTime.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

RotateOverTime::RotateOverTime() { WantsUpdates(engine::kUpdate); }

void RotateOverTime::Update() { transform().Rotate(rotationAxis * rotationSpeed * runtime().time().deltaTime); }
