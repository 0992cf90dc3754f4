#pragma once
// Base of every behaviour attached to a scene object.
//
// Life cycle, called by the Runtime on the main thread, in this order:
//   Awake()        once, when the component first exists on an active object
//   OnEnable()     each time it becomes active and enabled
//   Start()        once, before its first Update (the frame after creation
//                  when created during a frame)
//   FixedUpdate()  per physics step (0.02 s of game time), before Update
//   OnCollisionEnter / OnTriggerEnter / OnTriggerExit
//                  after the physics step, never during it
//   OnBodyWake / OnBodySleep
//                  when the object's rigid body wakes (game code moved or
//                  pushed it, or something hit it) or falls asleep; a body
//                  woken by the step is told before its new pose is written
//   Update()       once per frame
//   LateUpdate()   once per frame, after every Update, routine and delayed call
//   OnDisable()    each time it stops being active and enabled
//   OnDestroy()    once, at the end of the frame in which it was destroyed
//   OnApplicationQuit()  when the application quits, before teardown
// Update, LateUpdate and FixedUpdate are only called for components that ask
// for them with WantsUpdates(); the others cost nothing per frame.
// Inside any callback it is safe to create and destroy objects and to load
// scenes: those changes are applied at fixed points of the frame.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/contact.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Runtime;

enum UpdateFlags : unsigned {
  kNoUpdates = 0,
  kUpdate = 1u << 0,
  kLateUpdate = 1u << 1,
  kFixedUpdate = 1u << 2,
};

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Runtime& runtime() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool IsBeingDestroyed() const { return destroying_; }
  // A tag an engine module puts on its own base class, so that walks over
  // many objects tell its components apart without a dynamic_cast. 0 is
  // untagged; the UI toolkit uses 1.
  std::uint8_t familyTag() const { return familyTag_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnTriggerEnter(const Collision&) {}
  virtual void OnTriggerExit(const Collision&) {}
  virtual void OnBodyWake() {}
  virtual void OnBodySleep() {}

  // Routines owned by this component: stopped when its object is deactivated
  // or destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Delayed calls by method name; the name must have been registered with
  // RegisterMethod (an unknown name is a logged error and nothing runs).
  // They are cancelled when the component is destroyed.
  void Invoke(std::string_view method, float delaySeconds);
  void InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;

 protected:
  Component() = default;
  void SetFamilyTag(std::uint8_t tag) { familyTag_ = tag; }
  void WantsUpdates(unsigned flags);
  void RegisterMethod(std::string name, std::function<void()> method);

 private:
  friend class GameObject;
  friend class Runtime;

  GameObject* owner_ = nullptr;
  unsigned updateFlags_ = kNoUpdates;
  std::uint8_t familyTag_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroying_ = false;
  bool destroyedCalled_ = false;
  bool registered_ = false;     // in the runtime's update lists
  std::map<std::string, std::function<void()>, std::less<>> methods_;
};

}  // namespace engine
