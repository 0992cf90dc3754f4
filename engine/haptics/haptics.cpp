/*
 * Records each preset by name and passes it to the backend, if there is one. CreateHaptics decides
 * which kind of service a run gets.
 */
#include "engine/haptics/haptics.h"

namespace engine {

std::string_view HapticPresetName(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::HeavyImpact: return "HeavyImpact";
    case HapticPreset::Success: return "Success";
    case HapticPreset::Failure: return "Failure";
    case HapticPreset::Vibrate: return "Vibrate";
  }
  return "Vibrate";
}

Haptics::Haptics(std::unique_ptr<HapticsBackend> backend) : backend_(std::move(backend)) {
  played_.reserve(kMaxPlayedRecord);
}

Haptics::~Haptics() = default;

void Haptics::Play(HapticPreset preset) {
  // Once the record is full, later names are dropped and the oldest stay; the backend still plays
  // them.
  if (played_.size() < kMaxPlayedRecord) played_.emplace_back(HapticPresetName(preset));
  if (backend_) backend_->Play(preset);
}

std::unique_ptr<Haptics> CreateHaptics(bool headless) {
  return std::make_unique<Haptics>(headless ? nullptr : CreateSdlRumbleBackend());
}

}  // namespace engine
