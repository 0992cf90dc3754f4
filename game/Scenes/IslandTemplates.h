#pragma once
// The idle island's pool templates, built in code: the resources a
// collectible throws out (a log, a stone, a gold nugget, a pumpkin slice)
// and the "+N" notice. Their currencies and tuning come from island.json.
#include "Data/GamePrefabsData.h"
#include "Data/IslandData.h"
#include "Data/TemplateId.h"

namespace Brenvo::Managers {
class PoolManager;
}

namespace Brenvo::Scenes {

class IslandTemplates {
 public:
  static constexpr int kLog = Data::TemplateId::IslandLog;
  static constexpr int kStone = Data::TemplateId::IslandStone;
  static constexpr int kGold = Data::TemplateId::IslandGold;
  static constexpr int kPumpkin = Data::TemplateId::IslandPumpkin;
  static constexpr int kNotice = Data::TemplateId::IslandNotice;

  // Every template with its start-up copy count; each copy returns to `pool`.
  static Data::GamePrefabsData All(const Data::IslandData& island, Managers::PoolManager& pool);
};

}  // namespace Brenvo::Scenes
