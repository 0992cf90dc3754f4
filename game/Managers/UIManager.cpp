#include "Managers/UIManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "Data/GameAssets.h"
#include "Data/PlayerSettings.h"
#include "Data/StoreCatalogue.h"
#include "Managers/AudioManager.h"
#include "Managers/CubeManager.h"
#include "Managers/EconomyManager.h"
#include "Managers/EventManager.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "Managers/VibrationsManager.h"
#include "UI/UIBase.h"
#include "UI/UiFactory.h"
#include "Util/ColorContrast.h"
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
glm::vec4 FruitColor(FruitType f) {
  switch (f) {
    case FruitType::Apple: return {0.88f, 0.2f, 0.22f, 1};
    case FruitType::Aubergine: return {0.48f, 0.25f, 0.62f, 1};
    case FruitType::Corn: return {0.96f, 0.78f, 0.18f, 1};
  }
  return {1, 1, 1, 1};
}

// The sprite's name in a buffer of its own: looked up at each task and each
// delivery, it allocates nothing.
struct SpriteName {
  std::array<char, 40> text{};
  std::size_t size = 0;
  operator std::string_view() const { return {text.data(), size}; }
};
SpriteName FruitSpriteName(FruitType f, int number) {
  const char* fruit = f == FruitType::Apple ? "apple" : f == FruitType::Aubergine ? "aubergine" : "corn";
  SpriteName name;
  name.size = fmt::format_to_n(name.text.data(), name.text.size(), "fruit_{}_{}", fruit, number).size;
  name.size = std::min(name.size, name.text.size());
  return name;
}
}  // namespace

void UIManager::Awake() { Build(); }

void UIManager::Build() {
  if (built_) return;
  built_ = true;
  engine::GameObject* canvas = UiFactory::Canvas(runtime(), &gameObject(), "HudCanvas", 10);
  spawnCanvas = canvas;

  // Children of the canvas draw in this order: the top panel under every screen.
  UI::UIs::TopPanel* top = UI::UIs::TopPanel::Create(*canvas, topPanelDef);
  topMainPanel = &top->gameObject();
  playerLvl = top->playerLvl;
  numberOfMoves = top->numberOfMoves;
  goldText = top->goldText;
  taskImagePrefab = top->taskPanel;
  taskImages_.reserve(8);
  taskTiles_.reserve(8);
  idleFlyers_.reserve(8);
  // The tiles of the longest tasks, made now and shown as tasks need them.
  for (int i = 0; i < kTaskTilesPrepared; ++i) BuildTaskTile()->gameObject().SetActive(false);

  menuUI = UI::UIs::MenuUI::Create(*canvas, Data::GameAssets::Get().sprites, menuDef);
  inGameUI = UI::UIs::InGameUI::Create(*canvas, inGameDef);
  winUI = UI::UIs::WinUI::Create(*canvas, winDef);
  failUI = UI::UIs::FailUI::Create(*canvas, failDef);
  // Over the play screens; the card manager shows and hides it.
  cardUI = UI::UIs::CardUI::Create(*canvas, cardDef);
  // Over the state screens: an earn burst may fly across any of them.
  economyUI = UI::UIs::EconomyUI::Create(*canvas, economyDef);
  stateUis = {menuUI, inGameUI, winUI, failUI, economyUI};

  levenEnd = ::LevenEnd::Create(*canvas, levelEndDef);
  LevelEnding = &levenEnd->gameObject();
  levenEnd->SetLevelCaption(playerLvl);
  std::vector<GoldPackView> packs;
  for (const engine::StoreProduct& p : Data::StoreCatalogue::Products()) packs.push_back({p.id, p.title, p.displayPrice});
  levelFailedUI = ::LevelFailed::Create(*canvas, levelFailedDef, packs);
  levelFailed = &levelFailedUI->gameObject();
  loadingUI = UI::UIs::LoadingUI::Create(*canvas, loadingDef);
  // The images that fly to the task's tiles as its cubes are delivered.
  for (int i = 0; i < kTaskTilesPrepared; ++i) {
    engine::GameObject* flyer = UiFactory::Panel(*canvas, "fruitImage", {0, 0}, {0, 0}, {90, 90}, {1, 1, 1, 1});
    flyer->SetActive(false);
    idleFlyers_.push_back(flyer);
  }
  SetCollaborators(flow_, game_, levels_);
}

void UIManager::SetCollaborators(Interfaces::IGameFlow* flow, GameManager* game, LevelManager* levels) {
  flow_ = flow;
  game_ = game;
  levels_ = levels;
  if (menuUI) menuUI->SetFlow(flow);
  if (menuUI && menuUI->settingsUI) menuUI->settingsUI->SetSettings(game ? game->PlayerSettings : nullptr);
  if (winUI) winUI->SetFlow(flow);
  if (failUI) failUI->SetFlow(flow);
  if (levenEnd) levenEnd->SetFlow(flow);
  if (levelFailedUI) {
    levelFailedUI->SetFlow(flow);
    levelFailedUI->SetSession(game);
    levelFailedUI->SetScreens(topMainPanel, goldText);
  }
}

void UIManager::Initialize() {
  if (menuUI) menuUI->Initialize();
  const bool ads = game_ && game_->adsIntegrated;
  if (failUI) failUI->Initialize(ads);
  if (winUI) {
    EconomyManager* economy = game_ ? game_->EconomyManager : nullptr;
    winUI->Initialize(economy ? economy->currencies : std::vector<Data::Currency>{}, ads);
    winUI->SetEconomy(economyUI, economy ? &economy->CurrencyAmounts : nullptr);
  }
  InitializeEconomy();
  if (CubeManager* cubes = game_ ? game_->CubeManager : nullptr)
    paletteSubscription_ = cubes->OnPaletteChanged.Subscribe([this] { PaintTaskTiles(); });
  ActivateLoadingScreen();
  stateSubscription_ = EventManager::OnGameStateChanged.Subscribe([this](GameState s) { ChangeStateUI(s); });
}

void UIManager::InitializeEconomy() {
  if (!economyUI) return;
  EconomyManager* economy = game_ ? game_->EconomyManager : nullptr;
  if (!economy) {
    economyUI->OnHide();
    return;
  }
  economyUI->Initialize(economy->currencies, economy->CurrencyAmounts);
  currencySubscription_ = economy->OnCurrencyChanged.Subscribe(
      [this](Data::CurrencyType type, int previous, int current) { economyUI->UpdateCurrencyText(type, previous, current); });
  VibrationsManager* haptics = game_->VibrationsManager;
  AudioManager* audio = game_->AudioManager;
  // Both managers live on the game root with this one.
  economyUI->onIconLanded = [haptics] {
    if (haptics) haptics->Play(VibrationsManager::Preset::HeavyImpact);
  };
  economyUI->onBurstLanded = [audio] {
    if (audio) audio->Play("MoneyEarn");
  };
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
  if (state == GameState::InGame && levels_ && inGameUI) inGameUI->UpdateCurrentLevelText(levels_->CurrentLevel());
  // One number for the player, on the menu and the top panel alike: the
  // save's level, as the hub and the level end show it.
  if (state == GameState::Menu || state == GameState::InGame) {
    if (const int level = PlayerLevel(); level > 0) {
      SetLevelText(level);
      if (state == GameState::Menu && menuUI) menuUI->SetLevel(level);
    }
  }
  Change(state);
}

void UIManager::Change(GameState state) {
  if (state == GameState::Win && winUI && levels_) winUI->SetEarned(levels_->earnedMoneyInLevel, levels_->earnedGemInLevel);
  for (UI::UIBase* screen : stateUis) {
    if (!screen) continue;
    if (screen->hasState && screen->state == state) {
      screen->OnShow();
    } else {
      screen->OnHide();
    }
  }
  // One end screen at a time: the win or fail screen closes the level's
  // panels; any other state closes them too, since they belong to play.
  if (LevelEnding) LevelEnding->SetActive(false);
  if (levelFailed) levelFailed->SetActive(false);
  endStateShown_ = state == GameState::Win || state == GameState::Fail;
}

void UIManager::ActivateLoadingScreen() {
  if (loadingUI) loadingUI->OnShow();
}
void UIManager::HideLoadingScreen() {
  if (loadingUI) loadingUI->OnHide();
}

void UIManager::ClearTasks() {
  // The tiles stay, hidden, for the next task's images.
  for (taskData* t : taskImages_) t->gameObject().SetActive(false);
  taskImages_.clear();
}

// Big enough to read the digits on a phone at arm's length (about 2 mm).
constexpr float kTaskTile = 116, kTaskIcon = 108, kTaskStep = kTaskTile + 10;

taskData* UIManager::BuildTaskTile() {
  engine::GameObject* go = UiFactory::Panel(*taskImagePrefab, "taskImage", {0.0f, 0.5f}, {0, 0},
                                            {kTaskTile, kTaskTile}, {1, 1, 1, 1});
  UiFactory::UseSprite(*go->GetComponent<engine::ui::Image>(), "button_rounded", true);
  auto* data = go->AddComponent<taskData>();
  data->icon = UiFactory::Panel(*go, "icon", {0.5f, 0.5f}, {0, 0}, {kTaskIcon, kTaskIcon}, {1, 1, 1, 1});
  data->completeImage = UiFactory::Panel(*go, "completeImage", {1.0f, 1.0f}, {12, 12}, {50, 50}, UI::kGreen);
  UiFactory::UseSprite(*data->completeImage->GetComponent<engine::ui::Image>(), "button_rounded", true);
  engine::GameObject* star = UiFactory::Panel(*data->completeImage, "star", {0.5f, 0.5f}, {0, 0}, {38, 38}, UiFactory::kCream);
  UiFactory::UseSprite(*star->GetComponent<engine::ui::Image>(), "star_filled");
  taskTiles_.push_back(data);
  return data;
}

void UIManager::TaskUiSetup(int number, FruitType fruitType) {
  if (!taskImagePrefab) return;
  const std::size_t index = taskImages_.size();
  taskData* data = index < taskTiles_.size() ? taskTiles_[index] : BuildTaskTile();
  engine::GameObject& go = data->gameObject();
  go.GetComponent<engine::ui::Image>()->SetColor(NumberColor(number));
  data->myFruitType = fruitType;
  data->number = number;
  // The fruit icon with the number on it; a plain tile with the number when
  // there is no icon for it.
  auto* icon = data->icon->GetComponent<engine::ui::Image>();
  icon->SetColor({1, 1, 1, 1});
  if (UiFactory::UseSprite(*icon, FruitSpriteName(fruitType, number))) {
    if (data->numberLabel) data->numberLabel->gameObject().SetActive(false);
  } else {
    icon->ClearSprite();
    icon->SetColor(FruitColor(fruitType));
    const glm::vec4 ink = Util::ColorContrast::ReadableInk(FruitColor(fruitType));
    char digits[16];
    const auto written = fmt::format_to_n(digits, sizeof digits, "{}", number);
    const std::string_view text(digits, std::min(written.size, sizeof digits));
    if (!data->numberLabel) {
      data->numberLabel = UiFactory::Label(*data->icon, "number", text, 48, ink);
    } else {
      data->numberLabel->SetText(text);
      data->numberLabel->SetColor(ink);
      data->numberLabel->gameObject().SetActive(true);
    }
  }
  data->completeImage->SetActive(false);
  go.SetActive(true);
  taskImages_.push_back(data);
  // Centre the row under the panel.
  const float rowWidth = static_cast<float>(taskImages_.size()) * kTaskStep - 10.0f;
  for (std::size_t i = 0; i < taskImages_.size(); ++i) {
    engine::ui::RectTransform::Of(taskImages_[i]->gameObject())
        .Place({0.5f, 0.5f}, {-rowWidth * 0.5f + kTaskTile * 0.5f + static_cast<float>(i) * kTaskStep, 0},
               {kTaskTile, kTaskTile});
  }
}

glm::vec4 UIManager::NumberColor(int number) const {
  const CubeManager* cubes = game_ ? game_->CubeManager : nullptr;
  return cubes ? cubes->GetColorByNumber(number) : glm::vec4(1, 1, 1, 0.18f);
}

void UIManager::PaintTaskTiles() {
  for (taskData* t : taskImages_)
    if (auto* tile = t->gameObject().GetComponent<engine::ui::Image>()) tile->SetColor(NumberColor(t->number));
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
  // A flyer back from an earlier delivery, or a new one.
  engine::GameObject* flyer = nullptr;
  if (!idleFlyers_.empty()) {
    flyer = idleFlyers_.back();
    idleFlyers_.pop_back();
    engine::ui::RectTransform::Of(*flyer).Place({0, 0}, {0, 0}, {90, 90});
    flyer->transform().SetAsLastSibling();  // over everything, as a new one would be
    flyer->SetActive(true);
  } else {
    flyer = UiFactory::Panel(*spawnCanvas, "fruitImage", {0, 0}, {0, 0}, {90, 90}, {1, 1, 1, 1});
  }
  auto* picture = flyer->GetComponent<engine::ui::Image>();
  picture->SetColor({1, 1, 1, 1});
  if (!UiFactory::UseSprite(*picture, FruitSpriteName(image.myFruitType, image.number))) {
    picture->ClearSprite();
    picture->SetColor(FruitColor(image.myFruitType));
  }
  auto& rect = engine::ui::RectTransform::Of(*flyer);
  rect.SetPivot({0.5f, 0.5f});
  // Screen pixels to the reference canvas: the canvas scales uniformly.
  const glm::vec2 target = engine::ui::RectTransform::Of(image.gameObject()).ScreenCenter();
  engine::Handle<engine::GameObject> handle(flyer);
  const glm::vec2 start(screenPosition.x, screenPosition.y);
  engine::Tween::ToVec2(runtime(), [start] { return start; },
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
      // A flyer destroyed with its canvas ends its tween before this.
      .OnComplete([this, flyer] {
        flyer->SetActive(false);
        idleFlyers_.push_back(flyer);
      });
}

void UIManager::SetMovesText(int moves) {
  if (numberOfMoves) numberOfMoves->SetText(std::to_string(moves));
}
void UIManager::SetGoldText(int gold) {
  if (goldText) goldText->SetText(std::to_string(gold));
}
int UIManager::PlayerLevel() const {
  if (game_ && game_->GameData.playerData) return game_->GameData.playerData->currentLevel;
  return levels_ ? levels_->CurrentLevel() : 0;
}

void UIManager::SetLevelText(int level) {
  if (playerLvl) playerLvl->SetText(fmt::format("Level {}", level));
}
void UIManager::SetTaskPanelVisible(bool visible) {
  if (taskImagePrefab) taskImagePrefab->transform().SetLocalScale(glm::vec3(visible ? 1.0f : 0.0f));
}

void UIManager::ShowLevelEnd() {
  if (!levenEnd) return;
  // The win or fail screen already ends this play (the tutorial's win leads
  // on to the first task): a second end screen over it would be a second way out.
  if (EndStateScreenShown()) return;
  // A completed level outranks running out of moves on the same shot.
  if (levelFailed) levelFailed->SetActive(false);
  // Without a game manager the panel keeps the caption it was built with.
  if (game_ && game_->GameData.playerData) {
    levenEnd->Open(game_->GameData.playerData->currentLevel);
  } else {
    LevelEnding->SetActive(true);
  }
  levenEnd->GiveStars(0, numberOfMoves);
  ShowLevelEarnings();
}

void UIManager::ShowLevelEarnings() {
  EconomyManager* economy = game_ ? game_->EconomyManager : nullptr;
  if (!economy || !levels_ || !economyUI || !levenEnd || !levenEnd->title) return;
  // The balances took the level's earnings when it was won, without telling
  // the counters: they count up now, as the icons fly from the panel.
  const glm::vec2 from = engine::ui::RectTransform::Of(levenEnd->title->gameObject()).ScreenCenter();
  const std::pair<Data::CurrencyType, int> earned[] = {{Data::CurrencyType::Money, levels_->earnedMoneyInLevel},
                                                      {Data::CurrencyType::Diamond, levels_->earnedGemInLevel}};
  for (const auto& [type, amount] : earned) {
    const auto balance = economy->CurrencyAmounts.find(type);
    if (amount <= 0 || balance == economy->CurrencyAmounts.end()) continue;
    economyUI->UpdateCurrencyText(type, balance->second - amount, balance->second);
    economyUI->AnimateEarnFrom(from, type, static_cast<float>(amount));
  }
}

void UIManager::ShowOutOfMoves() {
  if (EndStateScreenShown() || (LevelEnding && LevelEnding->activeSelf())) return;
  if (levelFailedUI) levelFailedUI->Open();
}

std::vector<UIManager::TaskImageState> UIManager::TaskImages() const {
  std::vector<TaskImageState> out;
  for (const taskData* t : taskImages_)
    out.push_back({t->number, t->myFruitType, t->completeImage && t->completeImage->activeSelf()});
  return out;
}

}  // namespace Brenvo::Managers
