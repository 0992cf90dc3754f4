#pragma once
// A headless game in a fresh data folder, stepped frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Data/GameAssets.h"
#include "game_host.h"

namespace test {

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Brenvo::Data::GameAssets::Load(BRENVO_ASSET_DIR);
    dir_ = std::filesystem::temp_directory_path() /
           ("brenvo-game-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // The player accepted the terms in an earlier run: the one-time notice
    // would hold every test at its first screen. Its own tests remove this.
    std::ofstream(dir_ / "prefs.json") << R"({"TermsAndPrivacyAccepted": 1})";
  }
  void TearDown() override {
    host_.reset();
    std::filesystem::remove_all(dir_);
  }

  brenvo_app::GameHost& Start(int scene = 1) {
    brenvo_app::HostOptions o;
    o.headless = true;
    o.dataDir = dir_.string();
    o.scene = scene;
    o.islandScene = withIsland_;
    host_ = std::make_unique<brenvo_app::GameHost>(o);
    return *host_;
  }
  void Restart() {
    host_.reset();
    Start();
  }
  void Run(double seconds) {
    const int frames = static_cast<int>(seconds / brenvo_app::GameHost::kFixedFrame + 0.5);
    for (int i = 0; i < frames; ++i) Frame();
  }
  void Frame() {
    host_->Frame(brenvo_app::GameHost::kFixedFrame);
    host_->BeginInput();
  }
  std::string SavePath() const { return (dir_ / "GameData.json").string(); }
  // What the game has saved so far (saves are written off the frame, so this
  // waits for them first).
  std::string ReadSave() const {
    if (host_) host_->runtime().FlushSaves();
    std::ifstream in(SavePath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void WriteSave(const std::string& text) const { std::ofstream(SavePath(), std::ios::binary) << text; }
  // A save of a player past the tutorials, at `level`, with an empty board.
  void WritePlayedSave(int level = 1) const {
    WriteSave(R"({"groundedCubeData": [], "playerData": {"currentLevel": )" + std::to_string(level) +
              R"(, "currentRound": 0, "collectedBoostsIds": {"1": 0, "2": 0, "3": 0, "4": 0, "6": 0},
                 "playedMainTutorial": true, "playedHandPushTutorial": true, "tookCurrentBoost": true}})");
  }

  std::filesystem::path dir_;
  bool withIsland_ = true;  // false before Start: a game without the idle island scene
  std::unique_ptr<brenvo_app::GameHost> host_;
};

}  // namespace test
