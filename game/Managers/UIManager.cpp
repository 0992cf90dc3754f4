#include "Managers/UIManager.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "Gameplay/Pyramid/PyramidManager.h"
#include "Gameplay/Truck.h"
#include "Managers/EventManager.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "UI/UIBase.h"
#include "UI/UiFactory.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Brenvo::Managers {

using Gameplay::Cube::FruitType;
using UI::UiFactory;

namespace {
constexpr glm::vec4 kPanel{0.16f, 0.13f, 0.28f, 0.82f};
constexpr glm::vec4 kGreen{0.25f, 0.72f, 0.35f, 1};
constexpr glm::vec4 kOrange{0.96f, 0.55f, 0.16f, 1};

glm::vec4 FruitColor(FruitType f) {
  switch (f) {
    case FruitType::Apple: return {0.88f, 0.2f, 0.22f, 1};
    case FruitType::Aubergine: return {0.48f, 0.25f, 0.62f, 1};
    case FruitType::Corn: return {0.96f, 0.78f, 0.18f, 1};
  }
  return {1, 1, 1, 1};
}

std::string FruitSpriteName(FruitType f, int number) {
  const char* fruit = f == FruitType::Apple ? "apple" : f == FruitType::Aubergine ? "aubergine" : "corn";
  return fmt::format("fruit_{}_{}", fruit, number);
}

UI::UIBase* Screen(engine::GameObject& canvas, const char* name, GameState state, glm::vec4 shade) {
  engine::GameObject* go = UiFactory::FullScreen(canvas, name, shade, shade.a > 0);
  auto* screen = go->AddComponent<UI::UIBase>();
  screen->state = state;
  return screen;
}
}  // namespace

void UIManager::Awake() { Build(); }

void UIManager::Build() {
  if (built_) return;
  built_ = true;
  engine::Runtime& rt = runtime();
  engine::GameObject* canvas = UiFactory::Canvas(rt, &gameObject(), "HudCanvas", 10);
  spawnCanvas = canvas;

  // Top panel: level caption, moves and gold, and the task row beneath.
  // The top panel takes hits like any visible image: a release over it never shoots.
  topMainPanel = UiFactory::RoundedPanel(*canvas, "topMainPanel", {0.5f, 1.0f}, {0, -40}, {1000, 250}, kPanel, true);
  playerLvl = UiFactory::Label(*topMainPanel, "playerLvl", "Level 1", 54, UiFactory::kCream, {0.5f, 1.0f}, {0, -20}, {400, 70});
  engine::GameObject* movesBox = UiFactory::RoundedPanel(*topMainPanel, "movesBox", {0.0f, 1.0f}, {30, -20}, {250, 90}, kOrange);
  numberOfMoves = UiFactory::Label(*movesBox, "numberOfMoves", "10", 62, UiFactory::kCream);
  UiFactory::Label(*topMainPanel, "movesCaption", "MOVES", 30, UiFactory::kCream, {0.0f, 1.0f}, {30, -112}, {250, 40});
  engine::GameObject* goldBox = UiFactory::RoundedPanel(*topMainPanel, "goldBox", {1.0f, 1.0f}, {-30, -20}, {250, 90}, {0.98f, 0.78f, 0.2f, 1});
  goldText = UiFactory::Label(*goldBox, "goldText", "0", 56, UiFactory::kInk);
  UiFactory::Label(*topMainPanel, "goldCaption", "GOLD", 30, UiFactory::kCream, {1.0f, 1.0f}, {-30, -112}, {250, 40});
  taskImagePrefab = UiFactory::Panel(*topMainPanel, "taskPanel", {0.5f, 0.0f}, {0, 20}, {660, 120}, {0, 0, 0, 0});

  // State screens, in switching order.
  menuUI = Screen(*canvas, "menuUI", GameState::Menu, {0.1f, 0.08f, 0.2f, 0.55f});
  UiFactory::Label(menuUI->gameObject(), "title", "BRENVO", 150, UiFactory::kCream, {0.5f, 0.62f}, {0, 0}, {1000, 200});
  UiFactory::Label(menuUI->gameObject(), "subtitle", "Merge fruit cubes. Feed the pyramid.", 48, UiFactory::kCream,
                   {0.5f, 0.54f}, {0, 0}, {1000, 90});
  UiFactory::Button(menuUI->gameObject(), "playBtn", "PLAY", {0.5f, 0.38f}, {0, 0}, {520, 170}, kGreen,
                    [] { EventManager::Raise(GameState::InGame); });

  inGameUI = Screen(*canvas, "inGameUI", GameState::InGame, {0, 0, 0, 0});

  winUI = Screen(*canvas, "winUI", GameState::Win, {0.05f, 0.1f, 0.2f, 0.6f});
  engine::GameObject* winPanel = UiFactory::RoundedPanel(winUI->gameObject(), "winPanel", {0.5f, 0.5f}, {0, 0}, {860, 700}, kPanel);
  UiFactory::Label(*winPanel, "winTitle", "Well done!", 96, UiFactory::kCream, {0.5f, 1.0f}, {0, -60}, {800, 140});
  UiFactory::Label(*winPanel, "winText", "The pyramid loved it.", 50, UiFactory::kCream, {0.5f, 0.55f}, {0, 0}, {800, 100});
  UiFactory::Button(*winPanel, "nextButton", "NEXT", {0.5f, 0.0f}, {0, 70}, {460, 150}, kGreen, [] {
    auto* gm = GameManager::Instance;
    if (!gm) return;
    EventManager::Raise(GameState::Menu);
    gm->GameData = gm->ResetAllData();
    // Until there is a hub to come back through, set the next level up here:
    // its task and the shooter's cube, behind the loading screen.
    gm->InıtGameEl();
  });

  failUI = Screen(*canvas, "failUI", GameState::Fail, {0.2f, 0.05f, 0.08f, 0.6f});
  engine::GameObject* failPanel = UiFactory::RoundedPanel(failUI->gameObject(), "failPanel", {0.5f, 0.5f}, {0, 0}, {860, 700}, kPanel);
  UiFactory::Label(*failPanel, "failTitle", "Oops!", 110, UiFactory::kCream, {0.5f, 1.0f}, {0, -60}, {800, 150});
  UiFactory::Label(*failPanel, "failText", "A cube fell off the board.", 50, UiFactory::kCream, {0.5f, 0.55f}, {0, 0}, {800, 100});
  UiFactory::Button(*failPanel, "retryButton", "TRY AGAIN", {0.5f, 0.0f}, {0, 70}, {520, 150}, kOrange,
                    [this] { RestartRun(); });
  stateUis = {menuUI, inGameUI, winUI, failUI};

  // Level end: the completed task's caption until the full panel exists.
  LevelEnding = UiFactory::FullScreen(*canvas, "LevelEnding", {0.05f, 0.1f, 0.2f, 0.55f}, true);
  engine::GameObject* endPanel = UiFactory::RoundedPanel(*LevelEnding, "levelEndPanel", {0.5f, 0.5f}, {0, 0}, {860, 600}, kPanel);
  levelEndTitle_ = UiFactory::Label(*endPanel, "levelEndTitle", "Level complete!", 84, UiFactory::kCream, {0.5f, 1.0f},
                                    {0, -70}, {800, 130});
  UiFactory::Button(*endPanel, "levelEndButton", "CONTINUE", {0.5f, 0.0f}, {0, 70}, {520, 150}, kGreen, [this] {
    if (LevelEnding) LevelEnding->SetActive(false);
    EventManager::Raise(GameState::Menu);
    EventManager::Raise(GameState::InGame);
    // The hub would bring the truck back; without one, do it here.
    if (auto* pyramid = Gameplay::Pyramid::PyramidManager::Instance; pyramid && pyramid->truck) pyramid->truck->BasePosition();
    if (auto* gm = GameManager::Instance) gm->InıtGameEl();
  });
  LevelEnding->SetActive(false);

  levelFailed = UiFactory::FullScreen(*canvas, "levelFailed", {0.2f, 0.05f, 0.08f, 0.55f}, true);
  engine::GameObject* movesPanel = UiFactory::RoundedPanel(*levelFailed, "outOfMovesPanel", {0.5f, 0.5f}, {0, 0}, {860, 600}, kPanel);
  UiFactory::Label(*movesPanel, "outOfMovesTitle", "Out of moves", 84, UiFactory::kCream, {0.5f, 1.0f}, {0, -70}, {800, 130});
  UiFactory::Button(*movesPanel, "tryAgainButton", "TRY AGAIN", {0.5f, 0.0f}, {0, 70}, {520, 150}, kOrange, [this] {
    if (levelFailed) levelFailed->SetActive(false);
    RestartRun();
  });
  levelFailed->SetActive(false);

  engine::GameObject* loading = UiFactory::FullScreen(*canvas, "loadingUI", {0.12f, 0.1f, 0.24f, 1}, true);
  UiFactory::Label(*loading, "loadingText", "Loading...", 72, UiFactory::kCream, {0.5f, 0.5f}, {0, 0}, {800, 120});
  loadingUI = loading->AddComponent<UI::UIBase>();
  loadingUI->hasState = false;
}

void UIManager::RestartRun() {
  auto* gm = GameManager::Instance;
  if (!gm) return;
  EventManager::Raise(GameState::Menu);
  EventManager::Raise(GameState::InGame);
  gm->GameData = gm->ResetAllData();
  gm->InıtGameEl();
}

void UIManager::Initialize() {
  ActivateLoadingScreen();
  stateSubscription_ = EventManager::OnGameStateChanged.Subscribe([this](GameState s) { ChangeStateUI(s); });
}

engine::Routine UIManager::ChangeLater(GameState state) {
  co_await engine::WaitForSeconds{0.1f};
  Change(state);
}

void UIManager::ChangeStateUI(GameState state) {
  if (state == GameState::Fail || state == GameState::Win) {
    StartRoutine(ChangeLater(state));
    return;
  }
  if (state == GameState::InGame) {
    if (auto* gm = GameManager::Instance; gm && gm->LevelManager) SetLevelText(gm->LevelManager->CurrentLevel());
  }
  Change(state);
}

void UIManager::Change(GameState state) {
  for (UI::UIBase* screen : stateUis) {
    if (!screen) continue;
    if (screen->hasState && screen->state == state) {
      screen->OnShow();
    } else {
      screen->OnHide();
    }
  }
}

void UIManager::ActivateLoadingScreen() {
  if (loadingUI) loadingUI->OnShow();
}
void UIManager::HideLoadingScreen() {
  if (loadingUI) loadingUI->OnHide();
}

void UIManager::ClearTasks() {
  for (taskData* t : taskImages_) runtime().Destroy(&t->gameObject());
  taskImages_.clear();
}

void UIManager::TaskUiSetup(int number, FruitType fruitType) {
  if (!taskImagePrefab) return;
  const int index = static_cast<int>(taskImages_.size());
  engine::GameObject* go =
      UiFactory::Panel(*taskImagePrefab, "taskImage", {0.0f, 0.5f}, {10.0f + index * 110.0f, 0}, {100, 100}, {1, 1, 1, 0.18f});
  UiFactory::UseSprite(*go->GetComponent<engine::ui::Image>(), "button_rounded", true);
  auto* data = go->AddComponent<taskData>();
  data->myFruitType = fruitType;
  data->number = number;
  // The fruit icon with the number on it; a plain tile with the number when
  // there is no icon for it.
  engine::GameObject* icon = UiFactory::Panel(*go, "icon", {0.5f, 0.5f}, {0, 0}, {92, 92}, {1, 1, 1, 1});
  if (!UiFactory::UseSprite(*icon->GetComponent<engine::ui::Image>(), FruitSpriteName(fruitType, number))) {
    icon->GetComponent<engine::ui::Image>()->SetColor(FruitColor(fruitType));
    UiFactory::Label(*icon, "number", std::to_string(number), 44, UiFactory::kCream);
  }
  data->completeImage = UiFactory::Panel(*go, "completeImage", {1.0f, 1.0f}, {12, 12}, {50, 50}, kGreen);
  UiFactory::UseSprite(*data->completeImage->GetComponent<engine::ui::Image>(), "button_rounded", true);
  engine::GameObject* star = UiFactory::Panel(*data->completeImage, "star", {0.5f, 0.5f}, {0, 0}, {38, 38}, UiFactory::kCream);
  UiFactory::UseSprite(*star->GetComponent<engine::ui::Image>(), "star_filled");
  data->completeImage->SetActive(false);
  taskImages_.push_back(data);
  // Centre the row under the panel.
  const float rowWidth = static_cast<float>(taskImages_.size()) * 110.0f - 10.0f;
  for (std::size_t i = 0; i < taskImages_.size(); ++i) {
    engine::ui::RectTransform::Of(taskImages_[i]->gameObject())
        .Place({0.5f, 0.5f}, {-rowWidth * 0.5f + 50.0f + static_cast<float>(i) * 110.0f, 0}, {100, 100});
  }
}

void UIManager::CloseTaskImage(FruitType fruitType, const glm::vec3& screenPosition, int number) {
  // The open image of that very entry when there is one, so delivering the 8
  // never ticks off the 16; otherwise the last image of the fruit.
  taskData* chosen = nullptr;
  for (auto it = taskImages_.rbegin(); it != taskImages_.rend() && !chosen; ++it) {
    const bool open = !(*it)->completeImage || !(*it)->completeImage->activeSelf();
    if ((*it)->myFruitType == fruitType && (*it)->number == number && open) chosen = *it;
  }
  for (auto it = taskImages_.rbegin(); it != taskImages_.rend() && !chosen; ++it)
    if ((*it)->myFruitType == fruitType) chosen = *it;
  if (!chosen) {
    engine::Log::Warning("no task image for {} to close", Gameplay::Cube::FruitTypeName(fruitType));
    return;
  }
  if (chosen->completeImage) chosen->completeImage->SetActive(true);
  MoveFruitImage(*chosen, screenPosition);
}

void UIManager::MoveFruitImage(taskData& image, const glm::vec3& screenPosition) {
  if (!spawnCanvas) return;
  engine::GameObject* flyer = UiFactory::Panel(*spawnCanvas, "fruitImage", {0, 0}, {0, 0}, {90, 90}, {1, 1, 1, 1});
  if (!UiFactory::UseSprite(*flyer->GetComponent<engine::ui::Image>(), FruitSpriteName(image.myFruitType, image.number)))
    flyer->GetComponent<engine::ui::Image>()->SetColor(FruitColor(image.myFruitType));
  auto& rect = engine::ui::RectTransform::Of(*flyer);
  rect.SetPivot({0.5f, 0.5f});
  // Screen pixels to the reference canvas: the canvas scales uniformly.
  const glm::vec2 target = engine::ui::RectTransform::Of(image.gameObject()).ScreenCenter();
  engine::Handle<engine::GameObject> handle(flyer);
  const glm::vec2 start(screenPosition.x, screenPosition.y);
  engine::Tween::ToVec2([start] { return start; },
                        [handle](glm::vec2 p) {
                          if (auto* go = handle.Get()) {
                            auto& r = engine::ui::RectTransform::Of(*go);
                            glm::vec2 local;
                            if (auto* parent = r.parentRect(); parent && parent->ScreenPointToLocal(p, local))
                              r.SetAnchoredPosition(local - parent->rect().min);
                          }
                        },
                        target, 1.0f)
      .SetTarget(flyer)
      .OnComplete([handle] {
        if (auto* go = handle.Get()) go->runtime().Destroy(go);
      });
}

void UIManager::SetMovesText(int moves) {
  if (numberOfMoves) numberOfMoves->SetText(std::to_string(moves));
}
void UIManager::SetGoldText(int gold) {
  if (goldText) goldText->SetText(std::to_string(gold));
}
void UIManager::SetLevelText(int level) {
  if (playerLvl) playerLvl->SetText(fmt::format("Level {}", level));
}
void UIManager::SetTaskPanelVisible(bool visible) {
  if (taskImagePrefab) taskImagePrefab->transform().SetLocalScale(glm::vec3(visible ? 1.0f : 0.0f));
}

void UIManager::ShowLevelEnd() {
  if (!LevelEnding) return;
  if (auto* gm = GameManager::Instance; gm && gm->GameData.playerData && levelEndTitle_)
    levelEndTitle_->SetText(fmt::format("Level {} reached!", gm->GameData.playerData->currentLevel));
  LevelEnding->SetActive(true);
}

void UIManager::ShowOutOfMoves() {
  if (levelFailed) levelFailed->SetActive(true);
}

std::vector<UIManager::TaskImageState> UIManager::TaskImages() const {
  std::vector<TaskImageState> out;
  for (const taskData* t : taskImages_)
    out.push_back({t->number, t->myFruitType, t->completeImage && t->completeImage->activeSelf()});
  return out;
}

}  // namespace Brenvo::Managers
