/*
 * Forwards loans and returns to a pool held by handle; once that pool is gone, loans yield nullptr
 * and returns do nothing.
 */
#include "Managers/PoolLink.h"

#include "Managers/PoolManager.h"

namespace Brenvo::Managers {

void PoolLink::SetPool(PoolManager* pool) { pool_ = pool; }

Data::Object::OPrefabInfo* PoolLink::GetFromPool(int id) {
  PoolManager* pool = pool_.Get();
  return pool ? pool->GetFromPool(id) : nullptr;
}

void PoolLink::RePoolObject(Data::Object::OPrefabInfo* copy) {
  if (PoolManager* pool = pool_.Get()) pool->RePoolObject(copy);
}

}  // namespace Brenvo::Managers
