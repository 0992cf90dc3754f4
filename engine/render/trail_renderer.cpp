/*
 * Records where an object has been in a ring of timed points and draws them as a ribbon.
 * LateUpdate drops expired points and then samples the position; AppendQuads ages the points
 * against now_, the time last stored by LateUpdate, OnEnable or Restart, and passes them to
 * AppendRibbon.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

TrailRenderer::TrailRenderer() : RenderComponent(RenderKind::Trail), ring_(kMaxPoints) {
  // One more than the ring holds, for the object's current position that AppendQuads may put in
  // front.
  scratch_.reserve(kMaxPoints + 1);
  WantsUpdates(kLateUpdate);
}

void TrailRenderer::OnEnable() {
  RenderComponent::OnEnable();
  now_ = runtime().time().time;
}

void TrailRenderer::Restart() {
  head_ = count_ = 0;
  now_ = runtime().time().time;
  if (!emitting_) return;
  sampledVersion_ = transform().hierarchyVersion();
  ring_[0] = {transform().position(), now_};
  count_ = 1;
}

void TrailRenderer::LateUpdate() {
  now_ = runtime().time().time;
  // Points are stored in order of birth, so the loop can stop at the first one still young enough.
  while (count_ > 0 && now_ - At(0).born > static_cast<double>(time_)) {
    head_ = (head_ + 1) % kMaxPoints;
    --count_;
  }
  if (!emitting_) return;
  // A resting object (most cubes on a board) adds nothing: its last point is
  // where it still stands.
  const std::uint64_t version = transform().hierarchyVersion();
  // An empty trail samples even at rest, so it has a starting point; a minimum distance of zero
  // adds a point on every update.
  if (count_ > 0 && version == sampledVersion_ && minVertexDistance_ > 0.0f) return;
  sampledVersion_ = version;
  const glm::vec3 p = transform().position();
  if (count_ > 0) {
    const glm::vec3 last = At(count_ - 1).position;
    if (glm::distance(last, p) < minVertexDistance_) return;
  }
  if (count_ == kMaxPoints) {  // full: the oldest point makes room
    head_ = (head_ + 1) % kMaxPoints;
    --count_;
  }
  // The slot after the newest point, wrapping round: head_ 250 and count_ 10 give index 4.
  ring_[(head_ + count_) % kMaxPoints] = {p, now_};
  ++count_;
}

void TrailRenderer::AppendQuads(const ViewInfo& view, std::vector<WorldVertex>& out) const {
  if (count_ == 0) return;
  scratch_.clear();
  const float life = time_ > 1e-6f ? time_ : 1e-6f;
  auto add = [&](glm::vec3 pos, double born) {
    // With a life of 0.5 s, a point born 0.25 s ago gets t = 0.5, halfway between the start and
    // end values.
    float t = static_cast<float>((now_ - born) / life);  // 0 at the object, 1 when it vanishes
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    scratch_.push_back({pos, startWidth_ + (endWidth_ - startWidth_) * t, startColor_ + (endColor_ - startColor_) * t});
  };
  // Newest first so the strip starts at the object.
  const glm::vec3 head = transform().position();
  // Joins the strip to the object between samples; the count check above makes At(count_ - 1)
  // valid.
  if (emitting_ && glm::distance(head, At(count_ - 1).position) > 1e-4f) add(head, now_);
  for (std::size_t i = count_; i-- > 0;) add(At(i).position, At(i).born);
  AppendRibbon(scratch_.data(), scratch_.size(), view, out);
}

}  // namespace engine
