#pragma once
// Haptic feedback: the presets heavy impact, success and failure, single or
// as a timed series, gated by the vibration switch. Win and fail states
// answer with a preset of their own.
#include <string>
#include <vector>

#include "Data/GameState.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace Brenvo::Data {
class PlayerSettings;
}

namespace Brenvo::Managers {

class VibrationsManager : public engine::Component {
 public:
  enum class Preset { HeavyImpact, Success, Failure };
  static const char* PresetName(Preset p);

  void Initialize();
  void OnStateChanged(GameState state);
  void Play(Preset preset);
  // `count` heavy-impact pulses 0.03 s apart; restarts a running series.
  void PlayContinuously(int count);
  // A series is under way (its pulses are timed whether or not they are felt).
  bool PlayingContinuously() const { return static_cast<bool>(_continuousRoutine); }

  // Presets felt since the last call (for the script driver's dump).
  std::vector<std::string> TakePlayed();
  const std::vector<std::string>& played() const { return played_; }

 private:
  engine::Routine Pulses(int count);
  engine::RoutineId _continuousRoutine;
  engine::Subscription stateSubscription_;
  // The record of what was played, capped; its full room is taken at once.
  static constexpr std::size_t kPlayedKept = 256;
  std::vector<std::string> played_;
  Data::PlayerSettings* settings_ = nullptr;  // on the same object
};

}  // namespace Brenvo::Managers
