#pragma once
// A clip: keyframes of local position, rotation and scale on named parts of a
// model, and named events at clip times. Clips are built in code once, when a
// model is made, and shared read-only by every animator that plays them.
//
// A part is named as a path below the animator's object: "Arm_R" is the first
// descendant of that name (depth first), "Body/Arm_R/Hand" then walks down
// direct children by name. Rotation keys are Euler degrees in Transform's
// convention (Z, then X, then Y); they are turned into quaternions once and
// interpolated along the shorter arc, so neighbouring keys must lie less than
// 180 degrees apart.
//
// Before its first key a track holds the first value, after its last key the
// last value. A looping clip should end on the values it starts with.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

enum class AnimProperty : std::uint8_t { Position, Rotation, Scale };

// Between two keys: a straight line, or the smooth-step curve (eases in and
// out of every key, so a swing slows at its ends without extra keys).
enum class KeyInterpolation : std::uint8_t { Linear, Smooth };

struct Keyframe {
  float time = 0;         // seconds from the clip's start
  glm::vec3 value{0.0f};  // position, scale, or Euler degrees for rotations
};

struct AnimationTrack {
  std::string part;
  AnimProperty property = AnimProperty::Position;
  KeyInterpolation interpolation = KeyInterpolation::Smooth;
  std::vector<float> times;         // ascending
  std::vector<glm::vec3> vectors;   // position and scale keys
  std::vector<glm::quat> rotations; // rotation keys

  glm::vec3 SampleVector(float time) const;
  glm::quat SampleRotation(float time) const;
};

struct AnimationEventDef {
  float time = 0;  // seconds from the clip's start, within [0, length]
  std::string name;
};

class AnimationClip {
 public:
  // length > 0 seconds. A looping clip starts again after `length`; a one-shot
  // clip holds its last pose.
  AnimationClip(std::string name, float length, bool loop);

  // Keys in ascending time (unsorted keys are sorted). Returns *this to chain.
  AnimationClip& Position(std::string part, std::vector<Keyframe> keys,
                          KeyInterpolation interpolation = KeyInterpolation::Smooth);
  AnimationClip& Rotation(std::string part, std::vector<Keyframe> keys,
                          KeyInterpolation interpolation = KeyInterpolation::Smooth);
  AnimationClip& Scale(std::string part, std::vector<Keyframe> keys,
                       KeyInterpolation interpolation = KeyInterpolation::Smooth);
  // Raised once per pass of the clip when its time reaches `time` (see Animator).
  AnimationClip& Event(float time, std::string name);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  const std::vector<AnimationTrack>& tracks() const { return tracks_; }
  const std::vector<AnimationEventDef>& events() const { return events_; }

 private:
  AnimationClip& Add(std::string part, AnimProperty property, std::vector<Keyframe> keys,
                     KeyInterpolation interpolation);

  std::string name_;
  float length_;
  bool loop_;
  std::vector<AnimationTrack> tracks_;
  std::vector<AnimationEventDef> events_;  // ascending time
};

}  // namespace engine
