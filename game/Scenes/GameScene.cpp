#include "Scenes/GameScene.h"

#include "Data/PlayerSettings.h"
#include "Managers/CardManager.h"
#include "Managers/DataManager.h"
#include "Managers/EventManager.h"
#include "Managers/GameManager.h"
#include "Tutorial/TutorialOverlay.h"
#include "engine/core/runtime.h"

namespace Brenvo::Scenes {

void GameScene::Build(engine::Runtime& runtime) {
  // Managers first, the game manager last: it looks them up when it wakes.
  engine::GameObject* root = runtime.CreateObject("GameManager");
  root->SetActive(false);
  root->AddComponent<Managers::EventManager>();
  root->AddComponent<Managers::CardManager>();
  root->AddComponent<Data::PlayerSettings>();
  root->AddComponent<Managers::DataManager>();
  root->AddComponent<Managers::GameManager>();
  root->SetActive(true);

  engine::GameObject* tutorial = runtime.CreateObject("TutorialOverlay");
  tutorial->AddComponent<Tutorial::TutorialOverlay>();
}

}  // namespace Brenvo::Scenes
