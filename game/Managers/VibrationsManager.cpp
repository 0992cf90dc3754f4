/*
 * Turns win and fail states, and direct calls, into haptic presets and keeps a capped record of
 * them. The state handler and the timed pulses both go through Play, so the vibration switch gates
 * them in one place. Initialize has to run before state events reach the handler.
 */
#include "Managers/VibrationsManager.h"

#include "Data/PlayerSettings.h"
#include "Managers/EventManager.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/haptics/haptics.h"

namespace Brenvo::Managers {

const char* VibrationsManager::PresetName(Preset p) {
  switch (p) {
    case Preset::HeavyImpact: return "HeavyImpact";
    case Preset::Success: return "Success";
    case Preset::Failure: return "Failure";
  }
  return "HeavyImpact";
}

void VibrationsManager::Initialize() {
  played_.reserve(kPlayedKept);
  stateSubscription_ = EventManager::OnGameStateChanged.Subscribe([this](GameState s) { OnStateChanged(s); });
}

void VibrationsManager::OnStateChanged(GameState state) {
  if (state == GameState::Fail) Play(Preset::Failure);
  if (state == GameState::Win) Play(Preset::Success);
}

void VibrationsManager::Play(Preset preset) {
  if (!settings_) settings_ = gameObject().GetComponent<Data::PlayerSettings>();
  // Read on each call, so turning the switch off mid-series silences the remaining pulses; muted
  // presets are not recorded either.
  if (settings_ && !settings_->VibrationsEnabled()) return;
  if (auto* haptics = runtime().Service<engine::Haptics>()) {
    switch (preset) {
      case Preset::HeavyImpact: haptics->Play(engine::HapticPreset::HeavyImpact); break;
      case Preset::Success: haptics->Play(engine::HapticPreset::Success); break;
      case Preset::Failure: haptics->Play(engine::HapticPreset::Failure); break;
    }
  }
  // Recorded even when the runtime has no haptics service; at 256 entries further ones are dropped
  // until TakePlayed empties the list.
  if (played_.size() < kPlayedKept) played_.emplace_back(PresetName(preset));
}

void VibrationsManager::PlayContinuously(int count) {
  if (_continuousRoutine) StopRoutine(_continuousRoutine);
  _continuousRoutine = StartRoutine(Pulses(count));
}

engine::Routine VibrationsManager::Pulses(int count) {
  for (int i = 0; i < count; ++i) {
    // The wait comes first: three pulses land roughly 0.03, 0.06 and 0.09 s after the start.
    co_await engine::WaitForSeconds{0.03f};
    Play(Preset::HeavyImpact);
  }
  _continuousRoutine = {};
}

std::vector<std::string> VibrationsManager::TakePlayed() {
  std::vector<std::string> out;
  out.swap(played_);
  // The swap gave the reserved buffer away with the entries, so room is taken again.
  played_.reserve(kPlayedKept);
  return out;
}

}  // namespace Brenvo::Managers
