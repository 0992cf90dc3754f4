#include "Economy/EnergyManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "Data/GameDataSerializer.h"
#include "Interfaces/IGameFlow.h"
#include "Managers/GameManager.h"
#include "Util/Constants.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

thread_local engine::Event<bool> EnergyManager::OnClickIslands;

void EnergyManager::Awake() {
  RegisterMethod("CheckEnergyRefill", [this] { CheckEnergyRefill(); });
}

void EnergyManager::Start() {
  LoadEnergy();
  UpdateUI();
  RefreshGold();
  GameData = DeserializeAllData();
  InvokeRepeating("CheckEnergyRefill", 1.0f, 1.0f);
  if (playBtn) playBtn->onClick().Add([this] { UseEnergy(); });
  if (playBtnText) playBtnText->SetText(PlayButtonLabel());
  // Frames stop while the game is in the background; coming back, the count
  // shown would be stale, so it is read again from the wall clock.
  focusSubscription_ = runtime().focusChanged().Subscribe([this](bool focused) {
    if (!focused) return;
    LoadEnergy();
    UpdateUI();
  });
}

void EnergyManager::OnDestroy() { focusSubscription_.Release(); }

void EnergyManager::RefreshGold() {
  gold = runtime().prefs().GetInt(Brenvo::Util::Constants::Data::GoldPref, 0);
  if (goldText) goldText->SetText(std::to_string(gold));
}

std::string EnergyManager::PlayButtonLabel() const {
  // The level the play button starts, numbered as the game shows it; without
  // a save the player has not played yet: the first level.
  const int level = GameData && GameData->playerData ? std::max(1, GameData->playerData->currentLevel) : 1;
  return "Level: " + std::to_string(level);
}

double EnergyManager::Now() const {
  if (const auto* clock = runtime().Service<engine::WallClock>()) return clock->Now(runtime().time().unscaledTime);
  static const engine::WallClock system = engine::WallClock::FromSystem();
  return system.Now(runtime().time().unscaledTime);
}

void EnergyManager::LoadEnergy() {
  engine::PrefStore& prefs = runtime().prefs();
  currentEnergy = std::clamp(prefs.GetInt(EnergyKey, maxEnergy), 0, maxEnergy);
  const std::string stamp = prefs.GetString(LastEnergyTimeKey, "");
  std::optional<std::int64_t> stepStart;
  if (!stamp.empty()) {
    stepStart = engine::WallClock::ParseIso8601(stamp);
    if (!stepStart && !warnedBadStamp_) {
      engine::Log::Warning("energy time stamp '{}' cannot be read; counting a full refill step from now", stamp);
      warnedBadStamp_ = true;
    }
  }
  if (!stepStart) {
    nextEnergyTime = refillTime;
  } else {
    // Whole seconds: the stamp has no finer grain, and a start a frame after
    // the stamp still shows the full minute.
    const double s = std::floor(Now()) - static_cast<double>(*stepStart);
    if (s < 0) {
      // The clock was set back: nothing is added, and the step ends
      // `refillTime` after the stamp, so the count-down is longer than a step.
      nextEnergyTime = static_cast<float>(refillTime - s);
    } else {
      const double steps = std::floor(s / refillTime);
      const double added = steps * energyPerInterval;
      currentEnergy = static_cast<int>(std::clamp(currentEnergy + added, 0.0, static_cast<double>(maxEnergy)));
      nextEnergyTime = static_cast<float>(refillTime - (s - steps * refillTime));
    }
  }
  // A full tank has no step running: the next one starts when energy is spent.
  if (currentEnergy >= maxEnergy) nextEnergyTime = refillTime;
  SaveEnergy();
}

void EnergyManager::SaveEnergy() {
  engine::PrefStore& prefs = runtime().prefs();
  prefs.SetInt(EnergyKey, currentEnergy);
  // The step began (refillTime - nextEnergyTime) seconds ago, counted in
  // whole seconds as LoadEnergy does.
  const double now = std::floor(Now());
  const double stepStart = currentEnergy >= maxEnergy ? now : now - (refillTime - nextEnergyTime);
  prefs.SetString(LastEnergyTimeKey,
                  engine::WallClock::FormatIso8601(static_cast<std::int64_t>(std::llround(stepStart))) + "Z");
  prefs.Flush();
}

void EnergyManager::CheckEnergyRefill() {
  if (currentEnergy < maxEnergy) {
    nextEnergyTime -= 1;
    if (nextEnergyTime <= 0) {
      currentEnergy = std::clamp(currentEnergy + energyPerInterval, 0, maxEnergy);
      nextEnergyTime = refillTime;
      SaveEnergy();
    }
  }
  UpdateUI();
}

void EnergyManager::UpdateUI() {
  // Formatted into one reused buffer: the hub's idle seconds allocate nothing.
  if (energyText) {
    textBuffer_.clear();
    fmt::format_to(std::back_inserter(textBuffer_), "Energy: {}/{}", currentEnergy, maxEnergy);
    energyText->SetText(textBuffer_);
  }
  if (!timerText) return;
  if (currentEnergy >= maxEnergy) {
    timerText->SetText("Full!");
    return;
  }
  const float left = std::max(nextEnergyTime, 0.0f);
  const int minutes = static_cast<int>(std::floor(left / 60.0f));
  const int seconds = static_cast<int>(std::floor(std::fmod(left, 60.0f)));
  textBuffer_.clear();
  fmt::format_to(std::back_inserter(textBuffer_), "Energy: {:02}:{:02}", minutes, seconds);
  timerText->SetText(textBuffer_);
}

void EnergyManager::UseEnergy() {
  if (currentEnergy < energyCost) return;
  currentEnergy -= energyCost;
  SaveEnergy();
  UpdateUI();
  // The flow brings the truck back, shows the surviving game world, starts
  // its initialisation again and loads the level.
  if (flow_) flow_->PlayFromHub();
}

void EnergyManager::FarmScene() {
  if (flow_) flow_->OpenIsland();
}

void EnergyManager::SetIslands(bool s) { OnClickIslands.Raise(s); }

std::optional<Brenvo::Data::Structures::GameData> EnergyManager::DeserializeAllData() {
  engine::Runtime& rt = runtime();
  if (rt.dataDir().empty()) return std::nullopt;
  rt.saves().Flush();  // the level may have just written it
  const std::string path = rt.dataDir() + Brenvo::Managers::GameManager::kSaveFileName;
  if (!engine::FileExists(path)) return std::nullopt;
  auto text = engine::ReadTextFile(path);
  // A damaged file is the game manager's to set aside; the hub just has no level to show.
  return text ? Brenvo::Data::GameDataSerializer::Deserialize(*text) : std::nullopt;
}
