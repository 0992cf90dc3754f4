/*
 * Builds animation clips from keyframes and samples their tracks at a given time. Keys are sorted
 * by time as a track is added, with rotations converted from Euler angles to quaternions, because
 * sampling finds its place by binary search. Both samplers share that search and then blend the
 * two neighbouring keys. The building calls return the clip itself, so they can be chained.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cassert>

#include "engine/core/transform.h"

namespace engine {
namespace {

// The key before `time` and how far towards the next one it lies, eased.
struct Span {
  std::size_t index = 0;
  float t = 0;
};

// Times must ascend. Outside the keys the end key holds, with no extrapolation. For times {0, 1,
// 3} and time 1.5, the first later key is index 2, so the index is 1 and t is 0.5 / 2 = 0.25,
// which Smooth eases to about 0.156.
Span Locate(const std::vector<float>& times, float time, KeyInterpolation interpolation) {
  if (times.size() < 2 || time <= times.front()) return {0, 0};
  if (time >= times.back()) return {times.size() - 1, 0};
  const auto it = std::upper_bound(times.begin(), times.end(), time);
  const std::size_t i = static_cast<std::size_t>(it - times.begin()) - 1;
  const float span = times[i + 1] - times[i];
  float t = span > 0 ? (time - times[i]) / span : 1.0f;
  if (interpolation == KeyInterpolation::Smooth) t = t * t * (3.0f - 2.0f * t);
  return {i, t};
}

}  // namespace

glm::vec3 AnimationTrack::SampleVector(float time) const {
  const Span s = Locate(times, time, interpolation);
  // On the last key there is no next one to blend with. The track needs at least one key, and a
  // rotation track leaves this vector empty.
  if (s.index + 1 >= vectors.size()) return vectors[s.index];
  return glm::mix(vectors[s.index], vectors[s.index + 1], s.t);
}

glm::quat AnimationTrack::SampleRotation(float time) const {
  const Span s = Locate(times, time, interpolation);
  if (s.index + 1 >= rotations.size()) return rotations[s.index];
  return glm::slerp(rotations[s.index], rotations[s.index + 1], s.t);
}

// With asserts compiled out, a zero or negative length becomes 0.001.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length > 0 ? length : 1e-3f), loop_(loop) {
  assert(length > 0 && "a clip needs a positive length");
}

AnimationClip& AnimationClip::Position(std::string part, std::vector<Keyframe> keys,
                                       KeyInterpolation interpolation) {
  return Add(std::move(part), AnimProperty::Position, std::move(keys), interpolation);
}

AnimationClip& AnimationClip::Rotation(std::string part, std::vector<Keyframe> keys,
                                       KeyInterpolation interpolation) {
  return Add(std::move(part), AnimProperty::Rotation, std::move(keys), interpolation);
}

AnimationClip& AnimationClip::Scale(std::string part, std::vector<Keyframe> keys,
                                    KeyInterpolation interpolation) {
  return Add(std::move(part), AnimProperty::Scale, std::move(keys), interpolation);
}

AnimationClip& AnimationClip::Add(std::string part, AnimProperty property, std::vector<Keyframe> keys,
                                  KeyInterpolation interpolation) {
  assert(keys.size() > 0 && "a track needs at least one key");
  if (keys.size() == 0) return *this;
  std::vector<Keyframe> sorted = std::move(keys);
  // The sort is stable, so keys sharing a time keep their given order, and two such keys between
  // the ends make a jump.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  AnimationTrack track;
  track.part = std::move(part);
  track.property = property;
  track.interpolation = interpolation;
  for (const Keyframe& k : sorted) {
    track.times.push_back(k.time);
    if (property == AnimProperty::Rotation) {
      glm::quat q = Transform::EulerToQuat(k.value);
      // Keep neighbours in one hemisphere so slerp takes the arc the keys mean.
      if (!track.rotations.empty() && glm::dot(track.rotations.back(), q) < 0) q = -q;
      track.rotations.push_back(q);
    } else {
      track.vectors.push_back(k.value);
    }
  }
  tracks_.push_back(std::move(track));
  return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string name) {
  // A time past the end is pulled back: 2.5 in a clip of length 2 is stored as 2.
  const float t = std::clamp(time, 0.0f, length_);
  // Inserting after equal times keeps events sorted, with simultaneous ones in the order they were
  // added.
  const auto at = std::upper_bound(events_.begin(), events_.end(), t,
                                   [](float v, const AnimationEventDef& e) { return v < e.time; });
  events_.insert(at, AnimationEventDef{t, std::move(name)});
  return *this;
}

}  // namespace engine
