/*
 * Owns the object tree and drives it frame by frame. Components sit in one list per update phase,
 * and Tick runs those lists, the scheduler and the systems in a fixed order. Destroy and LoadScene
 * only record a request, which Tick applies after the last phase, so pointers held by a running
 * phase stay good. Deferred destruction, scene unloading and teardown meet in DestroyNow, which
 * takes children first, then disables the object's components before it destroys them.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {
void EraseOne(std::vector<Component*>& list, Component* c) {
  auto it = std::find(list.begin(), list.end(), c);
  if (it != list.end()) list.erase(it);
}
}  // namespace

// The members read config_, not the moved-from parameter; it is declared before them, so it is
// already filled.
Runtime::Runtime(RuntimeConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      prefs_(config_.dataDir.empty() ? std::string() : config_.dataDir + "/prefs.json", &saves_),
      scheduler_(time_, objects_) {
  prefs_.Load();
  updaters_.reserve(256);
  lateUpdaters_.reserve(64);
  fixedUpdaters_.reserve(256);
  snapshot_.reserve(256);
  // The look-up caches: a service or state first asked for in play (the
  // first shot's) finds room.
  foundServices_.reserve(32);
  foundStates_.reserve(32);
}

// Objects are destroyed while the members still stand, so OnDisable and OnDestroy can use
// preferences and the scheduler. The flush comes last to include what they saved.
Runtime::~Runtime() {
  tearingDown_ = true;
  while (!roots_.empty()) DestroyNow(roots_.back());
  FlushSaves();
}

void Runtime::FlushSaves() {
  prefs_.Flush();
  saves_.Flush();
}

GameObject* Runtime::CreateObject(std::string name, GameObject* parent) {
  auto* go = new GameObject(*this, std::move(name));  // owned by the runtime until DestroyNow
  objects_.Add(*go);
  if (parent) {
    go->sceneIndex_ = parent->transform().root().gameObject().sceneIndex_;
    go->transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(&go->transform_);
  } else {
    roots_.push_back(go);
  }
  return go;
}

void Runtime::OnRootChanged(GameObject* object, bool wasRoot, bool isRoot, int sceneIndex) {
  if (wasRoot == isRoot) return;
  if (isRoot) {
    object->sceneIndex_ = sceneIndex;
    roots_.push_back(object);
  } else {
    std::erase(roots_, object);
  }
}

void Runtime::Destroy(GameObject* object) {
  if (!object || object->destroying_) return;
  // Mark the whole subtree so that lookups skip it until it is gone.
  std::vector<Transform*> stack{&object->transform_};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject().destroying_ = true;
    for (Transform* c : t->children()) stack.push_back(c);
  }
  destroyQueue_.emplace_back(object);
}

void Runtime::Destroy(Component* component) {
  if (!component || component->destroying_) return;
  component->destroying_ = true;
  componentDestroyQueue_.emplace_back(component);
}

void Runtime::ReissueIdentity(GameObject& object) {
  // Recursive rather than with a stack buffer: a pool return must not allocate.
  for (auto& c : object.components_) {
    // What the old identity owned ends with it.
    scheduler_.StopOwnedBy(c->Id());
    scheduler_.CancelInvoke(c->Id(), {});
    // Must follow the two calls above, which find their entries by the id that this replaces.
    objects_.Reissue(*c);
  }
  objects_.Reissue(object);
  for (Transform* child : object.transform_.children()) ReissueIdentity(child->gameObject());
}

void Runtime::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // The mark goes on the root, so the whole tree around the object is kept; UnloadSceneObjects
  // spares roots marked -1.
  object->transform().root().gameObject().sceneIndex_ = -1;
}

// Searches depth first, parent before children and siblings in order; they are pushed in reverse
// because the stack pops the last one. An inactive or doomed object hides everything below it.
GameObject* Runtime::Find(std::string_view name) const {
  for (GameObject* r : roots_) {
    if (!r->activeSelf_ || r->destroying_) continue;
    if (r->name_ == name) return r;
    std::vector<Transform*> stack{&r->transform_};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      GameObject& go = t->gameObject();
      if (!go.activeSelf_ || go.destroying_) continue;
      if (go.name_ == name) return &go;
      for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
  }
  return nullptr;
}

void Runtime::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
  scenes_[buildIndex] = SceneEntry{std::move(name), std::move(builder)};
}

void Runtime::LoadScene(int buildIndex) {
  if (!HasScene(buildIndex)) {
    Log::Error("scene {} is not registered", buildIndex);
    return;
  }
  // A later request in the same frame replaces this one.
  pendingScene_ = buildIndex;
}

void Runtime::UnloadSceneObjects() {
  for (RuntimeSystem* s : systems_) s->SceneUnloading(activeScene_);
  // Roots are deleted from the back; copy: destruction edits roots_.
  std::vector<GameObject*> doomed;
  for (GameObject* r : roots_)
    if (r->sceneIndex_ != -1) doomed.push_back(r);
  for (GameObject* r : doomed) DestroyNow(r);
}

void Runtime::LoadSceneNow(int buildIndex) {
  auto it = scenes_.find(buildIndex);
  if (it == scenes_.end()) {
    Log::Error("scene {} is not registered", buildIndex);
    return;
  }
  UnloadSceneObjects();
  FlushSaves();  // what the scene saved on its way out is on disk before the next one starts
  previousScene_ = activeScene_;
  activeScene_ = buildIndex;
  it->second.builder(*this);
}

void Runtime::AddSystem(RuntimeSystem* system) {
  if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}
void Runtime::RemoveSystem(RuntimeSystem* system) { std::erase(systems_, system); }

void Runtime::Register(Component* c) {
  if (c->registered_) return;
  c->registered_ = true;
  // Unregister picks the lists by the same flags, so updateFlags_ must not change while
  // registered, or a list would keep a stale pointer.
  if (c->updateFlags_ & kUpdate) updaters_.push_back(c);
  if (c->updateFlags_ & kLateUpdate) lateUpdaters_.push_back(c);
  if (c->updateFlags_ & kFixedUpdate) fixedUpdaters_.push_back(c);
}

void Runtime::Unregister(Component* c) {
  if (c->registered_) {
    c->registered_ = false;
    if (c->updateFlags_ & kUpdate) EraseOne(updaters_, c);
    if (c->updateFlags_ & kLateUpdate) EraseOne(lateUpdaters_, c);
    if (c->updateFlags_ & kFixedUpdate) EraseOne(fixedUpdaters_, c);
  }
  if (c->startQueued_) {
    c->startQueued_ = false;
    EraseOne(startQueue_, c);
  }
}

void Runtime::QueueStart(Component* c) {
  if (c->startQueued_ || c->started_) return;
  c->startQueued_ = true;
  startQueue_.push_back(c);
}

void Runtime::RunStarts() {
  // Components queued by a Start below land in the emptied queue and wait for the next Tick.
  startSnapshot_.swap(startQueue_);
  startQueue_.clear();
  for (Component* c : startSnapshot_) c->startQueued_ = false;
  for (std::size_t i = 0; i < startSnapshot_.size(); ++i) {
    Component* c = startSnapshot_[i];
    if (c->started_ || c->destroying_ || c->owner_->destroying_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  startSnapshot_.clear();
}

void Runtime::RunPhase(std::vector<Component*>& list, unsigned /*flag*/, void (Component::*method)()) {
  // Handlers may enable or disable components, which edits the list, so the loop walks a copy. The
  // phases share that copy, so RunPhase must not be nested.
  snapshot_.assign(list.begin(), list.end());
  for (Component* c : snapshot_) {
    // Skip what was disabled earlier in this phase, and components not started
    // yet (created during this frame: they begin next frame).
    if (!c->enabledCalled_ || c->destroying_ || !c->started_) continue;
    (c->*method)();
  }
}

void Runtime::DisableForDestruction(Component* c) {
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  Unregister(c);
  c->OnDisable();
}

void Runtime::FinishDestruction(Component* c) {
  // DisableForDestruction returns early for a component that was not enabled, so any list or start
  // queue entry it has is dropped here.
  Unregister(c);
  if (c->awoken_ && !c->destroyedCalled_) {
    c->destroyedCalled_ = true;
    c->OnDestroy();
  }
  // Comes after OnDestroy, so that routines and calls started there end too.
  scheduler_.StopOwnedBy(c->Id());
  scheduler_.CancelInvoke(c->Id(), {});
}

void Runtime::DestroyComponentNow(Component* c) {
  GameObject* owner = c->owner_;
  DisableForDestruction(c);
  FinishDestruction(c);
  auto& list = owner->components_;
  // Looked up after the handlers, which may have added components and moved the list. Erasing
  // deletes c, which is why owner was read at the top.
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
  ++structureVersion_;
  owner->transform_.MarkChanged();
}

void Runtime::DestroyNow(GameObject* object) {
  // Scene unloading and teardown come here without Destroy; the mark makes a Destroy of this
  // object from its handlers return at once.
  object->destroying_ = true;
  // Children first, from the back: each removes itself from the list.
  while (!object->transform_.children_.empty()) DestroyNow(&object->transform_.children_.back()->gameObject());
  // Every component is disabled before any is destroyed.
  for (std::size_t i = 0; i < object->components_.size(); ++i) DisableForDestruction(object->components_[i].get());
  // Goes by index and reads the size again each turn, because a handler may add components.
  for (std::size_t i = 0; i < object->components_.size(); ++i) FinishDestruction(object->components_[i].get());
  // OnDestroy may have created children; they go too.
  while (!object->transform_.children_.empty()) DestroyNow(&object->transform_.children_.back()->gameObject());
  if (object->transform_.parent_) {
    // Has to run while parent_ still points to the old parent.
    object->transform_.parent_->NoteChange();
    ++structureVersion_;
    object->transform_.DetachFromParent();
  } else {
    std::erase(roots_, object);
  }
  delete object;
}

void Runtime::ApplyDestruction() {
  // Loop: OnDestroy handlers may destroy more.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<Handle<Component>> components;
    // Swapped out because handlers may queue more meanwhile; those wait for the next round. A
    // handle reads empty if its target was deleted after being queued.
    components.swap(componentDestroyQueue_);
    for (auto& h : components)
      if (Component* c = h.Get()) DestroyComponentNow(c);
    std::vector<Handle<GameObject>> objects;
    objects.swap(destroyQueue_);
    for (auto& h : objects)
      if (GameObject* go = h.Get()) DestroyNow(go);
  }
}

void Runtime::RunQuitHandlers() {
  if (hasQuit_) return;
  // Set before the handlers run, so a nested call returns at once.
  hasQuit_ = true;
  std::vector<Handle<Component>> all;
  std::vector<Transform*> stack;
  for (GameObject* r : roots_) stack.push_back(&r->transform_);
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    for (auto& c : t->gameObject().components_)
      if (c->awoken_) all.emplace_back(c.get());
    for (Transform* ch : t->children()) stack.push_back(ch);
  }
  for (auto& h : all)
    if (Component* c = h.Get()) c->OnApplicationQuit();
  // Tick does nothing after a quit, so what the handlers destroyed is removed here, and the flush
  // follows to include their last saves.
  ApplyDestruction();
  FlushSaves();
}

void Runtime::Tick(float realDelta) {
  if (hasQuit_) return;
  realDelta = std::max(0.0f, realDelta);
  ++time_.frameCount;
  time_.unscaledDeltaTime = realDelta;
  time_.deltaTime = realDelta * time_.timeScale;
  time_.unscaledTime += realDelta;
  time_.time += time_.deltaTime;

  RunStarts();

  fixedAccumulator_ += time_.deltaTime;
  const double fixed = time_.fixedDeltaTime;
  int steps = 0;
  const float frameDelta = time_.deltaTime;
  // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The small margin
  // keeps rounding from delaying a step. A stall of 0.5 runs 8 steps by default (0.16), and the
  // rest is cut to less than one step.
  while (fixedAccumulator_ + 1e-9 >= fixed && steps < config_.maxFixedStepsPerFrame) {
    fixedAccumulator_ -= fixed;
    time_.fixedTime += fixed;
    time_.inFixedStep = true;
    // Code in FixedUpdate that reads deltaTime gets the step length; the frame's own value is put
    // back afterwards.
    time_.deltaTime = time_.fixedDeltaTime;
    RunPhase(fixedUpdaters_, kFixedUpdate, &Component::FixedUpdate);
    for (RuntimeSystem* s : systems_) s->FixedStep(time_.fixedDeltaTime);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
    ++steps;
  }
  // After a stall, drop the backlog instead of simulating it all at once.
  if (fixedAccumulator_ >= fixed) fixedAccumulator_ = std::fmod(fixedAccumulator_, fixed);

  RunPhase(updaters_, kUpdate, &Component::Update);
  scheduler_.Tick();
  for (RuntimeSystem* s : systems_) s->Update(time_.deltaTime, time_.unscaledDeltaTime);
  RunPhase(lateUpdaters_, kLateUpdate, &Component::LateUpdate);
  for (RuntimeSystem* s : systems_) s->LateUpdate();

  ApplyDestruction();
  if (pendingScene_ >= 0) {
    const int scene = pendingScene_;
    // Cleared before loading, so a LoadScene made while the old scene unloads or the new one
    // builds is kept for the next frame.
    pendingScene_ = -1;
    LoadSceneNow(scene);
  }
  if (quitRequested_) RunQuitHandlers();
  if (prefs_.Dirty()) prefs_.Flush();
  saves_.ReportFailures();
}

}  // namespace engine
