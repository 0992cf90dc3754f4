// The out-of-moves panel and the gold shop on a bare runtime with the headless
// UI: the UI manager's screens, a session that only keeps the moves, the
// store service and the preferences the gold lives in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/ui/ui_fixture.h"
#include "Data/StoreCatalogue.h"
#include "Economy/IAPManager.h"
#include "Interfaces/IGameSession.h"
#include "Managers/UIManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/store/local_store.h"
#include "engine/ui/text.h"
#include "recording_flow.h"

using Brenvo::Managers::UIManager;

namespace {

// Stands in for the running game: it always reports InGame, has no player data and ignores saves
// and state changes. The move count is the one thing it keeps, so a test can set it before a tap
// and read straight afterwards what the panel wrote.
class Session : public Brenvo::Interfaces::IGameSession {
 public:
  Brenvo::Managers::GameState CurrentState() const override { return Brenvo::Managers::GameState::InGame; }
  void RaiseState(Brenvo::Managers::GameState) override {}
  bool IsDebug() const override { return false; }
  Brenvo::Data::Structures::PlayerData* Progress() override { return nullptr; }
  int MovesLeft() const override { return moves; }
  void SetMovesLeft(int m) override { moves = m; }
  void SaveProgress() override {}
  void SaveAll() override {}
  void FinishTutorial() override {}
  void StartFreshRun() override {}
  int moves = 0;
};

// Wires the screens as one chain: a tap on a pack reaches onPackPressed, which calls Buy on the
// IAPManager. A completed purchase then shows up in the "gold" preference, the gold text and the
// panel's caption, which is where the tests look.
class OutOfMoves : public test::UiFixture {
 protected:
  OutOfMoves() : store_(Brenvo::Data::StoreCatalogue::Products()) {
    // The store is registered before any component is added, so it can already be found when
    // UIManager and IAPManager come to life.
    runtime.SetService<engine::LocalStore>(&store_);
    engine::GameObject* root = runtime.CreateObject("GameManager");
    ui_ = root->AddComponent<UIManager>();
    ui_->SetCollaborators(&flow_, nullptr, nullptr);
    panel_ = ui_->levelFailedUI;
    panel_->SetSession(&session_);
    iap_ = panel_->shop->AddComponent<IAPManager>();
    iap_->SetCollaborators(nullptr, ui_->goldText, ui_->levelFailed);
    panel_->onPackPressed = [this](std::string_view id) { iap_->Buy(id); };
    ui_->menuUI->OnHide();
    ui_->HideLoadingScreen();
    Frame();
  }
  void SetGold(int gold) { runtime.prefs().SetInt("gold", gold); }
  // The default of -1 tells a missing key from a player who has 0 gold.
  int Gold() { return runtime.prefs().GetInt("gold", -1); }
  void Open() {
    ui_->ShowOutOfMoves();
    // The tests compare scales with exact end values, so this wait has to outlast the opening
    // animation.
    Run(0.4f);
  }
  // Rounds up to whole frames: a partly covered last frame is still run in full.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) Frame();
  }
  void TapNamed(const char* name) {
    glm::vec2 p;
    // A failed ASSERT leaves only this helper, not the calling test, which carries on without the
    // tap having happened.
    ASSERT_TRUE(ui.FindTapPoint(name, p)) << name << " is not there to tap";
    Tap(p);
    Frame();
  }
  bool CanTap(const char* name) {
    glm::vec2 p;
    return ui.FindTapPoint(name, p);
  }
  float ScaleOf(const engine::GameObject* go) const { return go->transform().localScale().x; }

  engine::LocalStore store_;
  test::RecordingFlow flow_;
  Session session_;
  UIManager* ui_ = nullptr;
  LevelFailed* panel_ = nullptr;
  IAPManager* iap_ = nullptr;
};

TEST_F(OutOfMoves, TheBuyButtonOffersWhatTheGoldAllows) {
  struct Case {
    int gold;
    const char* caption;
    int goldAfter, movesAfter;
    bool shopOpen, panelOpen;
  };
  // The rows sit on both sides of the price of 100. 99 is too little, so the tap opens the shop,
  // keeps the gold and leaves the panel up; 100 is just enough and ends at 0. With 250, 150 remain
  // and the moves become 5.
  const std::vector<Case> cases = {
      {0, "Buy Gold", 0, 0, true, true},
      {99, "Buy Gold", 99, 0, true, true},
      {100, "Buy Moves", 0, 5, false, false},
      {250, "Buy Moves", 150, 5, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    SetGold(c.gold);
    session_.moves = 0;
    // The fixture lives through all rows, and a row with too little gold leaves the shop open for
    // the next one.
    panel_->CloseShop();
    Open();
    EXPECT_EQ(panel_->buyMovesTxt->text(), c.caption);
    EXPECT_EQ(ScaleOf(ui_->topMainPanel), 0.0f) << "the top panel hides behind the offer";
    TapNamed("buyMoves");
    EXPECT_EQ(Gold(), c.goldAfter);
    EXPECT_EQ(session_.moves, c.movesAfter);
    EXPECT_EQ(panel_->ShopOpen(), c.shopOpen);
    EXPECT_EQ(ui_->levelFailed->activeSelf(), c.panelOpen);
    if (!c.panelOpen) {
      EXPECT_EQ(ui_->goldText->text(), std::to_string(c.goldAfter));
      EXPECT_EQ(ScaleOf(ui_->topMainPanel), 1.0f);
    }
    // Rows that end in the shop leave the panel active, so it is switched off by hand to let the
    // next Open start from a hidden panel.
    ui_->levelFailed->SetActive(false);
  }
}

// The gold goes 350, 250, 150, 50, so a click that charged twice would show in the round where it
// happened.
TEST_F(OutOfMoves, EachShowingChargesOneMovePriceForOneClick) {
  SetGold(350);
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    session_.moves = 0;
    Open();
    TapNamed("buyMoves");
    EXPECT_EQ(Gold(), 350 - 100 * round);
    EXPECT_EQ(session_.moves, 5) << "set, not added";
  }
  // 50 left: the fourth showing offers gold, and a click takes nothing.
  Open();
  EXPECT_EQ(panel_->buyMovesTxt->text(), "Buy Gold");
  TapNamed("buyMoves");
  EXPECT_EQ(Gold(), 50);
}

TEST_F(OutOfMoves, GivingUpLeadsThroughTryAgainToTheHubOnce) {
  SetGold(500);
  for (int round = 0; round < 2; ++round) {
    flow_.calls.clear();
    Open();
    EXPECT_FALSE(CanTap("tyAgainCloseBtn")) << "the try-again board waits at scale zero";
    TapNamed("movesCloseBtn");
    Run(0.6f);
    EXPECT_EQ(ScaleOf(panel_->movesPanel), 0.0f);
    EXPECT_EQ(ScaleOf(panel_->tryAgainPanel), 1.0f);
    EXPECT_EQ(Gold(), 500) << "giving up costs nothing";
    TapNamed("tyAgainCloseBtn");
    // Comparing the whole list, cleared at the start of each round, also catches a second
    // ReturnToHub.
    EXPECT_EQ(flow_.calls, std::vector<std::string>{"ReturnToHub"});
    EXPECT_FALSE(ui_->levelFailed->activeSelf());
    EXPECT_EQ(ScaleOf(ui_->topMainPanel), 1.0f);
  }
}

TEST_F(OutOfMoves, EveryPackGrantsItsGoldAndSwitchesTheOffer) {
  const std::vector<std::pair<std::string, int>> table = {{"gold_235", 235},   {"gold_605", 605},
                                                         {"gold_1650", 1650}, {"gold_3960", 3960},
                                                         {"gold_5775", 5775}, {"gold_16500", 16500}};
  // A pack added to the catalogue without a row here fails at once instead of going untested.
  ASSERT_EQ(Brenvo::Data::StoreCatalogue::Packs().size(), table.size());
  for (const auto& [id, amount] : table) {
    SCOPED_TRACE(id);
    // 40 is below the price, so the buy button leads to the shop. Even the smallest pack lifts it
    // to 275, past 100, which is why the caption must change for every row.
    SetGold(40);
    Open();
    TapNamed("buyMoves");
    ASSERT_TRUE(panel_->ShopOpen());
    ASSERT_EQ(panel_->buyMovesTxt->text(), "Buy Gold");
    TapNamed(id.c_str());  // the store completes at once on this device
    EXPECT_EQ(Gold(), 40 + amount);
    EXPECT_EQ(ui_->goldText->text(), std::to_string(40 + amount));
    EXPECT_FALSE(panel_->ShopOpen()) << "the shop closes";
    EXPECT_TRUE(ui_->levelFailed->activeSelf()) << "the offer stays open";
    EXPECT_EQ(panel_->buyMovesTxt->text(), "Buy Moves");
    ui_->levelFailed->SetActive(false);
  }
}

TEST_F(OutOfMoves, AnAmountNoPackGivesIsRefusedButTheShopStillCloses) {
  SetGold(40);
  Open();
  TapNamed("buyMoves");
  engine::Log::StartCapture();
  // Called directly, past the store, because no listed pack gives 100.
  iap_->CompleteBuying(100);
  store_.CompletePurchase("gold_999");  // not listed: reported failed, never completed
  engine::Log::StopCapture();
  EXPECT_EQ(Gold(), 40);
  // Both messages are expected once: the amount is reported as an unknown product, yet the
  // completion step still runs to its end and closes the shop.
  EXPECT_EQ(engine::Log::CountCaptured("Bilinmeyen ürün satın alındı: 100"), 1);
  EXPECT_EQ(engine::Log::CountCaptured("Satın alma tamamlandı: 100"), 1);
  EXPECT_FALSE(panel_->ShopOpen());
  EXPECT_EQ(panel_->buyMovesTxt->text(), "Buy Gold");
}

TEST_F(OutOfMoves, APurchaseWithThePanelClosedDoesNotOpenIt) {
  SetGold(0);
  // Completes a purchase with no tap before it, so the gold must arrive without the panel ever
  // having been shown.
  store_.CompletePurchase("gold_235");
  EXPECT_EQ(Gold(), 235);
  EXPECT_FALSE(ui_->levelFailed->activeSelf());
}

}  // namespace
