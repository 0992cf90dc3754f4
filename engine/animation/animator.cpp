/*
 * Turns a shared controller of layers, states and clips into index tables for one model, then
 * steps those tables each frame and writes the blended pose to the model's transforms.
 * SetController resolves names once: AddClip gives each animated part and property one channel,
 * and states, transitions and clips then refer to each other by vector index. Evaluate runs
 * AdvanceLayer on the layers, which moves time and queues events, then WritePose, then the
 * handler. Play, CrossFade and the transitions all change state through Enter, which only edits
 * the layer's record, so the parts move at the next WritePose. floats_ and triggers_ run parallel
 * to the controller's parameters, so one id indexes all three.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// Room for the events of a few layers over one frame; a longer stall may grow it once.
constexpr std::size_t kPendingReserve = 64;
// However long a frame, one event is raised at most this many times in it.
constexpr int kMaxPassesPerFrame = 256;

// Depth-first search in child order: a child is compared before its own subtree, and that subtree
// before the next sibling. `from` itself is not compared.
Transform* FindDescendant(Transform& from, std::string_view name) {
  for (Transform* c : from.children()) {
    if (c->gameObject().name() == name) return c;
    if (Transform* t = FindDescendant(*c, name)) return t;
  }
  return nullptr;
}

Transform* FindChild(Transform& from, std::string_view name) {
  for (Transform* c : from.children())
    if (c->gameObject().name() == name) return c;
  return nullptr;
}

// "A/B/C": A anywhere below `root`, then B and C as direct children.
Transform* ResolvePart(Transform& root, std::string_view path) {
  // There is no backtracking. If the first "A" found has no child "B", then "A/B" fails, even when
  // another "A" further on has one.
  Transform* at = nullptr;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string_view segment = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
    // `at` is null only for the first segment, so that one searches the whole subtree and the
    // later ones only direct children.
    at = at ? FindChild(*at, segment) : FindDescendant(root, segment);
    if (!at || slash == std::string_view::npos) return at;
    start = slash + 1;
  }
  return at;
}

// Maps passes to seconds in the clip. With a length of 2 s, a looping clip at 2.25 passes samples
// 0.5 s, while a one-shot clip stays at 2 s. The whole passes are taken off in double, before the
// cast to float, so a long-running loop keeps its precision.
float ClipTime(const AnimationClip& clip, double normalizedTime) {
  double n = normalizedTime;
  if (clip.loop()) {
    n -= std::floor(n);
  } else {
    n = std::clamp(n, 0.0, 1.0);
  }
  return static_cast<float>(n) * clip.length();
}

// glm::slerp follows the shorter arc, so q and -q, which are the same rotation, blend alike.
glm::quat Blend(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }
glm::vec3 Blend(const glm::vec3& a, const glm::vec3& b, float t) { return glm::mix(a, b, t); }

}  // namespace

Animator::Animator() { WantsUpdates(kLateUpdate); }
Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  assert(!dispatching_ && "an event handler must not replace the controller it is called from");
  controller_ = std::move(controller);
  // All that is bound to the previous controller is dropped, as its indices and pointers mean
  // nothing in the new one. handler_ and speed_ are kept.
  clipRefs_.clear();
  clips_.clear();
  channels_.clear();
  layers_.clear();
  floats_.clear();
  triggers_.clear();
  pending_.clear();
  pending_.reserve(kPendingReserve);
  // With no controller the tables stay empty: ids resolve to -1, layer queries return their
  // defaults and the parts keep the pose they have.
  if (!controller_) return;

  for (const AnimatorParameter& p : controller_->parameters) {
    // Both vectors get a slot for each parameter, whatever its kind, so an id needs no
    // translation. The slot of the other kind stays 0.
    floats_.push_back(p.kind == AnimatorParameterKind::Float ? p.defaultValue : 0.0f);
    triggers_.push_back(0);
  }
  for (const AnimatorLayer& def : controller_->layers) {
    LayerRuntime layer;
    layer.weight = std::clamp(def.weight, 0.0f, 1.0f);
    for (const AnimatorState& s : def.states) {
      BoundState state;
      // Points into the controller, which controller_ keeps alive for as long as these tables
      // exist.
      state.def = &s;
      // AddClip returns an index, not a pointer, because clips_ can reallocate while later states
      // are bound.
      if (s.clip) state.clip = AddClip(s.clip);
      if (!s.blend.empty()) {
        state.parameter = ParameterId(s.blendParameter);
        if (state.parameter < 0 || controller_->parameters[static_cast<std::size_t>(state.parameter)].kind !=
                                       AnimatorParameterKind::Float)
          Log::Warning("Animator on '{}': state '{}' blends by '{}', which is no float parameter",
                       gameObject().name(), s.name, s.blendParameter);
        for (const BlendChild& child : s.blend)
          if (child.clip) state.blend.push_back({AddClip(child.clip), child.threshold});
        // Mix searches neighbouring pairs and needs ascending thresholds. The stable sort keeps
        // children with equal thresholds in the order they were defined.
        std::stable_sort(state.blend.begin(), state.blend.end(),
                         [](const BoundChild& a, const BoundChild& b) { return a.threshold < b.threshold; });
      }
      layer.states.push_back(std::move(state));
    }
    for (const AnimatorTransition& t : def.transitions) {
      BoundTransition bound;
      bound.from = t.from.empty() ? -1 : StateIndex(layer, t.from);
      bound.to = StateIndex(layer, t.to);
      bound.trigger = t.trigger.empty() ? -1 : ParameterId(t.trigger);
      bound.exitTime = t.exitTime;
      bound.duration = std::max(0.0f, t.duration);
      const bool fromOk = t.from.empty() || bound.from >= 0;
      const bool triggerOk = t.trigger.empty() ||
                             (bound.trigger >= 0 && controller_->parameters[static_cast<std::size_t>(bound.trigger)].kind ==
                                                        AnimatorParameterKind::Trigger);
      // A transition needs a trigger or an exit time. With neither, its exit time is negative and
      // the check in AdvanceLayer would pass at once, whatever the layer's time.
      if (!fromOk || bound.to < 0 || !triggerOk || (bound.trigger < 0 && bound.exitTime < 0)) {
        Log::Warning("Animator on '{}': transition '{}' -> '{}' of layer '{}' is not valid and is left out",
                     gameObject().name(), t.from, t.to, def.name);
        continue;
      }
      layer.transitions.push_back(bound);
    }
    const int first = def.defaultState.empty() ? 0 : StateIndex(layer, def.defaultState);
    if (first < 0)
      Log::Warning("Animator on '{}': layer '{}' has no state '{}'", gameObject().name(), def.name, def.defaultState);
    layers_.push_back(std::move(layer));
    // An unknown default state falls back to the first one. A layer with no states keeps state -1,
    // and advancing and posing both skip it.
    if (!layers_.back().states.empty()) Enter(layers_.back(), std::max(first, 0), 0.0, 0.0f);
  }
  // Every clip now knows its track for every channel, also for channels that
  // later clips added.
  for (BoundClip& bound : clips_) {
    // This has to wait until channels_ has its final size, since each map is indexed by channel.
    bound.trackOfChannel.assign(channels_.size(), -1);
    const auto& tracks = bound.clip->tracks();
    for (std::size_t t = 0; t < tracks.size(); ++t) {
      Transform* part = ResolvePart(transform(), tracks[t].part);
      if (!part) continue;
      // AddClip made a channel for each part it could resolve, so the index found here is valid.
      // If two tracks of a clip drive the same part and property, the later one wins.
      bound.trackOfChannel[static_cast<std::size_t>(FindChannel(part, tracks[t].property))] = static_cast<int>(t);
    }
  }
  // Shows the start pose at once, without advancing time or raising events.
  WritePose();
}

int Animator::AddClip(const std::shared_ptr<const AnimationClip>& clip) {
  // States that share a clip share one entry, compared by address and not by name.
  for (std::size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].clip == clip.get()) return static_cast<int>(i);
  // Keeps the clip alive for the raw pointer in clips_ and for the path views in channels_.
  clipRefs_.push_back(clip);
  clips_.push_back({clip.get(), {}});
  for (const AnimationTrack& track : clip->tracks()) {
    Transform* part = ResolvePart(transform(), track.part);
    if (!part) {
      Log::Warning("Animator on '{}': clip '{}' animates '{}', which is not part of the model", gameObject().name(),
                   clip->name(), track.part);
      continue;
    }
    // Clips that animate the same property of the same part share the channel, and with it the
    // rest value read the first time.
    if (FindChannel(part, track.property) >= 0) continue;
    Channel c;
    c.part = &part->gameObject();
    c.path = track.part;
    c.property = track.property;
    // WritePose first runs after all clips are added, so the rest values are read before this
    // controller has moved a part.
    c.restVector = track.property == AnimProperty::Scale ? part->localScale() : part->localPosition();
    c.restRotation = part->localRotation();
    c.restRotationStored = glm::normalize(c.restRotation);
    channels_.push_back(c);
  }
  return static_cast<int>(clips_.size() - 1);
}

int Animator::FindChannel(const Transform* part, AnimProperty property) const {
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    const GameObject* go = channels_[i].part.Get();
    if (go && &go->transform() == part && channels_[i].property == property) return static_cast<int>(i);
  }
  return -1;
}

// Returns the channel's transform, or null when the part is gone. A dead handle leads to one new
// search by path: a part found there is bound again and keeps its old rest values, while a failed
// search sets `gone`, so the tree is not searched again each frame.
Transform* Animator::PartOf(Channel& channel) {
  if (GameObject* go = channel.part.Get()) return &go->transform();
  if (channel.gone) return nullptr;
  Transform* again = ResolvePart(transform(), channel.path);
  if (!again || again->gameObject().IsBeingDestroyed()) {
    channel.gone = true;
    return nullptr;
  }
  channel.part = &again->gameObject();
  return again;
}

// Names are compared in definition order, so the first of two states with the same name is the one
// found.
int Animator::StateIndex(const LayerRuntime& layer, std::string_view name) const {
  for (std::size_t i = 0; i < layer.states.size(); ++i)
    if (layer.states[i].def->name == name) return static_cast<int>(i);
  return -1;
}

void Animator::SetEventHandler(std::function<void(const AnimationEvent&)> handler) { handler_ = std::move(handler); }

void Animator::Enter(LayerRuntime& layer, int state, double normalizedTime, float fade) {
  // The outgoing state keeps its own clock in fadeFromTime, so a state can also fade into itself
  // from a different time. With no fade time, or no state yet, the switch is immediate and ends a
  // running fade.
  if (fade > 0 && layer.state >= 0) {
    layer.fadeFrom = layer.state;
    layer.fadeFromTime = layer.time;
    layer.fadeElapsed = 0;
    layer.fadeDuration = fade;
  } else {
    layer.fadeFrom = -1;
  }
  layer.state = state;
  layer.time = normalizedTime;
  // Makes the next event collection include the start time itself. Without it an event at time 0
  // would be missed, since spans normally exclude their lower end.
  layer.fresh = true;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (layer < 0 || layer >= layerCount()) {
    Log::Warning("Animator on '{}': no layer {} to play '{}' on", gameObject().name(), layer, state);
    return;
  }
  LayerRuntime& l = layers_[static_cast<std::size_t>(layer)];
  const int index = StateIndex(l, state);
  if (index < 0) {
    Log::Warning("Animator on '{}': layer {} has no state '{}'", gameObject().name(), layer, state);
    return;
  }
  Enter(l, index, normalizedTime, 0.0f);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
  // Play repeats the failed check and logs it, so both calls report a bad layer or state in the
  // same words.
  if (layer < 0 || layer >= layerCount()) return Play(state, layer, 0);
  LayerRuntime& l = layers_[static_cast<std::size_t>(layer)];
  const int index = StateIndex(l, state);
  if (index < 0) return Play(state, layer, 0);  // says what is missing
  Enter(l, index, 0.0, std::max(0.0f, seconds));
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer >= 0 && layer < layerCount()) layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[static_cast<std::size_t>(layer)].weight : 0.0f;
}

int Animator::ParameterId(std::string_view name) const {
  if (!controller_) return -1;
  const auto& params = controller_->parameters;
  for (std::size_t i = 0; i < params.size(); ++i)
    if (params[i].name == name) return static_cast<int>(i);
  return -1;
}

void Animator::SetFloat(int id, float value) {
  // The range check also covers a missing controller: floats_ is empty then, so controller_ is not
  // dereferenced below.
  if (id < 0 || id >= static_cast<int>(floats_.size())) return;
  if (controller_->parameters[static_cast<std::size_t>(id)].kind != AnimatorParameterKind::Float) return;
  floats_[static_cast<std::size_t>(id)] = value;
}

void Animator::SetFloat(std::string_view name, float value) { SetFloat(ParameterId(name), value); }

float Animator::GetFloat(std::string_view name) const {
  const int id = ParameterId(name);
  return id < 0 ? 0.0f : floats_[static_cast<std::size_t>(id)];
}

void Animator::SetTrigger(std::string_view name) {
  const int id = ParameterId(name);
  // ParameterId returns -1 without a controller, so a valid id implies that controller_ is set.
  if (id >= 0 && controller_->parameters[static_cast<std::size_t>(id)].kind == AnimatorParameterKind::Trigger)
    triggers_[static_cast<std::size_t>(id)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
  const int id = ParameterId(name);
  if (id >= 0) triggers_[static_cast<std::size_t>(id)] = 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const int id = ParameterId(name);
  return id >= 0 && triggers_[static_cast<std::size_t>(id)] != 0;
}

// The view points at the state's name inside the controller, so it must not be kept beyond the
// controller's life.
std::string_view Animator::CurrentState(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const LayerRuntime& l = layers_[static_cast<std::size_t>(layer)];
  return l.state < 0 ? std::string_view{} : std::string_view(l.states[static_cast<std::size_t>(l.state)].def->name);
}

float Animator::NormalizedTime(int layer) const {
  return layer >= 0 && layer < layerCount() ? static_cast<float>(layers_[static_cast<std::size_t>(layer)].time) : 0.0f;
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].fadeFrom >= 0;
}

// Picks the one or two clips a state plays. With thresholds 0, 2 and 6 and a parameter of 3, the
// pair is 2 and 6 and the upper clip's share is (3 - 2) / 4 = 0.25. Values outside the range play
// the end clip alone.
Animator::StateMix Animator::Mix(const LayerRuntime& layer, int state) const {
  const BoundState& s = layer.states[static_cast<std::size_t>(state)];
  // Children without a clip were dropped at binding, so a blend left empty uses the plain clip,
  // which may be -1 for none.
  if (s.blend.empty()) return {s.clip, -1, 0.0f};
  const float v = s.parameter >= 0 ? floats_[static_cast<std::size_t>(s.parameter)] : 0.0f;
  if (v <= s.blend.front().threshold) return {s.blend.front().clip, -1, 0.0f};
  if (v >= s.blend.back().threshold) return {s.blend.back().clip, -1, 0.0f};
  for (std::size_t i = 0; i + 1 < s.blend.size(); ++i) {
    const BoundChild& a = s.blend[i];
    const BoundChild& b = s.blend[i + 1];
    if (v < b.threshold) {
      const float span = b.threshold - a.threshold;
      return {a.clip, b.clip, span > 0 ? (v - a.threshold) / span : 1.0f};
    }
  }
  return {s.blend.back().clip, -1, 0.0f};
}

// Seconds one pass takes, mixed by the same weights as the pose. Clips of 1 s and 0.6 s with
// weightB 0.25 give 0.9 s. Both clips are sampled at the same normalised time, so their cycles
// stay in step. A state without a clip counts as 1 s long.
float Animator::StateLength(const LayerRuntime& layer, int state) const {
  const StateMix m = Mix(layer, state);
  if (m.clipA < 0) return 1.0f;
  const float a = clips_[static_cast<std::size_t>(m.clipA)].clip->length();
  if (m.clipB < 0) return a;
  return a + (clips_[static_cast<std::size_t>(m.clipB)].clip->length() - a) * m.weightB;
}

void Animator::Evaluate(float dt) {
  // A handler that evaluates again would step the pose twice in one frame.
  if (!controller_ || dispatching_) return;
  // Events queued while no handler was set are discarded here, not delivered later.
  pending_.clear();
  for (std::size_t i = 0; i < layers_.size(); ++i) AdvanceLayer(static_cast<int>(i), dt);
  WritePose();
  if (!handler_) return;
  dispatching_ = true;
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    // The entry carries the state that raised the event, so the name stays right when an earlier
    // handler call has already switched the layer. Evaluate returns early while dispatching_ is
    // set, so pending_ does not change during this loop.
    const PendingEvent p = pending_[i];
    const LayerRuntime& layer = layers_[static_cast<std::size_t>(p.layer)];
    AnimationEvent e;
    e.name = p.event->name;
    e.state = layer.states[static_cast<std::size_t>(p.state)].def->name;
    e.layer = p.layer;
    e.clipTime = p.event->time;
    handler_(e);
  }
  dispatching_ = false;
}

void Animator::AdvanceLayer(int index, float dt) {
  LayerRuntime& layer = layers_[static_cast<std::size_t>(index)];
  if (layer.state < 0) return;
  const auto matches = [&](const BoundTransition& t) {
    // A transition from any state does not re-enter its own target. Otherwise it would restart
    // that state again and again.
    return t.from < 0 ? layer.state != t.to : t.from == layer.state;
  };
  // The first match in definition order wins, and at most one triggered transition is taken per
  // call.
  for (const BoundTransition& t : layer.transitions) {
    if (t.trigger < 0 || !triggers_[static_cast<std::size_t>(t.trigger)] || !matches(t)) continue;
    // The trigger is left set while the exit time is not reached. With an exit time of 0.8, a
    // trigger set at 0.5 waits and is consumed in a later frame.
    if (t.exitTime >= 0 && layer.time < t.exitTime) continue;
    triggers_[static_cast<std::size_t>(t.trigger)] = 0;
    Enter(layer, t.to, 0.0, t.duration);
    break;
  }

  const double before = layer.time;
  const float rate = speed_ * layer.states[static_cast<std::size_t>(layer.state)].def->speed;
  // Time counts passes, not seconds: 0.1 s at rate 1 in a 2 s state adds 0.05. The length is taken
  // anew each call, because a blend parameter may have changed it.
  layer.time += static_cast<double>(dt * rate / StateLength(layer, layer.state));
  if (layer.fadeFrom >= 0) {
    const float fromRate = speed_ * layer.states[static_cast<std::size_t>(layer.fadeFrom)].def->speed;
    layer.fadeFromTime += static_cast<double>(dt * fromRate / StateLength(layer, layer.fadeFrom));
    // The fade is measured in seconds scaled by the animator's speed only. The state's own speed
    // does not shorten it.
    layer.fadeElapsed += dt * speed_;
    if (layer.fadeElapsed >= layer.fadeDuration) layer.fadeFrom = -1;
  }
  // Must come before the exit-time transitions below, since Enter would replace the state and time
  // whose events are still due.
  if (index == 0 || layer.weight > 0) CollectEvents(index, layer.state, before, layer.time, layer.fresh);
  layer.fresh = false;

  for (const BoundTransition& t : layer.transitions) {
    if (t.trigger >= 0 || !matches(t)) continue;
    // The exit time is in passes, so 1 on a looping state means after its first full pass. The new
    // state starts at 0 and first advances in the next call.
    if (layer.time >= t.exitTime) {
      Enter(layer, t.to, 0.0, t.duration);
      break;
    }
  }
}

// Queues the events in the span (from, to], or [from, to] when `inclusive`. Leaving out the lower
// end keeps an event that falls exactly on a frame boundary from being raised in both frames.
void Animator::CollectEvents(int layerIndex, int state, double from, double to, bool inclusive) {
  const StateMix m = Mix(layers_[static_cast<std::size_t>(layerIndex)], state);
  // An even split of 0.5 goes to clipA, the one with the lower threshold.
  const int clipIndex = m.clipB >= 0 && m.weightB > 0.5f ? m.clipB : m.clipA;
  if (clipIndex < 0) return;
  const AnimationClip& clip = *clips_[static_cast<std::size_t>(clipIndex)].clip;
  for (const AnimationEventDef& e : clip.events()) {
    const double at = static_cast<double>(e.time / clip.length());
    if (!clip.loop()) {
      // One-shot time keeps growing past 1, so an event once passed is not met again.
      if ((inclusive ? from <= at : from < at) && at <= to) pending_.push_back({layerIndex, state, &e});
      continue;
    }
    // Every pass k whose event time at + k lies in the frame's span.
    double k = std::ceil(from - at);
    // With an event at 0.25 and a span from 1.9 to 2.3, k starts at ceil(1.65) = 2 and 2.25 is
    // raised; 3.25 lies beyond the span. If the last frame ended exactly on 1.25, k would be 1 and
    // is moved on to 2.
    if (!inclusive && at + k <= from) k += 1;
    for (int n = 0; at + k <= to && n < kMaxPassesPerFrame; ++n, k += 1) pending_.push_back({layerIndex, state, &e});
  }
}

bool Animator::SampleState(const StateMix& m, double normalizedTime, int channel, glm::vec3& vector,
                           glm::quat& rotation) const {
  const Channel& c = channels_[static_cast<std::size_t>(channel)];
  const bool isRotation = c.property == AnimProperty::Rotation;
  // Both sides start at rest, so when just one clip of a blend has a track for this channel, it
  // blends against the rest pose. A rest of 0 and a key of 4 in clipB at weight 0.25 give 1.
  glm::vec3 v[2] = {c.restVector, c.restVector};
  glm::quat q[2] = {c.restRotation, c.restRotation};
  bool any = false;
  const int clipOf[2] = {m.clipA, m.clipB};
  for (int i = 0; i < 2; ++i) {
    if (clipOf[i] < 0) continue;
    const BoundClip& bound = clips_[static_cast<std::size_t>(clipOf[i])];
    const int track = bound.trackOfChannel[static_cast<std::size_t>(channel)];
    if (track < 0) continue;
    const AnimationTrack& t = bound.clip->tracks()[static_cast<std::size_t>(track)];
    const float time = ClipTime(*bound.clip, normalizedTime);
    if (isRotation) {
      q[i] = t.SampleRotation(time);
    } else {
      v[i] = t.SampleVector(time);
    }
    any = true;
  }
  // The outputs are left untouched here. WritePose relies on that, having filled them with the
  // pose of the layers below.
  if (!any) return false;
  if (m.clipB < 0) {
    vector = v[0];
    rotation = q[0];
  } else {
    vector = Blend(v[0], v[1], m.weightB);
    rotation = Blend(q[0], q[1], m.weightB);
  }
  return true;
}

void Animator::WritePose() {
  for (LayerRuntime& layer : layers_) {
    // The mix is the same for all channels, so it is worked out once here and not inside the
    // channel loop.
    if (layer.state >= 0) layer.mix = Mix(layer, layer.state);
    if (layer.fadeFrom >= 0) layer.fadeMix = Mix(layer, layer.fadeFrom);
  }
  // No layer that counts plays a clip or fades (a state with no clip, such
  // as a waiting pose): every part is held at rest, with no sampling.
  bool clipless = true;
  for (std::size_t li = 0; li < layers_.size() && clipless; ++li) {
    const LayerRuntime& layer = layers_[li];
    // Skips the same layers as the sampling loop below. The two conditions must agree, or a layer
    // that should move parts would be held at rest.
    if ((li != 0 && layer.weight <= 0) || layer.state < 0) continue;
    clipless = layer.mix.clipA < 0 && layer.mix.clipB < 0 && layer.fadeFrom < 0;
  }
  if (clipless) {
    for (Channel& c : channels_) {
      Transform* part = PartOf(c);
      if (!part) continue;
      switch (c.property) {
        case AnimProperty::Position: part->SetLocalPosition(c.restVector); break;
        case AnimProperty::Rotation:
          // The normalised copy is compared because that is the form the transform holds; a rest
          // rotation of slightly different length would never match and would be written each
          // frame.
          if (part->localRotation() != c.restRotationStored) part->SetLocalRotation(c.restRotation);
          break;
        case AnimProperty::Scale: part->SetLocalScale(c.restVector); break;
      }
    }
    return;
  }
  for (std::size_t ci = 0; ci < channels_.size(); ++ci) {
    Channel& c = channels_[ci];
    Transform* part = PartOf(c);
    if (!part) continue;
    const int channel = static_cast<int>(ci);
    // Layers stack in order, each pulling the result so far towards its own value by its weight.
    // If layer 0 gives 2 and layer 1 gives 6 at weight 0.5, the part gets 4.
    glm::vec3 acc = c.restVector;
    glm::quat accQ = c.restRotation;
    for (std::size_t li = 0; li < layers_.size(); ++li) {
      const LayerRuntime& layer = layers_[li];
      const float w = li == 0 ? 1.0f : layer.weight;
      if (w <= 0 || layer.state < 0) continue;
      // Both sides of a fade default to the pose of the layers below, so a layer can fade in from
      // that pose or out to it. If the lower layers give 1, the outgoing state 5 and the new state
      // has no track, then a quarter of the way through the fade the value is 4.
      glm::vec3 cur = acc, from = acc;
      glm::quat curQ = accQ, fromQ = accQ;
      const bool hasCur = SampleState(layer.mix, layer.time, channel, cur, curQ);
      const bool hasFrom = layer.fadeFrom >= 0 && SampleState(layer.fadeMix, layer.fadeFromTime, channel, from, fromQ);
      // A layer that says nothing about this channel leaves the lower layers' value as it is, even
      // at full weight.
      if (!hasCur && !hasFrom) continue;
      glm::vec3 value = cur;
      glm::quat valueQ = curQ;
      if (layer.fadeFrom >= 0) {
        // 0.1 s into a 0.4 s fade gives 0.25, the share of the new state.
        const float f = layer.fadeDuration > 0 ? std::clamp(layer.fadeElapsed / layer.fadeDuration, 0.0f, 1.0f) : 1.0f;
        value = Blend(from, cur, f);
        valueQ = Blend(fromQ, curQ, f);
      }
      acc = Blend(acc, value, w);
      accQ = Blend(accQ, valueQ, w);
    }
    switch (c.property) {
      case AnimProperty::Position: part->SetLocalPosition(acc); break;
      case AnimProperty::Rotation: part->SetLocalRotation(accQ); break;
      case AnimProperty::Scale: part->SetLocalScale(acc); break;
    }
  }
}

void Animator::LateUpdate() { Evaluate(runtime().time().deltaTime); }

}  // namespace engine
