/*
 * Calls engine::Haptics and checks the names it keeps in played() and, through a fake backend that
 * appends to the test's own vector, the presets that reach the device. The tests that use
 * CreateHaptics look at the record alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/haptics/haptics.h"

namespace {

// Stands in for a device, to see what reaches the output.
class FakeMotor final : public engine::HapticsBackend {
 public:
  explicit FakeMotor(std::vector<engine::HapticPreset>& felt) : felt_(felt) {}
  void Play(engine::HapticPreset preset) override { felt_.push_back(preset); }

 private:
  std::vector<engine::HapticPreset>& felt_;
};

}  // namespace

TEST(Haptics, RecordsEveryPresetByNameAndPassesItToTheDevice) {
  std::vector<engine::HapticPreset> felt;
  // The motor, owned by h, keeps a reference to felt, so felt is declared first and outlives it.
  engine::Haptics h(std::make_unique<FakeMotor>(felt));
  h.HeavyImpact();
  h.Success();
  h.Failure();
  h.Vibrate();
  h.HeavyImpact();
  // Repeats count: the second HeavyImpact gets its own entry, in call order.
  EXPECT_EQ(h.played(), (std::vector<std::string>{"HeavyImpact", "Success", "Failure", "Vibrate", "HeavyImpact"}));
  EXPECT_EQ(felt.size(), 5u);
  EXPECT_EQ(felt[2], engine::HapticPreset::Failure);
  h.ClearPlayed();
  EXPECT_TRUE(h.played().empty());
  h.Play(engine::HapticPreset::Success);
  EXPECT_EQ(h.played(), (std::vector<std::string>{"Success"}));
}

TEST(Haptics, HeadlessRecordsOnlyAndTheRecordIsBounded) {
  auto h = engine::CreateHaptics(/*headless=*/true);
  // Ten plays past the cap must leave the size at the cap; which entries remain is not checked.
  for (std::size_t i = 0; i < engine::Haptics::kMaxPlayedRecord + 10; ++i) h->HeavyImpact();
  EXPECT_EQ(h->played().size(), engine::Haptics::kMaxPlayedRecord);
}

// Without a controller (as on any test machine) the SDL backend is silent.
TEST(Haptics, RumbleBackendWithoutControllerIsQuiet) {
  auto h = engine::CreateHaptics(/*headless=*/false);
  h->Vibrate();
  EXPECT_EQ(h->played(), (std::vector<std::string>{"Vibrate"}));
}
