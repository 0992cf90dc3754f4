#pragma once
// What an animator plays: its parameters and its layers of states, with the
// transitions between states. Built in code once per kind of model and shared
// read-only (std::shared_ptr<const AnimatorController>) by its animators,
// which resolve every name once when they are given it.
//
// Layers are evaluated in order. Layer 0 is the base and always counts in
// full; each later layer overrides the parts its current state animates,
// blended over what the layers below made by the layer's weight (0 leaves them
// as they are, 1 replaces them). Parts no state of a layer animates are left
// to the layers below.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

enum class AnimatorParameterKind { Float, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterKind kind = AnimatorParameterKind::Float;
  float defaultValue = 0;  // floats only
};

// One clip of a 1D blend: it counts in full where the parameter equals its
// threshold and fades towards its neighbours' thresholds.
struct BlendChild {
  std::shared_ptr<const AnimationClip> clip;
  float threshold = 0;
};

// A state plays one clip, or blends clips by a float parameter (`blend`
// non-empty, thresholds ascending; below the first or above the last the end
// clip counts alone). A state with neither animates nothing: an empty upper
// layer state leaves the layers below visible whatever the weight.
// The clips of a blend share one normalised time, so their feet stay in step.
struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  std::string blendParameter;
  std::vector<BlendChild> blend;
  float speed = 1;  // multiplies the animator's time
};

// Leaves `from` (empty: any other state of the layer) for `to`. It fires when
// its trigger is set (empty: no trigger needed), once `from` has reached
// `exitTime` (normalised: 1 is the end of the first pass; < 0: at any time).
// A transition needs a trigger or an exit time. It consumes its trigger and
// cross-fades over `duration` seconds; `to` starts from its beginning.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::string trigger;
  float exitTime = -1;
  float duration = 0;
};

struct AnimatorLayer {
  std::string name;
  float weight = 1;          // initial weight; ignored for layer 0
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;  // checked in order, first match wins
};

struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;
};

}  // namespace engine
