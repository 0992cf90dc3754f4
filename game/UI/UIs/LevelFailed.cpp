/*
 * Builds the out-of-moves panel and runs its choices: buy moves, visit the shop or give up. Create
 * leaves the root inactive; Open activates it, and OnEnable then refreshes the gold, the captions
 * and the button bindings. The root is switched by its active flag, while the boards inside are
 * shown and hidden by scale, 1 or 0. Buying moves and returning to the hub both bring the top
 * panel back and deactivate the root, so the next Open runs OnEnable again.
 */
#include "UI/UIs/LevelFailed.h"

#include "Interfaces/IGameFlow.h"
#include "Interfaces/IGameSession.h"
#include "UI/UiFactory.h"
#include "Util/Constants.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using Brenvo::UI::UiFactory;

namespace {
constexpr float kPanelTurn = 0.25f;

constexpr std::string_view kGold = Brenvo::Util::Constants::Data::GoldPref;
}  // namespace

LevelFailed* LevelFailed::Create(engine::GameObject& canvas, const LevelFailedDef& def,
                                 const std::vector<GoldPackView>& packs) {
  engine::GameObject* go = UiFactory::FullScreen(canvas, "levelFailed", def.shade, true);
  // Inactive before the component is added, so the panel stays hidden while its fields are still
  // null.
  go->SetActive(false);
  auto* panel = go->AddComponent<LevelFailed>();

  // Buttons live inside the panel's own tree, so none outlives it.
  engine::GameObject* moves = UiFactory::RoundedPanel(*go, def.movesPanel, true);
  panel->movesPanel = moves;
  UiFactory::Label(*moves, def.movesTitle);
  engine::GameObject* badge = UiFactory::RoundedPanel(*moves, def.movesBadge);
  UiFactory::Label(*badge, def.movesBadgeText);
  UiFactory::Label(*moves, def.movesOffer);
  panel->buyMoves = UiFactory::Button(*moves, def.buyMoves, nullptr);
  panel->buyMovesTxt = UiFactory::Label(panel->buyMoves->gameObject(), def.buyMovesTxt);
  panel->movesCloseBtn = UiFactory::Button(*moves, def.movesCloseBtn, nullptr);
  engine::GameObject* goldBox = UiFactory::RoundedPanel(*moves, def.movesGoldBox);
  engine::GameObject* coin = UiFactory::Panel(*goldBox, "coin", {0.0f, 0.5f}, {14, 0}, {72, 72}, {1, 1, 1, 1});
  UiFactory::UseSprite(*coin->GetComponent<engine::ui::Image>(), "coin");
  panel->movesGold = UiFactory::Label(*goldBox, def.movesGold);

  engine::GameObject* again = UiFactory::RoundedPanel(*go, def.tryAgainPanel, true);
  panel->tryAgainPanel = again;
  UiFactory::Label(*again, def.tryAgainTitle);
  UiFactory::Label(*again, def.tryAgainText);
  panel->tyAgainCloseBtn = UiFactory::Button(*again, def.tyAgainCloseBtn, nullptr);
  again->transform().SetLocalScale(glm::vec3(0.0f));

  // Built after the other two boards so that it draws over them.
  engine::GameObject* shop = UiFactory::RoundedPanel(*go, def.shop, true);
  panel->shop = shop;
  UiFactory::Label(*shop, def.shopTitle);
  UiFactory::Label(*shop, def.shopNote);
  UiFactory::Button(*shop, def.shopCloseBtn, [panel] { panel->CloseShop(); });
  for (std::size_t i = 0; i < packs.size(); ++i) {
    const float column = (i % 2 == 0) ? -0.5f : 0.5f;
    const float row = static_cast<float>(i / 2);
    // Packs fill the grid left to right, then down. With the defaults pack 0 sits at (-230, -240)
    // and pack 3, in the right column of row 1, at (230, -240 - 340) = (230, -580).
    const glm::vec2 offset{column * (def.packSize.x + def.packGap.x), def.packTop - row * (def.packSize.y + def.packGap.y)};
    // The handler keeps its own copy of the id, because `packs` may be gone by the time the button
    // is pressed. onPackPressed is looked up at the press, so it can be set after Create.
    std::string id = packs[i].id;
    engine::ui::Button* pack =
        UiFactory::Button(*shop, id, "", {0.5f, 1.0f}, offset, def.packSize, def.packColor, [panel, id] {
          if (panel->onPackPressed) panel->onPackPressed(id);
        });
    engine::GameObject& face = pack->gameObject();
    engine::GameObject* packCoin = UiFactory::Panel(face, "coin", {0.5f, 1.0f}, {0, -24}, {96, 96}, {1, 1, 1, 1});
    UiFactory::UseSprite(*packCoin->GetComponent<engine::ui::Image>(), "coin");
    UiFactory::Label(face, "packAmount", packs[i].title, def.packAmountSize, Brenvo::UI::kInk, {0.5f, 0.5f}, {0, -20},
                     {def.packSize.x - 20, 90});
    engine::GameObject* priceTag =
        UiFactory::RoundedPanel(face, "priceTag", {0.5f, 0.0f}, {0, 20}, {def.packSize.x - 80, 76}, Brenvo::UI::kGreen);
    UiFactory::Label(*priceTag, "packPrice", packs[i].price, def.packPriceSize, Brenvo::UI::kCream);
  }
  shop->transform().SetLocalScale(glm::vec3(0.0f));
  return panel;
}

void LevelFailed::Open() { gameObject().SetActive(true); }

void LevelFailed::OnEnable() {
  if (!movesPanel) return;  // still being built
  // Buying moves or giving up shrinks this board to 0, so each showing has to grow it back; the
  // try-again board may still be at 1 from the last visit and is reset at once.
  engine::Tween::Scale(movesPanel->transform(), 1.0f, kPanelTurn).SetTarget(movesPanel);
  tryAgainPanel->transform().SetLocalScale(glm::vec3(0.0f));
  BindButtons();
  gold = runtime().prefs().GetInt(kGold, 0);
  movesGold->SetText(std::to_string(gold));
  if (topPanel_) topPanel_->transform().SetLocalScale(glm::vec3(0.0f));
  // Exactly one of the two actions: what was bound on an earlier showing goes.
  buyMoves->onClick().Clear();
  // Exactly 100 gold is enough to buy; 99 leads to the shop.
  if (gold < kMovePrice) {
    buyMovesTxt->SetText("Buy Gold");
    buyMoves->onClick().Add([this] { OpenShop(); });
  } else {
    buyMovesTxt->SetText("Buy Moves");
    buyMoves->onClick().Add([this] { BuyMoves(); });
  }
}

// Runs on every showing, so the old listeners are cleared first; otherwise one tap would act once
// per earlier showing. Clearing also drops listeners added from outside.
void LevelFailed::BindButtons() {
  movesCloseBtn->onClick().Clear();
  movesCloseBtn->onClick().Add([this] { CloseMovesPanel(); });
  tyAgainCloseBtn->onClick().Clear();
  tyAgainCloseBtn->onClick().Add([this] { ReturnMenu(); });
}

void LevelFailed::OpenShop() {
  shop->SetActive(true);
  shop->transform().SetLocalScale(glm::vec3(1.0f));
}

// Only the scale changes and the object stays active, which is why ShopOpen checks the scale as
// well as the active flag.
void LevelFailed::CloseShop() { shop->transform().SetLocalScale(glm::vec3(0.0f)); }

bool LevelFailed::ShopOpen() const { return shop && shop->activeSelf() && shop->transform().localScale().x > 0.0f; }

void LevelFailed::BuyMoves() {
  // The stored gold is read again, as `gold` holds the amount from the last showing and may be out
  // of date. With too little nothing changes and the panel stays open; 250 gold leaves 150.
  const int stored = runtime().prefs().GetInt(kGold, 0);
  if (stored < kMovePrice) return;
  gold = stored - kMovePrice;
  runtime().prefs().SetInt(kGold, gold);
  if (goldText_) goldText_->SetText(std::to_string(gold));
  // Set, not added: the level goes on with five moves whatever was left.
  if (session_) session_->SetMovesLeft(kBoughtMoves);
  engine::Tween::Scale(movesPanel->transform(), 0.0f, kPanelTurn).SetTarget(movesPanel);
  if (topPanel_) topPanel_->transform().SetLocalScale(glm::vec3(1.0f));
  gameObject().SetActive(false);
}

// The second board starts to grow when the first has finished shrinking, so the two never turn
// together: 0.25 + 0.25 = 0.5 in all.
void LevelFailed::CloseMovesPanel() {
  engine::GameObject* again = tryAgainPanel;
  engine::Tween::Scale(movesPanel->transform(), 0.0f, kPanelTurn).SetTarget(movesPanel).OnComplete([again] {
    engine::Tween::Scale(again->transform(), 1.0f, kPanelTurn).SetTarget(again);
  });
}

// Undoes the hiding done in OnEnable and closes this panel before the flow takes over. Without a
// flow the panel still closes.
void LevelFailed::ReturnMenu() {
  if (topPanel_) topPanel_->transform().SetLocalScale(glm::vec3(1.0f));
  gameObject().SetActive(false);
  // The flow clears the board, resets the states and leaves for the hub.
  if (flow_) flow_->ReturnToHub();
}
