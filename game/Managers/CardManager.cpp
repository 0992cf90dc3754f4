/*
 * Runs the boost-card offer from opening to closing and draws the special kind of shooter cubes.
 * An offer is marked as owed in the save, filled with shuffled boosts that are below their cap,
 * counted by Choose and taken away by CloseOffer. Because the save is written both on opening and
 * on choosing, a quit in between leaves the offer owed. Awake loads the boosts and must come
 * before SetCollaborators, which hands them to the cards.
 */
#include "Managers/CardManager.h"

#include "Data/GameAssets.h"
#include "Gameplay/Card/CardController.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Player/PlayerController.h"
#include "Gameplay/Pyramid/PyramidManager.h"
#include "Managers/AudioManager.h"
#include "Managers/EventManager.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "Managers/VibrationsManager.h"
#include "UI/UIs/CardUI.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Brenvo::Managers {

CardManager::CardManager() {
  // Registered by name so that Choose can invoke it with a delay.
  RegisterMethod("ChoiceSettled", [this] { chosenRightNow = false; });
}

void CardManager::Awake() {
  game_ = gameObject().GetComponent<GameManager>();
  allBoosts = Data::GameAssets::Get().boosts;
  cubeBoosts.clear();
  for (const auto& b : allBoosts)
    if (b.id == Data::Boost::kGhostCube || b.id == Data::Boost::kRainbowCube || b.id == Data::Boost::kWingedCube)
      cubeBoosts.push_back(b);
  // An offer's lists keep their room from offer to offer.
  candidates_.reserve(allBoosts.size());
  offered.reserve(static_cast<std::size_t>(Data::Boost::kCardsInOffer));
}

void CardManager::Initialize() {
  stateSubscription_ = EventManager::OnGameStateChanged.Subscribe([this](GameState s) { OnStateChanged(s); });
}

void CardManager::OnStateChanged(GameState state) {
  if (state == GameState::Menu) choosingCard = false;
  // Leaving play takes the row away; an offer not taken yet is still owed
  // (the save says so) and opens again at the next level start.
  if (state != GameState::InGame) HideScreen();
}

void CardManager::SetCollaborators(GameManager* game, LevelManager* levels, UI::UIs::CardUI* screen) {
  // A null game keeps the one Awake found on the same object.
  if (game) game_ = game;
  levels_ = levels;
  screen_ = screen;
  // Empties the list but leaves components added by an earlier call on their cards, so call this
  // once for a given screen.
  cardControllers.clear();
  if (!screen_) return;
  for (const UI::UIs::CardView& view : screen_->cards) {
    auto* card = view.root->AddComponent<Gameplay::Card::CardController>();
    card->title = view.title;
    card->description = view.description;
    card->cardImage = view.cardImage;
    card->selectButton = view.selectButton;
    card->selectedParticle = view.selectedParticle;
    cardControllers.push_back(card);
  }
  // A second pass, so that the row is complete when each card is given its address. The cards get
  // a pointer to this member rather than a list of their own.
  for (auto* card : cardControllers) {
    card->Setup(this, &cardControllers);
    card->KeepRoomFor(allBoosts);
  }
}

bool CardManager::CheckPlayerChosenCard() {
  const Data::Structures::PlayerData* progress = game_ ? game_->Progress() : nullptr;
  if (!progress || progress->tookCurrentBoost) return false;
  // The order matters: with too few boosts OfferCards closes the offer itself, and ChoosingCards
  // run after it would mark the offer open and owed again.
  ChoosingCards();
  OfferCards();
  return true;
}

void CardManager::ChoosingCards() {
  choosingCard = true;
  if (!game_ || !game_->Progress()) return;
  game_->Progress()->tookCurrentBoost = false;
  game_->SavePlayerData();
}

std::vector<const Data::Boost*> CardManager::Candidates(const Data::Structures::PlayerData& progress) const {
  std::vector<const Data::Boost*> out;
  CollectCandidates(progress, out);
  return out;
}

void CardManager::CollectCandidates(const Data::Structures::PlayerData& progress,
                                    std::vector<const Data::Boost*>& out) const {
  out.clear();
  // A maxCollect of zero or less means no cap, and a boost without a count in the save reads as 0.
  // With a cap of 3 a boost is offered at counts 0 to 2. The pointers lead into allBoosts, so that
  // list must not change while they are in use.
  for (const Data::Boost& b : allBoosts)
    if (b.maxCollect <= 0 || progress.BoostCount(b.id).value_or(0) < b.maxCollect) out.push_back(&b);
}

void CardManager::OfferCards() {
  const Data::Structures::PlayerData* progress = game_ ? game_->Progress() : nullptr;
  if (!progress) return;
  CollectCandidates(*progress, candidates_);  // the list's room is kept from offer to offer
  // Fisher-Yates on the game's one generator: every order equally likely.
  for (int i = static_cast<int>(candidates_.size()) - 1; i > 0; --i)
    std::swap(candidates_[static_cast<std::size_t>(i)],
              candidates_[static_cast<std::size_t>(runtime().random().Range(0, i + 1))]);
  offered.clear();
  // Without a screen the offer is still drawn at its usual size, so `offered` is filled though no
  // card shows it. The first entries of the shuffled list are taken, which keeps the boosts
  // distinct.
  const std::size_t cards = screen_ ? cardControllers.size() : static_cast<std::size_t>(Data::Boost::kCardsInOffer);
  if (candidates_.size() < cards) {
    // The boost list's check keeps enough uncapped boosts; a list changed
    // behind it must not leave the player stuck before an empty row.
    engine::Log::Error("only {} boosts can be offered for {} cards; the offer is skipped", candidates_.size(), cards);
    // Counted as taken and saved, or CheckPlayerChosenCard would open the same offer again.
    game_->Progress()->tookCurrentBoost = true;
    game_->SavePlayerData();
    CloseOffer(Data::Boost{});
    return;
  }
  for (std::size_t i = 0; i < cards; ++i) {
    offered.push_back(candidates_[i]->id);
    if (i < cardControllers.size()) cardControllers[i]->SetCard(*candidates_[i]);
  }
  if (screen_) {
    screen_->OnShow();
    screen_->ToggleSelectABoostText(true);
  }
  if (game_ && game_->AudioManager) game_->AudioManager->Play("CardOffer");
  if (game_ && game_->VibrationsManager) game_->VibrationsManager->PlayContinuously(5);
}

bool CardManager::Choose(const Data::Boost& boost) {
  // The first choice locks out others for 5 seconds: a second press in that time returns false and
  // changes nothing, so one offer cannot be counted twice by a quick double press.
  if (chosenRightNow) return false;
  chosenRightNow = true;
  Invoke("ChoiceSettled", 5.0f);
  if (Data::Structures::PlayerData* progress = game_ ? game_->Progress() : nullptr) {
    // A boost with maxCollect -1 is not counted, nor is one the save has no slot for; the offer
    // counts as taken in both cases.
    if (boost.maxCollect != -1)
      if (int* count = progress->BoostCountSlot(boost.id)) *count += 1;
    progress->tookCurrentBoost = true;
    // One save holds both the new count and the taken flag, so a quit cannot keep one without the
    // other.
    game_->SavePlayerData();
  }
  if (game_ && game_->VibrationsManager) game_->VibrationsManager->Play(VibrationsManager::Preset::HeavyImpact);
  if (game_ && game_->AudioManager) game_->AudioManager->Play("CardSelect");
  return true;
}

void CardManager::TogglePrompt(bool enable) {
  if (screen_) screen_->ToggleSelectABoostText(enable);
}

void CardManager::HideScreen() {
  if (screen_) screen_->OnHide();
}

// Hides the row, settles the board, then deals. With the clear-board boost and a pyramid in place
// choosingCard stays true here, which also keeps CubeManager's streak countdown waiting; otherwise
// the offer ends at once.
void CardManager::CloseOffer(const Data::Boost& boost) {
  HideScreen();
  auto* pyramid = levels_ ? levels_->CurrentPyramid() : nullptr;
  if (boost.id == Data::Boost::kClearBoard && pyramid) {
    pyramid->KillAllCubes();  // ends the offer itself once the board is clear
  } else {
    choosingCard = false;
  }
  // Defined before the shooter gets its cube, so the task is there when one is dealt.
  if (pyramid) pyramid->DefineTask();
  // An offer that opened before any task left the shooter empty handed.
  auto* player = levels_ ? levels_->currentPlayer : nullptr;
  // An inactive cube counts as none: the player may still point at one that has left play.
  if (player && (!player->currentCube || !player->currentCube->gameObject().activeInHierarchy())) player->GetCubeByCards();
}

int CardManager::GetChanceOfCardIndex() {
  PercentagesOfCubeBoosts.clear();
  weights.clear();
  GameManager* gm = game_;
  if (gm && gm->GameData.playerData) {
    for (const auto& [id, count] : gm->GameData.playerData->collectedBoostsIds) {
      bool isCubeBoost = false;
      for (const auto& b : cubeBoosts) isCubeBoost |= b.id == id;
      // Two ghost cards and one winged card give chances of 6 and 3. A count of 0 gives a weight
      // of 0, which no draw can fall below.
      if (isCubeBoost) PercentagesOfCubeBoosts.emplace_back(id, count * 3);  // one card is worth 3 points
    }
  }
  for (const auto& [id, percent] : PercentagesOfCubeBoosts) weights.push_back(percent);
  return GetRandomWeightedIndex();
}

// Tries the entries in turn, each against what the earlier ones left of 100. With weights 6 and 3
// the first wins on 0 to 5 of 100; failing that, the second wins on 0 to 2 of 94, which is 3
// percent overall. The last index, here 2, means no entry won. The remainder is appended to
// `weights`, so the list must be rebuilt before the next draw.
int CardManager::GetRandomWeightedIndex() {
  int sum = 0;
  for (int w : weights) sum += w;
  weights.push_back(100 - sum);
  int bound = 100;
  for (std::size_t i = 0; i + 1 < weights.size(); ++i) {
    // Once the running total reaches 100 the bound is spent: later entries never win.
    const int r = bound > 0 ? runtime().random().Range(0, bound) : 0;
    if (r < weights[i]) return static_cast<int>(i);
    bound -= weights[i];
  }
  return static_cast<int>(weights.size()) - 1;
}

int CardManager::DrawCubeBoost() {
  const int index = GetChanceOfCardIndex();
  // An index past the chances is the plain cube, returned as 0 in place of a boost id.
  if (index > static_cast<int>(cubeBoosts.size()) - 1 || index >= static_cast<int>(PercentagesOfCubeBoosts.size())) return 0;
  return PercentagesOfCubeBoosts[static_cast<std::size_t>(index)].first;
}

// The count times the boost's affectValue: 3 cards worth 5 each give 15. An id without a count or
// without a boost gives 0.
float CardManager::CollectedBoostValue(int id, const Data::Structures::PlayerData& progress) const {
  const int count = progress.BoostCount(id).value_or(0);
  for (const auto& b : allBoosts)
    if (b.id == id) return static_cast<float>(count * b.affectValue);
  return 0;
}

}  // namespace Brenvo::Managers
