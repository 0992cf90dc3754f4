#pragma once
// Plays an AnimatorController on the parts of the model below its object.
//
// Evaluated once per frame in LateUpdate, by the frame's scaled delta, so the
// parameters, triggers and Play calls of every Update, routine and tween of
// that frame count in it; headless and windowed runs evaluate it the same way.
// Per layer and frame: transitions whose trigger is set, then time advances,
// then transitions that wait for an exit time; then the pose of every layer is
// written to the parts, and last the events the frame passed over are raised,
// in layer order, so a handler sees the pose of the moment.
//
// Parts belong to the animator: a part that any clip of the controller
// animates is written every frame (with its rest pose where no layer animates
// it now). Parts no clip names (a tool hung from the hand, the model's root)
// are never touched, so game code may move and scale them.
//
// Events: a clip's event is raised once per pass of the clip through its time,
// also when one long frame runs over it (or over several passes: once each).
// An event at time 0 is raised when the state starts. Only the current state
// of a layer raises events (not the one it fades out of), a blend only from its
// clip of the largest weight, and a layer of weight 0 raises none: a tool put
// away by dropping its layer's weight lands no more hits.
//
// Steady play allocates nothing: names are resolved once in SetController,
// look-ups by name compare against the resolved tables, and the event handler
// is called with views of the controller's own strings.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {

class Transform;

struct AnimationEvent {
  std::string_view name;   // the clip's event name
  std::string_view state;  // the state that raised it
  int layer = 0;
  float clipTime = 0;      // seconds, the event's time in its clip
};

class Animator final : public Component {
 public:
  Animator();
  ~Animator() override;

  // Binds the controller to this object's descendants by name and keeps their
  // current local pose as the rest pose. Call once the model is built. Every
  // layer starts in its default state at time 0 with the layer's weight; floats
  // take their defaults, triggers are clear. A part that cannot be found is a
  // logged warning and its tracks do nothing.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // Called for every raised event. Set it once when the model is wired up.
  // The handler may play states, set parameters and weights (they count from
  // the next frame); it must not replace the controller.
  void SetEventHandler(std::function<void(const AnimationEvent&)> handler);

  // Switches `layer` to `state` at once (no fade), at `normalizedTime` of it
  // (0: from the start, also when it is already playing). An unknown state or
  // layer is a logged warning and changes nothing.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  // As Play from the start, fading from the current pose over `seconds`.
  void CrossFade(std::string_view state, float seconds, int layer = 0);

  // Clamped to [0, 1]; layer 0 always counts in full whatever it is set to.
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;
  int layerCount() const { return static_cast<int>(layers_.size()); }

  // Parameters by name or by the id ParameterId returns (-1: no such name).
  // Setting an unknown name or a parameter of the other kind does nothing.
  int ParameterId(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const;
  // A trigger stays set until a transition consumes it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  // The layer's current state (the one being faded into during a fade); empty
  // for an unknown layer.
  std::string_view CurrentState(int layer = 0) const;
  bool IsInState(std::string_view state, int layer = 0) const { return CurrentState(layer) == state; }
  // Passes completed plus the fraction of the current one (a one-shot state
  // keeps counting past 1 while it holds its last pose).
  float NormalizedTime(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;

  // Multiplies every layer's time; 0 holds the pose (events too).
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // Advances by `dt` seconds and writes the pose; LateUpdate calls it with the
  // frame's scaled delta. Tools and tests may call it to pose a model.
  void Evaluate(float dt);

  void LateUpdate() override;

 private:
  // A part is held by a handle: a part destroyed under the animator is
  // skipped, and one whose identity was reissued (a pool lent the model out
  // again) is found again by its path.
  struct Channel {
    Handle<GameObject> part;
    std::string_view path;  // the first track's, kept alive by clipRefs_
    bool gone = false;      // destroyed: not looked for again
    AnimProperty property = AnimProperty::Position;
    glm::vec3 restVector{0.0f};
    glm::quat restRotation{1, 0, 0, 0};
    glm::quat restRotationStored{1, 0, 0, 0};  // as a transform stores it (normalised)
  };
  // A clip as this animator uses it: for every channel, its track or -1.
  struct BoundClip {
    const AnimationClip* clip = nullptr;
    std::vector<int> trackOfChannel;
  };
  struct BoundChild {
    int clip = -1;  // index into clips_
    float threshold = 0;
  };
  struct BoundState {
    const AnimatorState* def = nullptr;
    int clip = -1;       // plain state: index into clips_
    int parameter = -1;  // blend state: float parameter
    std::vector<BoundChild> blend;
  };
  struct BoundTransition {
    int from = -1;  // -1: any
    int to = -1;
    int trigger = -1;
    float exitTime = -1;
    float duration = 0;
  };
  // Which clips a state samples right now and how much each counts.
  struct StateMix {
    int clipA = -1, clipB = -1;
    float weightB = 0;  // share of clipB
  };
  struct LayerRuntime {
    std::vector<BoundState> states;
    std::vector<BoundTransition> transitions;
    float weight = 1;
    int state = -1;
    double time = 0;  // normalised: passes plus fraction (double: long sessions keep their precision)
    bool fresh = true;  // events at the state's very start are still due
    int fadeFrom = -1;  // state faded out of, or -1
    double fadeFromTime = 0;
    float fadeElapsed = 0, fadeDuration = 0;
    StateMix mix, fadeMix;  // of state and fadeFrom, made once per WritePose
  };
  struct PendingEvent {
    int layer = 0;
    int state = 0;
    const AnimationEventDef* event = nullptr;
  };

  int AddClip(const std::shared_ptr<const AnimationClip>& clip);
  int FindChannel(const Transform* part, AnimProperty property) const;
  Transform* PartOf(Channel& channel);
  int StateIndex(const LayerRuntime& layer, std::string_view name) const;
  void Enter(LayerRuntime& layer, int state, double normalizedTime, float fade);
  float StateLength(const LayerRuntime& layer, int state) const;
  StateMix Mix(const LayerRuntime& layer, int state) const;
  void AdvanceLayer(int index, float dt);
  void CollectEvents(int layerIndex, int state, double from, double to, bool inclusive);
  bool SampleState(const StateMix& mix, double normalizedTime, int channel, glm::vec3& vector,
                   glm::quat& rotation) const;
  void WritePose();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<std::shared_ptr<const AnimationClip>> clipRefs_;
  std::vector<BoundClip> clips_;
  std::vector<Channel> channels_;
  std::vector<LayerRuntime> layers_;
  std::vector<float> floats_;
  std::vector<std::uint8_t> triggers_;
  std::vector<PendingEvent> pending_;
  std::function<void(const AnimationEvent&)> handler_;
  float speed_ = 1;
  bool dispatching_ = false;
};

}  // namespace engine
