#pragma once
// The pool as the pieces in play reach it: lending and taking back copies.
#include "Interfaces/IObjectPool.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Brenvo::Managers {

class PoolManager;

class PoolLink : public engine::Component, public Interfaces::IObjectPool {
 public:
  void SetPool(PoolManager* pool);
  Data::Object::OPrefabInfo* GetFromPool(int id) override;
  void RePoolObject(Data::Object::OPrefabInfo* copy) override;

 private:
  engine::Handle<PoolManager> pool_;
};

}  // namespace Brenvo::Managers
