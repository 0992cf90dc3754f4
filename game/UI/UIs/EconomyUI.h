#pragma once
// The currency counters: one icon and one number per currency in play, each
// number counting to a new balance over a second. The same screen keeps a
// small pool of floating icons for the earn burst: icons that fly from where
// currency was earned to its counter and bump the counter's icon as each one
// lands. The burst changes no balance; the caller earns through the currency
// store, which starts the counting.
#include <functional>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "Data/Currency.h"
#include "Data/CurrencyType.h"
#include "UI/ElementDefs.h"
#include "UI/UIBase.h"
#include "engine/core/routine.h"

namespace engine {
class Camera;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Brenvo::UI::UIs {

struct EconomyUIDef {
  // Counters side by side from the top left, under the top panel.
  int counters = 2;
  glm::vec2 firstCounter{30, -320};
  glm::vec2 counterSize{300, 100};
  float counterGap = 20;
  glm::vec4 counterColor{0.16f, 0.13f, 0.28f, 0.82f};
  glm::vec2 iconSize{84, 84};
  float fontSize = 56;
  int floatingImages = 10;
  float countSeconds = 1.0f;
  float flightSeconds = 1.0f;
  float launchGap = 0.05f;  // between two icons of a burst
  int spread = 50;          // icons start up to this far (canvas units) from the spot
  float punch = 0.75f;
  float punchSeconds = 0.4f;
  int punchVibrato = 4;
};

class EconomyUI : public UIBase {
 public:
  // Builds the screen, called "economyUI" and shown in the Menu state, as
  // the last child of `canvas`.
  static EconomyUI* Create(engine::GameObject& canvas, const EconomyUIDef& def = {});

  // Run on every landing (the heavy-impact haptic, gated by the vibration
  // switch) and on the landing of a burst's last icon (the "MoneyEarn"
  // sound). Either may be empty.
  std::function<void()> onIconLanded;
  std::function<void()> onBurstLanded;

  // Ties counter i and icon i to currencies[i], shows each balance of
  // `amounts` and hides the screen. Once; needs at least as many counters as
  // currencies.
  void Initialize(const std::vector<Data::Currency>& currencies, const std::map<Data::CurrencyType, int>& amounts);
  // Counts the currency's number from previousAmount to currencyAmount over
  // a second through AbbreviationUtility. Calls never cancel each other: the
  // tween updated last in a frame decides the text.
  void UpdateCurrencyText(Data::CurrencyType currencyType, int previousAmount, int currencyAmount);
  static void UpdateCurrencyImage(engine::ui::Image& image, const std::string& currencySprite);
  static void DisableFloatingImage(engine::ui::Image& image);
  engine::Routine DisableUIAfterDelay(float delay);

  // The burst of ⌊amount⌋ / 100 icons (at least 1; none when negative) from
  // the pointer's position. `sellIcon` is not used.
  void AnimateEarnByUI(Data::CurrencyType currencyType, float amount, engine::ui::Image* sellIcon = nullptr);
  // The same burst from where `spawnAt` shows through `camera`.
  void AnimateEarn(const engine::GameObject& spawnAt, const engine::Camera& camera, Data::CurrencyType currencyType,
                   float amount);
  // The burst from a point on the logical screen (pixels, origin bottom left).
  void AnimateEarnFrom(glm::vec2 screenPoint, Data::CurrencyType currencyType, float amount);

  void OnShow() override;

  std::vector<engine::ui::Text*> currencyTexts;
  std::vector<engine::ui::Image*> currenyImages;
  std::map<Data::CurrencyType, engine::ui::Image*> CurrencyTypesImages;
  std::vector<engine::ui::Image*> floatingImages;

  // Icons launched and skipped (no free icon) since the screen was built.
  int launchedIcons() const { return launched_; }
  int skippedIcons() const { return skipped_; }

 private:
  engine::ui::Image* FreeIcon() const;
  void Land(engine::ui::Image& icon, engine::ui::Image& goal, bool last);
  void KeepShownFor(float seconds);

  std::map<Data::CurrencyType, engine::ui::Text*> _currencyTypesTexts;
  EconomyUIDef def_;
  int launched_ = 0, skipped_ = 0;
  bool initialized_ = false;
  // A burst outside the Menu state shows the screen for its flight only.
  bool shownForBurst_ = false;
  engine::RoutineId hideRoutine_;
};

}  // namespace Brenvo::UI::UIs
