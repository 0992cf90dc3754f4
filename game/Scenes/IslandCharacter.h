#pragma once
// The island's character: a procedural model with its rig, its two tools and
// the animator that plays its clips.
//
// Built standing on its root's origin (feet at y = 0), about 2 units tall,
// facing +z. The root carries nothing but the model and the Animator; the
// control, physics body and collector go on it where the scene places it.
//
// Animator layers and states:
//   0 "Base"    "Locomotion" (default): "Idle" and "Run" blended by the float
//               "MovementSpeed" (0 idle, 1 full run); "Idle" and "Run" can also
//               be played on their own.
//   1 "Axe"     "Empty" (default), "AxeMovement": the axe swing, looping.
//   2 "Pickaxe" "Empty" (default), "Pickaxe": the pickaxe swing, looping.
// Layers 1 and 2 start at weight 0 and override the arms and the upper body
// by their weight; the swings are made to read at the weight 0.6 the
// collector gives them. Each swing raises the event "ToolHit" once per pass at its
// moment of impact.
//
// The tools hang from the right hand's grip and start hidden at scale 0. Each tool's
// model sits under it at 1 / kToolShownScale, so setting the tool's scale to
// kToolShownScale on every axis shows it at its modelled size.

#include "engine/core/game_object.h"

namespace engine {
class Animator;
class Runtime;
class Transform;
}  // namespace engine

namespace Brenvo::Scenes {

struct IslandCharacter {
  static constexpr int kBaseLayer = 0;
  static constexpr int kAxeLayer = 1;
  static constexpr int kPickaxeLayer = 2;
  static constexpr float kToolShownScale = 0.003f;
  static constexpr const char* kToolHitEvent = "ToolHit";

  engine::GameObject* root = nullptr;
  engine::Animator* animator = nullptr;
  engine::GameObject* axe = nullptr;
  engine::GameObject* pickaxe = nullptr;
  // Where a swing lands: a point held in the right hand at the tool's head
  // (for OnToolHit's handPos). The tools hang from its parent, the grip.
  engine::Transform* hand = nullptr;
};

// Builds the character under `parent` (nullptr: a root object).
IslandCharacter BuildIslandCharacter(engine::Runtime& runtime, engine::GameObject* parent);

}  // namespace Brenvo::Scenes
