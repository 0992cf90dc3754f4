/*
 * Looks a template up by id with a linear scan in list order.
 */
#include "Data/GamePrefabsData.h"

namespace Brenvo::Data {

const PrefabData* GamePrefabsData::Find(int id) const {
  for (const PrefabData& p : PrefabDataList)
    if (p.id == id) return &p;
  return nullptr;
}

}  // namespace Brenvo::Data
