// Steady play allocates nothing: after a few warm-up shots of a level, a
// window of shots (flights, merges, resting cubes, the board's saves) makes
// no heap allocation on the game's thread. Counted through the C allocator
// itself (this executable replaces malloc), so the physics library's and
// the standard library's allocations count too. BRENVO_ALLOC_TRACE=1 prints
// the call stack of each one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "Gameplay/Player/PlayerController.h"
#include "Managers/CubeManager.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "Managers/UIManager.h"
#include "bench/alloc_counter.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/ui/ui_system.h"
#include "game_fixture.h"

using Brenvo::Managers::GameManager;
using Brenvo::Managers::GameState;

namespace {

class SteadyPlay : public test::GameFixture {
 protected:
  static constexpr int kLevel = 12;  // a task long enough for the window
  // Drags sideways to `x` and lets go, then lets the shot fly and land.
  // Returns the heap allocations the game's frames made meanwhile.
  std::uint64_t Shoot(float x) {
    std::uint64_t made = 0;
    auto frame = [&] {
      const std::uint64_t before = ThisThreadAllocationCount();
      TraceAllocations(true);
      host_->Frame(brenvo_app::GameHost::kFixedFrame);
      TraceAllocations(false);
      made += ThisThreadAllocationCount() - before;
      host_->BeginInput();
    };
    host_->input().PointerDown({540, 700});
    frame();
    for (int i = 1; i <= 4; ++i) {
      host_->input().PointerMove({540 + (x - 540) * static_cast<float>(i) / 4, 700});
      frame();
    }
    host_->input().PointerUp({x, 700});
    frame();
    for (int i = 0; i < 40; ++i) frame();
    return made;
  }
};

TEST_F(SteadyPlay, AWindowOfShotsAllocatesNothing) {
  WritePlayedSave(kLevel);
  Start();
  Run(1.2);
  glm::vec2 start;
  ASSERT_TRUE(host_->ui().FindTapPoint("startButtonEventTrigger", start));
  host_->input().PointerDown(start);
  Frame();
  host_->input().PointerUp(start);
  Frame();
  Run(1.5);
  GameManager& gm = *GameManager::Instance;
  ASSERT_EQ(gm.CurrentState(), GameState::InGame);
  int merges = 0;
  const engine::Subscription counting = gm.CubeManager->OnMergeAction.Subscribe([&](auto*) { ++merges; });
  // Shots near the middle of the lane: they land on one another and merge.
  engine::Random aim(7);
  auto shoot = [&] {
    gm.currentTaskMoveCount = std::max(gm.currentTaskMoveCount, 5);  // never out of moves
    const int moves = gm.currentTaskMoveCount;
    const std::uint64_t made = Shoot(aim.Range(420.0f, 660.0f));
    EXPECT_EQ(gm.currentTaskMoveCount, moves - 1) << "the drag shot the cube";
    return made;
  };
  // Warm-up: the first flights, contacts and saves of this level.
  for (int shot = 0; shot < 4; ++shot) shoot();
  const int mergesBefore = merges;
  std::uint64_t made = 0;
  int shots = 0;
  for (; shots < 16; ++shots) made += shoot();
  EXPECT_EQ(made, 0u) << "heap allocations in " << shots << " shots of steady play (BRENVO_ALLOC_TRACE=1 shows where)";
  // The window was play: shots that flew, landed and merged, on a level
  // still going.
  EXPECT_GT(merges, mergesBefore);
  EXPECT_FALSE(gm.UIManager->LevelEnding->activeSelf());
}

}  // namespace
