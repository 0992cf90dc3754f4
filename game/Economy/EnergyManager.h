#pragma once
// The hub's energy: spent to start a level, refilled one step per
// `refillTime` seconds of wall-clock time, also while the game is closed or
// in the background. It also shows the stored gold and the next level, and
// tells the islands whether they may be clicked.
//
// Stored in the preferences: "CurrentEnergy" (int) and "LastEnergyTime", the
// wall-clock moment the running refill step began, written as ISO 8601 UTC to
// the second ("2026-12-29T10:00:00Z"). Counting from the step's start (rather
// than from the save) keeps the part of a step already waited for across
// loads, so leaving and coming back never costs the player time.
#include <optional>
#include <string>

#include "Data/Structures.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine::ui {
class Text;
class Button;
}  // namespace engine::ui
namespace Brenvo::Interfaces {
class IGameFlow;
}

class EnergyManager : public engine::Component {
 public:
  static constexpr const char* LastEnergyTimeKey = "LastEnergyTime";
  static constexpr const char* EnergyKey = "CurrentEnergy";

  int energyCost = 5;
  int maxEnergy = 10;
  int currentEnergy = 0;  // 0..maxEnergy
  int energyPerInterval = 1;
  float refillTime = 900;      // seconds per refill step
  float nextEnergyTime = 900;  // seconds left in the running step

  // Shown texts; any may be null (then it is not shown).
  engine::ui::Text *energyText = nullptr, *timerText = nullptr, *goldText = nullptr, *playBtnText = nullptr;
  engine::ui::Button* playBtn = nullptr;

  // The save file's content, read at start; empty when there is none yet.
  std::optional<Brenvo::Data::Structures::GameData> GameData;
  int gold = 0;

  // Tells the islands whether they may be clicked.
  static thread_local engine::Event<bool> OnClickIslands;

  // Where the play and island intents go; handed over when the hub is built.
  void SetFlow(Brenvo::Interfaces::IGameFlow* flow) { flow_ = flow; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The play button: with enough energy, spends it, saves it and starts the
  // level through the flow; otherwise nothing happens.
  void UseEnergy();
  // The island button.
  void FarmScene();
  void SetIslands(bool s);

  // Reads the energy and its stamp, adds the steps completed since (capped),
  // and saves it back.
  void LoadEnergy();
  // Writes the energy and the running step's start, then flushes the store.
  void SaveEnergy();
  // Once a second of game time: runs the count-down while energy is not full.
  void CheckEnergyRefill();
  void UpdateUI();
  std::optional<Brenvo::Data::Structures::GameData> DeserializeAllData();

  // Shows the stored gold again (a gold pack bought in the hub calls it).
  void RefreshGold();

  // "Level: N" for the saved level, or the first level without a save.
  std::string PlayButtonLabel() const;

 private:
  // The wall clock in seconds since the epoch.
  double Now() const;

  Brenvo::Interfaces::IGameFlow* flow_ = nullptr;
  engine::Subscription focusSubscription_;
  bool warnedBadStamp_ = false;
  std::string textBuffer_;  // reused by the once-a-second texts
};
