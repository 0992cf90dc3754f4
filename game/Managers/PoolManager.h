#pragma once
// The object pool. Every object placed at run time is a copy of a template
// made here: at start-up `size` copies per template, more before a level
// that needs them (`Prepare`, while the level is built), and `extendSize`
// more whenever a template runs out in play. Copies are lent by template id
// and given back; they are never destroyed.
//
// Growth in play is one logged step of `extendSize` copies, spread over
// frames: the loan that finds the template empty makes one copy at once, and
// the rest of the step is made one copy per frame afterwards (a loan that
// finds the template empty again before then makes its copy at once, as part
// of the same step). A cube copy is hundreds of allocations, so a frame makes
// the copies its own loans need, or else at most one.
//
// A copy is either idle (inactive, under poolParent, in its template's free
// list) or in use (active, under the level manager's levelParent, listed in
// its currentObjects), so clearing the level returns everything that was lent.
// Each return gives the copy a new identity: handles to it taken while it was
// lent read empty afterwards, so a later loan is never mistaken for the
// earlier one.
#include <vector>

#include "Data/GamePrefabsData.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace Brenvo::Data::Object {
class OPrefabInfo;
}

namespace Brenvo::Managers {

class LevelManager;

class PoolManager : public engine::Component {
 public:
  // Copies added per growth step. A few at a time: growth is rare and logged
  // (so start-up sizes can be tuned), and small steps keep idle copies few.
  static constexpr int kDefaultExtendSize = 5;

  Data::GamePrefabsData prefabData;  // set before CreatePool

  // The idle copies, template by template in list order, each template's
  // oldest first (the order they are lent in). Makes a list: for tests and
  // tools, not for play.
  std::vector<engine::Handle<Data::Object::OPrefabInfo>> pooledObjects() const;

  void Awake() override;
  // Makes the next copy of a growth step still under way, unless a loan made
  // one since the last visit.
  void Update() override;

  // Fills the pool: `size` copies of each template in list order. Called once
  // at start-up (later calls are a logged no-op). Creates the pool parent (a
  // child of this object) when none was set.
  void CreatePool();
  void Initialize() { CreatePool(); }

  // An active copy of template `objectID`, now in use; grows the pool when no
  // copy is idle. nullptr (with a logged error) when no template serves the id.
  Data::Object::OPrefabInfo* GetFromPool(int objectID);
  // Makes copies of template `objectID` at once until `idle` of them are idle
  // (logged when it makes any): for a level about to place them, so play
  // does not grow the pool. Returns the copies made.
  int Prepare(int objectID, int idle);
  // Copies of a growth step still to be made in later frames, all templates.
  int pendingGrowth() const;
  // Takes a copy back: idle, inactive, under poolParent. A copy that is
  // already idle is ignored with a warning, so it can never be lent twice.
  void RePoolObject(Data::Object::OPrefabInfo* gameObjectToPool);
  // Hands `go` back to `home` when it is a pooled copy and `home` still lives;
  // otherwise destroys it (a copy built without a pool, or one outliving it).
  static void RePoolOrDestroy(PoolManager* home, engine::GameObject& go);

  engine::GameObject* poolParent() const { return poolParent_.Get(); }
  void SetPoolParent(engine::GameObject* parent) { poolParent_ = parent; }
  int extendSize() const { return extendSize_; }
  // Values below 1 are raised to 1: growth must add at least one copy.
  void SetExtendSize(int size) { extendSize_ = size < 1 ? 1 : size; }
  // Where lent copies are listed and parented; found on this object at creation.
  void SetLevelManager(LevelManager* levelManager);

 private:
  enum class TemplateState { Unchecked, Good, Bad };

  // One template's idle copies, first in first out, in a ring that grows
  // only when the pool does: lending and returning never allocate.
  struct FreeList {
    std::vector<engine::Handle<Data::Object::OPrefabInfo>> ring;
    std::size_t head = 0;
    std::size_t count = 0;

    void Push(engine::Handle<Data::Object::OPrefabInfo> copy);
    // The oldest live copy, or nullptr; forgets copies destroyed behind the pool's back.
    Data::Object::OPrefabInfo* Pop();
    void Reserve(std::size_t n);
  };

  // Makes one idle copy of entry `index`; false when the template cannot be served.
  bool AddCopy(std::size_t index);
  // Index of the first entry serving `objectID`, or -1.
  int ServingEntry(int objectID);
  engine::GameObject* EnsurePoolParent();

  engine::Handle<engine::GameObject> poolParent_;
  int extendSize_ = kDefaultExtendSize;
  engine::Handle<LevelManager> levelManager_;
  std::vector<TemplateState> templateStates_;  // parallel to prefabData.PrefabDataList
  std::vector<FreeList> freeLists_;           // parallel to prefabData.PrefabDataList
  std::vector<int> pending_;                  // copies of the running growth step still to make, per entry
  bool copiedSinceUpdate_ = false;            // a loan made a copy since the last Update
  bool poolCreated_ = false;
};

}  // namespace Brenvo::Managers
