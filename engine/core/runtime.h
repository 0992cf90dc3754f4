#pragma once
// The object world and its frame loop.
//
// One frame (Tick):
//   1. clocks advance (scaled by timeScale)
//   2. Start of components that became active since the last frame
//   3. fixed steps: FixedUpdate, then each system's FixedStep (physics and
//      its contact callbacks), as many 0.02 s steps as game time allows
//   4. Update
//   5. routines and delayed calls that are due
//   6. systems' Update (tweens, UI, audio)
//   7. LateUpdate, systems' LateUpdate
//   8. end of frame: deferred destruction, then a requested scene load, then
//      quit handling, then a flush of changed preferences (to the save
//      service, which writes off the frame)
// Objects and components created during a frame get Start the next frame.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/object_registry.h"
#include "engine/core/pref_store.h"
#include "engine/core/random.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/runtime_system.h"
#include "engine/core/save_service.h"
#include "engine/core/time.h"

namespace engine {

using SceneBuilder = std::function<void(Runtime&)>;

struct RuntimeConfig {
  std::string dataDir;          // persistent data folder; empty: nothing is written
  std::uint64_t seed = 1;       // seeds random()
  int maxFixedStepsPerFrame = 8;  // guards against a spiral after a long stall
};

class Runtime {
 public:
  explicit Runtime(RuntimeConfig config = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  PrefStore& prefs() { return prefs_; }
  // Every file the game writes goes through here.
  SaveService& saves() { return saves_; }
  // Blocks until changed preferences and every requested save are on disk.
  // Leaving a scene and quitting do it; hosts do it when the app goes to
  // the background.
  void FlushSaves();
  const std::string& dataDir() const { return config_.dataDir; }
  RoutineScheduler& scheduler() { return scheduler_; }
  // Every object of this runtime, for handles.
  ObjectRegistry& objects() { return objects_; }
  const ObjectRegistry& objects() const { return objects_; }
  // The one seeded generator of this runtime's game: seeded from the config,
  // shared by nothing else.
  Random& random() { return random_; }

  // Gives the object, its components and its children's, a new identity:
  // handles taken before read empty, routines and delayed calls they own
  // end, contacts and tweens for them stop. For objects reused instead of
  // destroyed (a pool's copies).
  void ReissueIdentity(GameObject& object);

  // Per-runtime state of an engine module (the cameras, the logical screen),
  // made on first use and destroyed with the runtime after its objects. T
  // must be default-constructible.
  template <class T>
  T& State() {
    const std::type_info* key = &typeid(T);
    for (const Found& f : foundStates_)
      if (f.type == key) return *static_cast<T*>(f.value);
    auto it = states_.find(std::type_index(typeid(T)));
    if (it == states_.end())
      it = states_.emplace(std::type_index(typeid(T)), StatePtr(new T(), [](void* p) { delete static_cast<T*>(p); }))
               .first;
    foundStates_.push_back({key, it->second.get()});
    return *static_cast<T*>(it->second.get());
  }

  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Deferred: the object (and its children) or the component goes away at the
  // end of the frame; OnDisable and OnDestroy run then.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject* object);
  // First active root-level or nested object with that name, or nullptr.
  GameObject* Find(std::string_view name) const;
  const std::vector<GameObject*>& roots() const { return roots_; }
  template <class T>
  T* FindObjectOfType() const {
    for (GameObject* r : roots_)
      if (auto* t = r->GetComponentInChildren<T>()) return t;
    return nullptr;
  }

  // Scenes by build index. LoadScene is applied at the end of the frame.
  void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
  void LoadScene(int buildIndex);
  // Loads at once; only for runners and tests before the first frame.
  void LoadSceneNow(int buildIndex);
  int activeScene() const { return activeScene_; }
  // The scene that was active before the last load (-1 before the second).
  int previousScene() const { return previousScene_; }
  bool HasScene(int buildIndex) const { return scenes_.count(buildIndex) != 0; }

  // Async routines not owned by any object; they must check their handles.
  RoutineId StartAsync(Routine routine) { return scheduler_.Start(std::move(routine), nullptr); }

  void AddSystem(RuntimeSystem* system);
  void RemoveSystem(RuntimeSystem* system);

  // Services by type (audio, input, renderer...), registered by the runner.
  // Looked up on the main thread; each type's answer is remembered until the
  // next SetService, so frames do not hash type names.
  template <class T>
  void SetService(T* service) {
    services_[std::type_index(typeid(T))] = service;
    foundServices_.clear();
  }
  template <class T>
  T* Service() const {
    const std::type_info* key = &typeid(T);
    for (const Found& f : foundServices_)
      if (f.type == key) return static_cast<T*>(f.value);
    auto it = services_.find(std::type_index(typeid(T)));
    void* value = it == services_.end() ? nullptr : it->second;
    foundServices_.push_back({key, value});
    return static_cast<T*>(value);
  }

  // One frame of `realDelta` seconds.
  void Tick(float realDelta);
  // The application lost (false) or regained (true) the focus: hosts raise
  // it when the window goes to the background and comes back, after the
  // wall clock has caught up with the time spent away. Frames do not run in
  // between, so anything shown from the wall clock reads it again on true.
  Event<bool>& focusChanged() { return focusChanged_; }

  // Bumped whenever an object is re-parented, moved among its siblings, or
  // gains or loses a component: lists found by walking trees stay valid while
  // it holds. changeCount goes up with every change a UI could show
  // (Transform::MarkChanged and NoteChange).
  std::uint64_t structureVersion() const { return structureVersion_; }
  std::uint64_t changeCount() const { return changeCount_; }

  // Quit as a user would: OnApplicationQuit runs at the end of this frame.
  void Quit() { quitRequested_ = true; }
  bool HasQuit() const { return hasQuit_; }

  // Calls OnApplicationQuit everywhere now (runners call it when the window
  // closes outside a frame).
  void RunQuitHandlers();

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  // Keeps the root list true when Transform::SetParent moves an object.
  void OnRootChanged(GameObject* object, bool wasRoot, bool isRoot, int sceneIndex);

  void Register(Component* c);
  void Unregister(Component* c);
  void QueueStart(Component* c);
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* c);
  void DisableForDestruction(Component* c);  // OnDisable if it was enabled
  void FinishDestruction(Component* c);      // OnDestroy, routines and delayed calls
  void ApplyDestruction();
  void UnloadSceneObjects();
  void RunPhase(std::vector<Component*>& list, unsigned flag, void (Component::*method)());
  void RunStarts();

  using StatePtr = std::unique_ptr<void, void (*)(void*)>;

  // First: every other member may hold handles or objects, and the registry
  // must outlive them.
  ObjectRegistry objects_{*this};
  std::unordered_map<std::type_index, StatePtr> states_;
  RuntimeConfig config_;
  Random random_;
  std::uint64_t transformVersion_ = 0;  // Transform::hierarchyVersion counter
  std::uint64_t structureVersion_ = 0, changeCount_ = 0;
  Time time_;
  SaveService saves_;  // before prefs_: the store flushes into it to the end
  PrefStore prefs_;
  RoutineScheduler scheduler_;
  std::vector<GameObject*> roots_;  // owning: deleted by DestroyNow
  std::vector<Component*> updaters_, lateUpdaters_, fixedUpdaters_;
  std::vector<Component*> snapshot_;  // reused each phase: no allocation per frame
  std::vector<Component*> startQueue_, startSnapshot_;
  std::vector<Handle<GameObject>> destroyQueue_;
  std::vector<Handle<Component>> componentDestroyQueue_;
  std::vector<RuntimeSystem*> systems_;
  std::unordered_map<std::type_index, void*> services_;
  // Recent answers of Service and State, by the type's info (searched by
  // address: a handful of entries; a type missing here is found in the maps).
  struct Found {
    const std::type_info* type;
    void* value;
  };
  mutable std::vector<Found> foundServices_;
  std::vector<Found> foundStates_;
  Event<bool> focusChanged_;
  struct SceneEntry {
    std::string name;
    SceneBuilder builder;
  };
  std::unordered_map<int, SceneEntry> scenes_;
  int activeScene_ = -1;
  int previousScene_ = -1;
  int pendingScene_ = -1;
  double fixedAccumulator_ = 0;
  bool quitRequested_ = false;
  bool hasQuit_ = false;
  bool tearingDown_ = false;
};

}  // namespace engine
