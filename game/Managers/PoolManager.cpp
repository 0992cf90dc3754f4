/*
 * Serves copies from vectors that run parallel to the template list: a verdict per template, a
 * ring of idle handles and a count of copies still owed. A loan turns its id into an index through
 * ServingEntry, pops that ring, and falls back on AddCopy, which builds, checks and pushes a copy.
 * A return takes the copy off the level's list, renews its identity and pushes it again. The
 * vectors are sized on demand, so loans also work before CreatePool has run.
 */
#include "Managers/PoolManager.h"

#include <algorithm>

#include "Data/Object/OPrefabInfo.h"
#include "Managers/LevelManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Brenvo::Managers {

using Data::Object::OPrefabInfo;

// Unrolls the ring so the oldest entry lands in slot 0: with 4 slots, head 3 and count 2, slots 3
// and 0 move to 0 and 1. Keeping the old positions would break the wrap, since the modulus changes
// with the size. An empty ring skips the loop, so there is no modulus by zero.
void PoolManager::FreeList::Reserve(std::size_t n) {
  if (n <= ring.size()) return;
  std::vector<engine::Handle<OPrefabInfo>> grown(n);
  for (std::size_t i = 0; i < count; ++i) grown[i] = ring[(head + i) % ring.size()];
  ring.swap(grown);
  head = 0;
}

void PoolManager::FreeList::Push(engine::Handle<OPrefabInfo> copy) {
  // Growth must come before the modulus below, because a new ring has size 0. An empty ring gets 8
  // slots, a full one of 7 gets 14.
  if (count == ring.size()) Reserve(std::max<std::size_t>(8, 2 * ring.size()));
  ring[(head + count) % ring.size()] = copy;
  ++count;
}

OPrefabInfo* PoolManager::FreeList::Pop() {
  // Entries whose object was destroyed are dropped only when they reach the head, so count can
  // exceed the number of live copies.
  while (count > 0) {
    OPrefabInfo* info = ring[head].Get();
    ring[head].Reset();
    head = (head + 1) % ring.size();
    --count;
    if (info) return info;
  }
  return nullptr;
}

std::vector<engine::Handle<OPrefabInfo>> PoolManager::pooledObjects() const {
  std::vector<engine::Handle<OPrefabInfo>> all;
  for (const FreeList& list : freeLists_)
    for (std::size_t i = 0; i < list.count; ++i) {
      const auto& h = list.ring[(list.head + i) % list.ring.size()];
      if (h) all.push_back(h);
    }
  return all;
}

void PoolManager::Awake() {
  // A manager handed over earlier is kept. CreatePool looks once more, in case the component was
  // not there yet.
  if (!levelManager_) levelManager_ = gameObject().GetComponent<LevelManager>();
}

void PoolManager::SetLevelManager(LevelManager* levelManager) { levelManager_ = levelManager; }

engine::GameObject* PoolManager::EnsurePoolParent() {
  // The handle also reads empty when the parent was destroyed, so the next use makes a new one.
  if (!poolParent_) poolParent_ = runtime().CreateObject("Pool", &gameObject());
  return poolParent_.Get();
}

void PoolManager::CreatePool() {
  if (poolCreated_) {
    engine::Log::Warning("CreatePool: the pool is already filled; nothing more is made");
    return;
  }
  poolCreated_ = true;
  if (!levelManager_) levelManager_ = gameObject().GetComponent<LevelManager>();
  EnsurePoolParent();
  const auto& list = prefabData.PrefabDataList;
  templateStates_.assign(list.size(), TemplateState::Unchecked);
  freeLists_.resize(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Room for every start-up copy and a growth step, so lending and
    // returning never reallocates in play.
    freeLists_[i].Reserve(static_cast<std::size_t>(std::max(list[i].size, 0) + extendSize_));
    // A loan reaches an entry only through Find, so an entry that Find does not lead back to could
    // never lend its copies. None are built for it.
    if (prefabData.Find(list[i].id) != &list[i]) {
      engine::Log::Error("pool template \"{}\" repeats id {}; only the first entry with that id is served", list[i].name,
                         list[i].id);
      templateStates_[i] = TemplateState::Bad;
      continue;
    }
    // A size of 0 makes nothing here and leaves the template unchecked; its first loan or Prepare
    // then builds and checks a copy.
    for (int n = 0; n < list[i].size; ++n)
      if (!AddCopy(i)) break;
  }
}

// The first copy of a template doubles as its test. A pass marks it Good and later copies skip the
// prefabID check; a failure marks it Bad, and ServingEntry refuses its id from then on.
bool PoolManager::AddCopy(std::size_t index) {
  if (templateStates_.size() < prefabData.PrefabDataList.size())
    templateStates_.resize(prefabData.PrefabDataList.size(), TemplateState::Unchecked);
  if (freeLists_.size() < prefabData.PrefabDataList.size()) freeLists_.resize(prefabData.PrefabDataList.size());
  if (templateStates_[index] == TemplateState::Bad) return false;
  const Data::PrefabData& entry = prefabData.PrefabDataList[index];
  engine::GameObject* parent = EnsurePoolParent();
  engine::GameObject* copy = entry.build ? entry.build(runtime(), parent) : nullptr;
  OPrefabInfo* info = copy ? copy->GetComponent<OPrefabInfo>() : nullptr;
  if (templateStates_[index] == TemplateState::Unchecked) {
    const char* problem = !entry.build ? "has no factory"
                          : !copy      ? "built nothing"
                          : !info      ? "built an object without an OPrefabInfo"
                          : info->prefabID != entry.id ? "built an object whose prefabID differs from the entry's id"
                                                       : nullptr;
    if (problem) {
      engine::Log::Error("pool template \"{}\" (id {}) {}; it will not be served", entry.name, entry.id, problem);
      // The rejected object is in no free list, so nothing else here would ever remove it.
      if (copy) runtime().Destroy(copy);
      templateStates_[index] = TemplateState::Bad;
      return false;
    }
    templateStates_[index] = TemplateState::Good;
  }
  // Only this copy fails: the template stays Good, and a later loan tries the factory again.
  if (!info) {
    // Checked once already, so this is a factory that changed its mind.
    engine::Log::Error("pool template \"{}\" (id {}) built an object without an OPrefabInfo", entry.name, entry.id);
    if (copy) runtime().Destroy(copy);
    return false;
  }
  if (copy->transform().parent() != &parent->transform()) copy->transform().SetParent(&parent->transform(), false);
  copy->SetActive(false);
  copy->SetName(entry.name);
  info->pool_ = this;
  // Set before the copy is listed, as RePoolObject relies on this flag to refuse a copy that is
  // already idle.
  info->isPooled_ = true;
  freeLists_[index].Push(info);
  return true;
}

void PoolManager::Update() {
  // A loan made a copy since the last visit: that was this frame's one.
  if (copiedSinceUpdate_) {
    copiedSinceUpdate_ = false;
    // Updates stay on, so the rest of the step resumes at the next visit.
    return;
  }
  // One copy per frame, whichever template is growing first in list order.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    if (pending_[i] == 0) continue;
    --pending_[i];
    // A failed copy cancels what is left of this template's step instead of retrying every frame.
    if (!AddCopy(i)) pending_[i] = 0;
    break;
  }
  // Updates stop once nothing is owed; GetFromPool turns them on again when it leaves part of a
  // step.
  if (pendingGrowth() == 0) WantsUpdates(engine::kNoUpdates);
}

int PoolManager::pendingGrowth() const {
  int n = 0;
  for (int p : pending_) n += p;
  return n;
}

int PoolManager::Prepare(int objectID, int idle) {
  const int index = ServingEntry(objectID);
  if (index < 0) {
    engine::Log::Error("Prepare: no pool template serves id {}; nothing is made", objectID);
    return 0;
  }
  // Sized before the reference below is taken: AddCopy resizes a vector that is too short, which
  // would leave the reference dangling.
  if (static_cast<std::size_t>(index) >= freeLists_.size()) freeLists_.resize(prefabData.PrefabDataList.size());
  FreeList& free = freeLists_[static_cast<std::size_t>(index)];
  // Asking for 10 with 3 in the ring makes 7; asking for 3 or fewer makes none.
  const int missing = idle - static_cast<int>(free.count);
  if (missing <= 0) return 0;
  engine::Log::Info("Pool id {0} prepared for the level: {1} more copies.", objectID, missing);
  free.Reserve(static_cast<std::size_t>(idle + extendSize_));
  int made = 0;
  while (made < missing && AddCopy(static_cast<std::size_t>(index))) ++made;
  // Falls short of the number missing when the factory fails part way.
  return made;
}

int PoolManager::ServingEntry(int objectID) {
  const Data::PrefabData* entry = prefabData.Find(objectID);
  if (!entry) return -1;
  // Find returns a pointer into the list, so its distance from the start is the index: the third
  // entry gives 2.
  const auto index = static_cast<std::size_t>(entry - prefabData.PrefabDataList.data());
  // An entry with no verdict yet counts as servable; AddCopy will judge it.
  if (index < templateStates_.size() && templateStates_[index] == TemplateState::Bad) return -1;
  return static_cast<int>(index);
}

OPrefabInfo* PoolManager::GetFromPool(int objectID) {
  const int index = ServingEntry(objectID);
  if (index < 0) {
    engine::Log::Error("GetFromPool: no pool template serves id {}; nothing is lent", objectID);
    return nullptr;
  }
  if (static_cast<std::size_t>(index) >= freeLists_.size()) freeLists_.resize(prefabData.PrefabDataList.size());
  FreeList& free = freeLists_[static_cast<std::size_t>(index)];
  OPrefabInfo* info = free.Pop();
  if (!info) {
    if (pending_.size() < prefabData.PrefabDataList.size()) pending_.resize(prefabData.PrefabDataList.size(), 0);
    int& pending = pending_[static_cast<std::size_t>(index)];
    // A step under way is used up before another is opened and logged. With a step of 5, the first
    // loan to find the ring empty makes one copy and leaves 4; a second one in the same frame
    // makes its own and leaves 3.
    if (pending == 0) {
      engine::Log::Info("No object in pool with id : {0}. Extending pool by {1}.", objectID, extendSize_);
      pending = extendSize_;
    }
    // This loan's copy now; the rest of the step in the frames to come.
    --pending;
    copiedSinceUpdate_ = true;
    // The ring was just emptied, so this pop yields the copy that AddCopy pushed.
    if (AddCopy(static_cast<std::size_t>(index))) info = free.Pop();
    else pending = 0;
    if (pending > 0) WantsUpdates(engine::kUpdate);
  }
  if (!info) {
    engine::Log::Error("GetFromPool: pool template id {} could not make a copy; nothing is lent", objectID);
    return nullptr;
  }
  info->isPooled_ = false;
  engine::GameObject& go = info->gameObject();
  LevelManager* level = levelManager_.Get();
  if (level) level->currentObjects.emplace_back(&go);
  go.SetActive(true);
  // Without a level parent (a pool used on its own) the copy stays where it is.
  if (engine::GameObject* levelParent = level ? level->levelParent() : nullptr)
    go.transform().SetParent(&levelParent->transform(), true);
  return info;
}

void PoolManager::RePoolOrDestroy(PoolManager* home, engine::GameObject& go) {
  auto* info = go.GetComponent<OPrefabInfo>();
  if (home && info) {
    home->RePoolObject(info);
  } else {
    go.runtime().Destroy(&go);
  }
}

void PoolManager::RePoolObject(OPrefabInfo* gameObjectToPool) {
  if (!gameObjectToPool) {
    engine::Log::Warning("RePoolObject: nothing to return");
    return;
  }
  engine::GameObject& go = gameObjectToPool->gameObject();
  if (gameObjectToPool->isPooled_) {
    // Listing it twice would later lend one object to two users.
    engine::Log::Warning("RePoolObject: \"{}\" (id {}) is already in the pool; ignored", go.name(),
                         gameObjectToPool->prefabID);
    return;
  }
  // Set before the steps below, so a second return of this copy made during them is ignored by the
  // check above.
  gameObjectToPool->isPooled_ = true;
  gameObjectToPool->pool_ = this;
  if (LevelManager* level = levelManager_.Get()) {
    auto& current = level->currentObjects;
    // Taken before the identity is renewed; a handle made afterwards would not match the one
    // listed when the copy was lent.
    const engine::Handle<engine::GameObject> handle(&go);
    auto it = std::find(current.begin(), current.end(), handle);
    if (it != current.end()) current.erase(it);
  }
  go.transform().SetParent(&EnsurePoolParent()->transform(), true);
  go.SetActive(false);
  // Everyone who held this loan lets go: their handles read empty, and the
  // idle copy (and its next loan) is a new identity.
  runtime().ReissueIdentity(go);
  const int index = ServingEntry(gameObjectToPool->prefabID);
  if (index < 0) {
    // Not one of this pool's templates (or one found broken): kept idle, never lent.
    engine::Log::Warning("RePoolObject: \"{}\" (id {}) has no template here; it stays idle", go.name(),
                         gameObjectToPool->prefabID);
    return;
  }
  if (static_cast<std::size_t>(index) >= freeLists_.size()) freeLists_.resize(prefabData.PrefabDataList.size());
  // Pushed after ReissueIdentity, because the ring needs a handle to the new identity. One made
  // earlier would read empty, and Pop would drop the copy.
  freeLists_[static_cast<std::size_t>(index)].Push(gameObjectToPool);
}

}  // namespace Brenvo::Managers
