#pragma once
// The pool's templates. A template is built by code: its factory makes one
// fresh copy each time the pool needs one.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace Brenvo::Data {

struct PrefabData {
  // Creates one copy under `parent` (active or not: the pool deactivates it).
  // The copy must carry an OPrefabInfo whose prefabID equals `id`; the pool
  // checks the first copy and refuses to serve a template that does not.
  using Factory = std::function<engine::GameObject*(engine::Runtime&, engine::GameObject* parent)>;

  int id = 0;               // template id, unique in the list
  std::string name;         // every copy is named so
  int size = 0;             // copies made at start-up
  Factory build;
  bool showInLevelEditor = false;
};

class GamePrefabsData {
 public:
  std::vector<PrefabData> PrefabDataList;  // in pool-filling order

  // The first entry with that id, or nullptr.
  const PrefabData* Find(int id) const;
};

}  // namespace Brenvo::Data
