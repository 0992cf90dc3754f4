/*
 * Checks that switches and gold written in one run of the game are read back after a restart, and
 * that the file helpers build paths, write and read. The first two tests start the game, change
 * values, restart it, then compare the live objects with what DataManager returns.
 */
#include <gtest/gtest.h>

#include "Data/PlayerSettings.h"
#include "Managers/DataManager.h"
#include "Managers/GameManager.h"
#include "Util/Constants.h"
#include "game_fixture.h"

using Brenvo::Managers::DataManager;
using Brenvo::Managers::GameManager;
using Brenvo::Util::Constants;

class Preferences : public test::GameFixture {};

TEST_F(Preferences, SwitchesDefaultOnPersistAndOnlyOneMeansOn) {
  Start();
  Run(0.1);
  auto* settings = GameManager::Instance->PlayerSettings;
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->VibrationsEnabled());
  EXPECT_TRUE(settings->MusicEnabled());
  EXPECT_TRUE(settings->SfxEnabled());
  settings->ToggleMusic();
  settings->ToggleSfx();
  DataManager::SetData(Constants::SettingsData::VibrationsEnabledPref, 2);  // anything but 1 is off
  Run(0.05);
  Restart();
  Run(0.05);
  // Fetched again because the earlier pointer was taken from the run before Restart.
  settings = GameManager::Instance->PlayerSettings;
  EXPECT_FALSE(settings->MusicEnabled());
  EXPECT_FALSE(settings->SfxEnabled());
  EXPECT_FALSE(settings->VibrationsEnabled());
  // The fallback is 1, so a key that was never stored would read as 1 and fail here; 0 has to come
  // from the toggle.
  EXPECT_EQ(DataManager::GetData(Constants::SettingsData::MusicEnabledPref, 1), 0);
}

TEST_F(Preferences, GoldIsAddedAndStored) {
  Start();
  Run(0.1);
  GameManager::Instance->SetGold(30);
  // SetGold adds to the balance instead of replacing it: 0 + 30 + 12 = 42.
  GameManager::Instance->SetGold(12);
  Run(0.05);
  Restart();
  Run(0.05);
  EXPECT_EQ(DataManager::GetData(Constants::Data::GoldPref, 0), 42);
  EXPECT_EQ(GameManager::Instance->gold, 42);
}

TEST_F(Preferences, PathsAndFiles) {
  Start();
  EXPECT_EQ(DataManager::CombinePath("/GameData.json"), dir_.string() + "/GameData.json");
  ASSERT_TRUE(DataManager::WriteToJson(DataManager::CombinePath("/x.json"), "{}"));
  EXPECT_TRUE(DataManager::CheckFileExists(DataManager::CombinePath("/x.json")));
  EXPECT_EQ(DataManager::ReadFromJson(DataManager::CombinePath("/x.json")), "{}");
  // A missing file reads as an empty string, the same result an empty file would be expected to
  // give.
  EXPECT_EQ(DataManager::ReadFromJson(DataManager::CombinePath("/missing.json")), "");
}
