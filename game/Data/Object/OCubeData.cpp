#include "Data/Object/OCubeData.h"

#include "Gameplay/Cube/CubeController.h"
#include "Managers/CubeManager.h"
#include "Managers/GameManager.h"
#include "engine/core/game_object.h"

namespace Brenvo::Data::Object {

void OCubeData::Awake() {
  if (!cube) cube = gameObject().GetComponent<Gameplay::Cube::CubeController>();
}

CubeData OCubeData::GetData() const {
  CubeData d;
  d.number = number;
  return d;
}

void OCubeData::SetData(const CubeData& data) {
  number = data.number;
  if (!cube) return;
  cube->SetNumber(number);
  if (auto* gm = Managers::GameManager::Instance; gm && gm->CubeManager) cube->SetColor(gm->CubeManager->GetColorByNumber(number));
}

}  // namespace Brenvo::Data::Object
