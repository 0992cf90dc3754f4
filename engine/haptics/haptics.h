#pragma once
// The vibration service. Every preset played is recorded by name
// ("HeavyImpact", "Success", "Failure", "Vibrate") whatever the output, so
// tests and the script driver's dump see the same list in every run.
// Whether a vibration is wanted at all (the player's switch) is the caller's
// business: Play always plays.
//
//   auto haptics = CreateHaptics(/*headless=*/false);
//   runtime.SetService<Haptics>(haptics.get());

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class HapticPreset { HeavyImpact, Success, Failure, Vibrate };

std::string_view HapticPresetName(HapticPreset preset);

// Makes a preset felt. A backend that finds no device simply does nothing.
class HapticsBackend {
 public:
  virtual ~HapticsBackend() = default;
  virtual void Play(HapticPreset preset) = 0;
};

// SDL game-controller rumble (SDL code stays in its own file).
std::unique_ptr<HapticsBackend> CreateSdlRumbleBackend();

class Haptics {
 public:
  // Without a backend the service only records.
  explicit Haptics(std::unique_ptr<HapticsBackend> backend = nullptr);
  ~Haptics();

  void Play(HapticPreset preset);
  void HeavyImpact() { Play(HapticPreset::HeavyImpact); }
  void Success() { Play(HapticPreset::Success); }
  void Failure() { Play(HapticPreset::Failure); }
  void Vibrate() { Play(HapticPreset::Vibrate); }

  // Names played since the last ClearPlayed(), oldest first; at most
  // kMaxPlayedRecord are kept.
  const std::vector<std::string>& played() const { return played_; }
  void ClearPlayed() { played_.clear(); }
  static constexpr std::size_t kMaxPlayedRecord = 256;

 private:
  std::unique_ptr<HapticsBackend> backend_;
  std::vector<std::string> played_;
};

// Headless: records only. Otherwise also rumbles a connected controller.
std::unique_ptr<Haptics> CreateHaptics(bool headless);

}  // namespace engine
