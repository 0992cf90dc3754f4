#pragma once
// The panel shown when the moves run out. Three boards on one shade:
//   movesPanel     five more moves for 100 gold, or the way to the gold shop
//                  when the player has less; its close button gives up
//   tryAgainPanel  after giving up: the way back to the hub
//   shop           the six gold packs, over the other two
// Every time the panel is shown it reads the gold again and binds the buy
// button to exactly one action.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "UI/ElementDefs.h"
#include "engine/core/component.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace Brenvo::Interfaces {
class IGameFlow;
class IGameSession;
}  // namespace Brenvo::Interfaces

struct LevelFailedDef {
  glm::vec4 shade{0.2f, 0.05f, 0.08f, 0.6f};
  Brenvo::UI::PanelDef movesPanel{"movesPanel", {0.5f, 0.5f}, {0, 40}, {900, 820}, Brenvo::UI::kPanelShade};
  Brenvo::UI::LabelDef movesTitle{"movesTitle", "Out of moves!", 88, Brenvo::UI::kCream, {0.5f, 1.0f}, {0, -120}, {800, 130}};
  Brenvo::UI::PanelDef movesBadge{"movesBadge", {0.5f, 0.5f}, {0, 50}, {240, 240}, Brenvo::UI::kOrange};
  Brenvo::UI::LabelDef movesBadgeText{"movesBadgeText", "+5", 120, Brenvo::UI::kCream};
  Brenvo::UI::LabelDef movesOffer{"movesOffer", "5 more moves for 100 gold", 50, Brenvo::UI::kCream, {0.5f, 0.0f}, {0, 280}, {800, 80}};
  Brenvo::UI::ButtonDef buyMoves{"buyMoves", "", {0.5f, 0.0f}, {0, 80}, {600, 170}, Brenvo::UI::kGreen};
  // The caption inside the buy button; its text says which action is bound.
  Brenvo::UI::LabelDef buyMovesTxt{"buyMovesTxt", "Buy Moves", 72, Brenvo::UI::kCream};
  // The gold the player has, in the corner opposite the close button.
  Brenvo::UI::PanelDef movesGoldBox{"movesGoldBox", {0.0f, 1.0f}, {30, -30}, {240, 90}, {0.1f, 0.08f, 0.2f, 0.9f}};
  Brenvo::UI::LabelDef movesGold{"movesGold", "0", 50, {0.98f, 0.8f, 0.25f, 1}, {1.0f, 0.5f}, {-20, 0}, {150, 90}};
  Brenvo::UI::ButtonDef movesCloseBtn{"movesCloseBtn", "X", {1.0f, 1.0f}, {-30, -30}, {120, 120}, {0.86f, 0.26f, 0.3f, 1}};

  Brenvo::UI::PanelDef tryAgainPanel{"tryAgainPanel", {0.5f, 0.5f}, {0, 40}, {900, 720}, Brenvo::UI::kPanelShade};
  Brenvo::UI::LabelDef tryAgainTitle{"tryAgainTitle", "Level failed", 88, Brenvo::UI::kCream, {0.5f, 1.0f}, {0, -90}, {800, 130}};
  Brenvo::UI::LabelDef tryAgainText{"tryAgainText", "Back to the island for another try", 52, Brenvo::UI::kCream, {0.5f, 0.5f}, {0, 40}, {760, 200}};
  Brenvo::UI::ButtonDef tyAgainCloseBtn{"tyAgainCloseBtn", "TRY AGAIN", {0.5f, 0.0f}, {0, 80}, {600, 170}, Brenvo::UI::kOrange};

  Brenvo::UI::PanelDef shop{"shop", {0.5f, 0.5f}, {0, 0}, {980, 1400}, {0.12f, 0.1f, 0.22f, 0.96f}};
  Brenvo::UI::LabelDef shopTitle{"shopTitle", "Gold shop", 90, {0.98f, 0.8f, 0.25f, 1}, {0.5f, 1.0f}, {0, -90}, {800, 130}};
  // There is no payment provider on the desktop; the panel says so.
  Brenvo::UI::LabelDef shopNote{"shopNote", "No payment here: a pack is yours at once", 38, Brenvo::UI::kCream, {0.5f, 0.0f}, {0, 60}, {900, 70}};
  Brenvo::UI::ButtonDef shopCloseBtn{"shopCloseBtn", "X", {1.0f, 1.0f}, {-30, -30}, {120, 120}, {0.86f, 0.26f, 0.3f, 1}};
  // The packs' grid: two columns, rows from the top.
  glm::vec2 packSize{420, 300};
  glm::vec2 packGap{40, 40};
  float packTop = -240;
  glm::vec4 packColor{0.98f, 0.74f, 0.18f, 1};
  float packAmountSize = 74;
  float packPriceSize = 44;
};

// A pack as the shop shows it: the product id is also the button's name.
struct GoldPackView {
  std::string id;
  std::string title;
  std::string price;
};

class LevelFailed : public engine::Component {
 public:
  static constexpr int kMovePrice = 100;
  static constexpr int kBoughtMoves = 5;

  // Builds the panel, called "levelFailed", as the last child of `canvas`,
  // inactive, with one button per pack in `packs` (in that order).
  static LevelFailed* Create(engine::GameObject& canvas, const LevelFailedDef& def = {},
                             const std::vector<GoldPackView>& packs = {});

  // What the buttons reach; any may be null (a command then does only its
  // own panel's part). `topPanel` hides while the panel is open, `goldText`
  // shows the gold after buying moves.
  void SetFlow(Brenvo::Interfaces::IGameFlow* flow) { flow_ = flow; }
  void SetSession(Brenvo::Interfaces::IGameSession* session) { session_ = session; }
  void SetScreens(engine::GameObject* topPanel, engine::ui::Text* goldText) {
    topPanel_ = topPanel;
    goldText_ = goldText;
  }
  // A press on a pack: the product id goes to whoever sells it.
  std::function<void(std::string_view)> onPackPressed;

  void Open();
  void OnEnable() override;

  void OpenShop();
  void CloseShop();
  void BuyMoves();
  void CloseMovesPanel();
  void ReturnMenu();
  bool ShopOpen() const;

  engine::GameObject* movesPanel = nullptr;
  engine::GameObject* tryAgainPanel = nullptr;
  engine::GameObject* shop = nullptr;
  engine::ui::Button* movesCloseBtn = nullptr;
  engine::ui::Button* tyAgainCloseBtn = nullptr;
  engine::ui::Button* buyMoves = nullptr;
  engine::ui::Text* buyMovesTxt = nullptr;
  engine::ui::Text* movesGold = nullptr;  // the gold read when shown
  int gold = 0;  // the gold read when last shown

 private:
  void BindButtons();
  Brenvo::Interfaces::IGameFlow* flow_ = nullptr;
  Brenvo::Interfaces::IGameSession* session_ = nullptr;
  engine::GameObject* topPanel_ = nullptr;
  engine::ui::Text* goldText_ = nullptr;
};
