#pragma once
// The idle island started headless in a fresh data folder, with handy ways
// to its registry, its pool and its save file.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Managers/PoolManager.h"
#include "TaskSystem/RewardManager.h"
#include "game_fixture.h"

namespace test {

class IslandFixture : public GameFixture {
 protected:
  void StartIsland() {
    Start(2);
    Frame();  // the scene's starts
  }
  void RestartIsland() {
    host_.reset();
    StartIsland();
  }
  TaskSystem::RewardManager& Registry() {
    EXPECT_NE(TaskSystem::RewardManager::Instance, nullptr);
    return *TaskSystem::RewardManager::Instance;
  }
  Brenvo::Managers::PoolManager& Pool() {
    auto* pool = host_->runtime().FindObjectOfType<Brenvo::Managers::PoolManager>();
    EXPECT_NE(pool, nullptr);
    return *pool;
  }
  std::filesystem::path IslandSavePath() const { return dir_ / "TaskSaveData.json"; }
  // The island save as it is on disk once pending writes have landed.
  std::string ReadIslandSave() const {
    if (host_) host_->runtime().FlushSaves();
    std::ifstream in(IslandSavePath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void WriteIslandSave(const std::string& text) const { std::ofstream(IslandSavePath(), std::ios::binary) << text; }
};

}  // namespace test
