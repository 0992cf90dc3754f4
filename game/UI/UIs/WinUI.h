#pragma once
// The screen of the Win state (the main tutorial's task is done): what the
// level earned, counted up per currency, and the button to go on. With
// adverts, a "get" button, an "earn" button and the reward wheel whose arrow
// picks the multiplier; without (our build), the next button alone.
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "Data/Currency.h"
#include "UI/ElementDefs.h"
#include "UI/UIBase.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace Brenvo::Interfaces {
class IGameFlow;
}

namespace Brenvo::UI {
class AdWheelArrow;
}

namespace Brenvo::UI::UIs {

class EconomyUI;

struct WinUIDef {
  glm::vec4 shade{0.05f, 0.1f, 0.2f, 0.6f};
  PanelDef panel{"winPanel", {0.5f, 0.5f}, {0, 0}, {900, 1120}, kPanelShade};
  PanelDef ribbon{"winRibbon", {0.5f, 1.0f}, {0, 60}, {760, 150}, kGreen};
  LabelDef title{"winTitle", "Well done!", 88, kCream};
  LabelDef text{"winText", "The pyramid loved it.", 50, kCream, {0.5f, 1.0f}, {0, -150}, {800, 80}};
  // One counter per currency; those the level earned something of show side
  // by side, the others not at all.
  int counters = 2;
  glm::vec2 currencyRowCenter{0, -300};
  glm::vec2 currencySize{330, 110};
  float currencyGap = 30;
  glm::vec4 currencyColor{0.1f, 0.08f, 0.2f, 0.9f};
  float currencyFontSize = 60;
  // The wheel, shown with adverts only.
  PanelDef wheel{"adWheel", {0.5f, 0.5f}, {0, -40}, {440, 440}, {0, 0, 0, 0}};
  glm::vec4 wheelRim{0.98f, 0.85f, 0.4f, 1};
  ButtonDef getButton{"getButton", "", {0.5f, 0.0f}, {-215, 80}, {400, 150}, {0.45f, 0.42f, 0.55f, 1}};
  ButtonDef earnButton{"earnButton", "", {0.5f, 0.0f}, {215, 80}, {400, 150}, kOrange};
  ButtonDef nextButton{"nextButton", "", {0.5f, 0.0f}, {0, 80}, {460, 150}, kGreen};
  LabelDef getText{"getText", "Get 0", 56, kCream};
  LabelDef earnText{"earnText", "0", 56, kCream};
  LabelDef nextText{"nextText", "NEXT", 66, kCream};
  // Without the wheel the panel holds less: its height with counters shown,
  // and with none (a level that earned nothing).
  float plainHeight = 720;
  float bareHeight = 520;
};

class WinUI : public UIBase {
 public:
  // Builds the screen, called "winUI", as the last child of `canvas`.
  static WinUI* Create(engine::GameObject& canvas, const WinUIDef& def = {});

  // Where the buttons' intent goes; nullptr (the default) ignores taps.
  void SetFlow(Interfaces::IGameFlow* flow) { flow_ = flow; }
  // The currency counters the get button counts up to the balances (they
  // already hold the level's earnings), and those balances. Either may be null.
  void SetEconomy(EconomyUI* economy, const std::map<Data::CurrencyType, int>* balances) {
    economyUI_ = economy;
    balances_ = balances;
  }
  // What the level earned, shown when the screen opens.
  void SetEarned(int money, int gems) {
    earnedMoney_ = money;
    earnedGems_ = gems;
  }
  // Maps each currency to its counter, shows the group `adsIntegrated`
  // chooses and binds the buttons. Once.
  void Initialize(const std::vector<Data::Currency>& currencies, bool adsIntegrated);
  void OnShow() override;
  void Awake() override;
  void LateUpdate() override;

  // "Get " and the abbreviated value.
  void UpdateGetValue(int value);
  // Whether the counter of that currency shows (the level earned some).
  bool ShowsCurrency(Data::CurrencyType currencyType) const;
  // Counts the currency's text from `previousAmount` to `currencyAmount` over a second.
  void UpdateCurrencyText(Data::CurrencyType currencyType, int previousAmount, int currencyAmount);
  // The advert's earn: there is no advert, so the reward is only logged.
  void EarnButton_OnClick();
  void GetButton_OnClick();

  std::vector<engine::ui::Text*> currencyTexts;
  std::vector<engine::ui::Image*> currencyImages;
  engine::ui::Button *getButton = nullptr, *earnButton = nullptr, *nextButton = nullptr;
  engine::ui::Text *getText = nullptr, *earnText = nullptr, *nextText = nullptr;
  AdWheelArrow* adWheelArrow = nullptr;

 private:
  Interfaces::IGameFlow* flow_ = nullptr;
  EconomyUI* economyUI_ = nullptr;
  const std::map<Data::CurrencyType, int>* balances_ = nullptr;
  // Shows only the counters of what was earned, centred, and fits the
  // panel to what it holds.
  void LayOutRewards();

  std::map<Data::CurrencyType, engine::ui::Text*> _currencyTypesTexts;
  std::vector<Data::CurrencyType> counterTypes_;  // per counter, once initialised
  engine::GameObject* panel_ = nullptr;           // in the screen's own tree
  glm::vec2 rowCenter_{0.0f}, counterSize_{0.0f};
  float counterGap_ = 0, panelHeight_ = 0, plainHeight_ = 0, bareHeight_ = 0;
  std::map<Data::CurrencyType, engine::ui::Image*> _currencyTypesImages;
  int earnedMoney_ = 0, earnedGems_ = 0;
  int shownEarn_ = -1;  // the earn text's last value, so it is rewritten only on a change
  bool initialized_ = false;
  bool adsIntegrated_ = false;
};

}  // namespace Brenvo::UI::UIs
