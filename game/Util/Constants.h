/*
 * Holds fixed keys, two default values and the combo captions, with a lookup that turns a streak
 * length into its caption. The data is constexpr, so there is no state to set up.
 */
#pragma once
// Preference key names, held once so every reader and writer agrees.
#include <array>
#include <string_view>

namespace Brenvo::Util {

struct Constants {
  // A changed string no longer finds what was stored under the old one.
  struct SettingsData {
    static constexpr std::string_view VibrationsEnabledPref = "vibrationsEnabled";
    static constexpr std::string_view MusicEnabledPref = "musicEnabled";
    static constexpr std::string_view SfxEnabledPref = "sfxEnabled";
    static constexpr std::string_view ColorBlindPalettePref = "colorBlindPalette";
  };
  struct Data {
    static constexpr std::string_view CurrentLevelPref = "currentLevel";
    static constexpr int CurrentLevelPrefDefault = 1;
    static constexpr std::string_view CurrentLevelIDPref = "currentLevelId";
    static constexpr int CurrentLevelIDPrefDefault = 0;
    static constexpr std::string_view GoldPref = "gold";
    static constexpr std::string_view TermsAcceptedPref = "TermsAndPrivacyAccepted";
    static constexpr std::string_view CurrentEnergyPref = "CurrentEnergy";
    static constexpr std::string_view LastEnergyTimePref = "LastEnergyTime";
  };
  // The array's size is fixed at 16: with fewer entries the tail would be empty, and so would the
  // caption for long streaks.
  struct ComboTexts {
    // Caption per streak length; longer streaks use the last entry.
    static constexpr std::array<std::string_view, 16> Combos{
        "", "", "Combo!", "Great!", "Great!", "Crazy!", "Woo-hoo!", "Crazy!",
        "Astonishing!", "Crazy!", "Amazing!", "Amazing!", "Amazing!", "Amazing!", "Amazing!", "God like!"};
    static std::string_view For(int streak) {
      // A negative streak counts as 0, so 1 and below give an empty caption; 2 gives "Combo!" and
      // 15 or more "God like!".
      if (streak < 0) streak = 0;
      return streak < static_cast<int>(Combos.size()) ? Combos[static_cast<std::size_t>(streak)] : Combos.back();
    }
  };
  struct Words {
    static constexpr std::string_view AmountWord = "Amount";
  };
};

}  // namespace Brenvo::Util
