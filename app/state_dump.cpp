#include "state_dump.h"

#include "Data/GameDataSerializer.h"
#include "Managers/GameManager.h"
#include "Tutorial/TutorialOverlay.h"
#include "engine/core/json.h"
#include "engine/core/runtime.h"

namespace brenvo_app {

using Brenvo::Managers::GameManager;
using Brenvo::Managers::GameStateName;

std::string DumpState(engine::Runtime& runtime) {
  engine::Json d = engine::Json::object();
  // Rounded to the frame so that float noise never differs between runs.
  d["time"] = static_cast<float>(runtime.time().time);
  d["scene"] = runtime.activeScene();
  if (GameManager* gm = GameManager::Instance) {
    d["state"] = std::string(GameStateName(gm->CurrentState()));
    d["previousState"] = std::string(GameStateName(gm->PreviousState()));
    auto save = engine::ParseJson(Brenvo::Data::GameDataSerializer::Serialize(gm->GameData));
    d["save"] = save ? *save : engine::Json(nullptr);
    d["moves"] = gm->currentTaskMoveCount;
    d["gold"] = gm->gold;
    d["initialized"] = gm->GameElementsInitialized();
  }
  if (auto* overlay = Brenvo::Tutorial::TutorialOverlay::Instance(); overlay && overlay->IsOpen()) {
    engine::Json t = engine::Json::object();
    t["name"] = overlay->CurrentName();
    t["step"] = overlay->CurrentStep();
    t["text"] = overlay->CurrentText();
    d["tutorial"] = std::move(t);
  } else {
    d["tutorial"] = nullptr;
  }
  return d.dump();
}

}  // namespace brenvo_app
