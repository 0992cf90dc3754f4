/*
 * Resolves the pool handle here, where PoolManager is a complete type.
 */
#include "Data/Object/OPrefabInfo.h"

#include "Managers/PoolManager.h"

namespace Brenvo::Data::Object {

Managers::PoolManager* OPrefabInfo::pool() const { return pool_.Get(); }

}  // namespace Brenvo::Data::Object
