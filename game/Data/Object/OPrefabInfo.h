#pragma once
// Marks a pooled object with the id of the template it was made from. Every
// object the pool hands out carries one; the pool keeps its bookkeeping here.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Brenvo::Managers {
class PoolManager;
}

namespace Brenvo::Data::Object {

class OPrefabInfo : public engine::Component {
 public:
  int prefabID = 0;  // template id; equals its PrefabData's id

  // True while the copy is idle in its pool.
  bool isPooled() const { return isPooled_; }

 private:
  friend class Managers::PoolManager;
  engine::Handle<Managers::PoolManager> pool_;
  bool isPooled_ = false;
};

}  // namespace Brenvo::Data::Object
