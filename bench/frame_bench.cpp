// A full game frame (logic, physics, tweens, UI; no drawing) with N cubes on
// the board, next to a bare Bullet world holding a copy of the very same
// bodies (cloned from the running world, stepped in the same process, turn
// about with the game), and the heap allocations per frame in steady play. A played sequence of shots (each one
// saves, and the board saves once a second) reports its median and worst
// frame: a save that waits for the disk shows up as the worst frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Data/GameAssets.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Player/PlayerController.h"
#include "Managers/CubeManager.h"
#include "Managers/EventManager.h"
#include "Managers/AudioManager.h"
#include "Managers/GameManager.h"
#include "Managers/LevelManager.h"
#include "Managers/PoolManager.h"
#include "Managers/VfxManager.h"
#include "Managers/VibrationsManager.h"
#include "engine/audio/audio_source.h"
#include "bench/alloc_counter.h"
#include "bench/game_board.h"
#include "engine/core/save_service.h"
#include "engine/input/input.h"
#include "engine/physics/bullet_baseline.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/ui_system.h"
#include "game_host.h"

namespace {

using bench::CubeController;
using bench::FillBoard;
using bench::StartGame;

double Median(std::vector<double>& v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

// Runs `step` once per iteration and reports the heap allocations of the
// steps alone as `allocs_per_frame`.
template <class Step>
void CountAllocationsPerFrame(benchmark::State& state, Step& step) {
  std::uint64_t allocations = 0, frames = 0;
  for (auto _ : state) {
    const std::uint64_t before = AllocationCount();
    step();
    allocations += AllocationCount() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}


// Six game frames of 1/60 s hold five physics steps of 0.02 s: one round is
// six frames of the game, then five steps of the bare copy (the order swaps
// every round). `ratio` is the median round of the game over the median round
// of the copy; `allocs_per_frame` counts every allocation of the game frames.
//
// Settled, the board's bodies sleep in both worlds. Shaken, every dynamic
// body of both is given the same small hop before each round (the game's
// through its Rigidbody, the copy's directly), so the same bodies are awake
// on both sides: a board in play compared like with like.
constexpr glm::vec3 kShake{0.0f, 0.6f, 0.0f};  // a hop of about 2 cm: the board stays as laid out

void GameFrameAgainstBareBullet(benchmark::State& state, bool shaken) {
  Brenvo::Data::GameAssets::Load(BRENVO_ASSET_DIR);
  // A folder of this process's own: benches run side by side must not share one.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("brenvo-frame-bench-" + std::to_string(::getpid()));
  auto host = StartGame(dir.string());
  auto& cubes = *Brenvo::Managers::GameManager::Instance->CubeManager;
  FillBoard(*host, static_cast<int>(state.range(0)));
  engine::BulletBaseline bare;
  host->runtime().Service<engine::PhysicsWorld>()->CloneInto(bare);
  for (int i = 0; i < 50; ++i) bare.Step(0.02f);

  using Clock = std::chrono::steady_clock;
  std::vector<double> gameRounds, bareRounds;
  gameRounds.reserve(1 << 16);
  bareRounds.reserve(1 << 16);
  std::vector<engine::Rigidbody*> bodies;  // every dynamic body of the game's world
  bodies.reserve(cubes.cubesInScene().size() + 1);
  auto gatherBodies = [&] {
    bodies.clear();
    for (CubeController* c : cubes.cubesInScene())
      if (c->body && !c->body->isKinematic()) bodies.push_back(c->body);
    const auto* level = Brenvo::Managers::GameManager::Instance->LevelManager;
    const auto* player = level ? level->currentPlayer : nullptr;
    if (player && player->currentCube && player->currentCube->body) bodies.push_back(player->currentCube->body);
  };
  std::uint64_t allocations = 0, frames = 0;
  int gameAwake = 0, bareAwake = 0, rounds = 0;
  bool gameFirst = true;
  auto gameRound = [&] {
    if (shaken)
      for (engine::Rigidbody* b : bodies) b->AddForce(kShake, engine::ForceMode::VelocityChange);
    const std::uint64_t before = AllocationCount();
    const auto t0 = Clock::now();
    for (int f = 0; f < 6; ++f) host->Frame(brenvo_app::GameHost::kFixedFrame);
    const auto t1 = Clock::now();
    allocations += AllocationCount() - before;
    frames += 6;
    gameRounds.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  };
  auto bareRound = [&] {
    if (shaken) bare.Kick(kShake);
    const auto t0 = Clock::now();
    for (int k = 0; k < 5; ++k) bare.Step(0.02f);
    const auto t1 = Clock::now();
    bareRounds.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  };
  gatherBodies();
  for (auto _ : state) {
    if (gameFirst) {
      gameRound();
      bareRound();
    } else {
      bareRound();
      gameRound();
    }
    gameFirst = !gameFirst;
    // How many bodies each side had awake, averaged over the rounds.
    gameAwake += host->runtime().Service<engine::PhysicsWorld>()->stats().awakeBodies;
    bareAwake += bare.awakeBodies();
    ++rounds;
  }
  const double game = Median(gameRounds), reference = Median(bareRounds);
  state.counters["cubes"] = static_cast<double>(cubes.cubesInScene().size());
  state.counters["awake"] = rounds ? static_cast<double>(gameAwake) / rounds : 0;
  state.counters["bare_awake"] = rounds ? static_cast<double>(bareAwake) / rounds : 0;
  state.counters["frame_us"] = game / 6;
  state.counters["bare_physics_us"] = reference / 6;
  state.counters["ratio"] = reference > 0 ? game / reference : 0;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  host.reset();
  std::filesystem::remove_all(dir);
}

void BM_GameFrame(benchmark::State& state) { GameFrameAgainstBareBullet(state, false); }
BENCHMARK(BM_GameFrame)->Arg(20)->Arg(60)->Arg(120)->Arg(200)->Unit(benchmark::kMicrosecond);

// A fixed number of rounds: the shaken board is watched for a few game
// minutes, not for as long as the timer likes.
void BM_GameFrameShaken(benchmark::State& state) { GameFrameAgainstBareBullet(state, true); }
BENCHMARK(BM_GameFrameShaken)->Arg(20)->Arg(60)->Arg(120)->Arg(200)->Iterations(1500)->Unit(benchmark::kMicrosecond);

// One shot per iteration: press, drag a little, release, then wait out the
// cooldown. Every frame is timed on its own; the data folder is on the same
// disk as a player's would be.
void BM_ShotAndSaveFrames(benchmark::State& state) {
  Brenvo::Data::GameAssets::Load(BRENVO_ASSET_DIR);
  auto host = StartGame((std::filesystem::current_path() / "brenvo-shot-bench").string());
  auto& gm = *Brenvo::Managers::GameManager::Instance;
  constexpr int kWaitFrames = 36;  // past the shot cooldown
  std::vector<double> frameMicros;
  frameMicros.reserve(static_cast<std::size_t>(state.max_iterations) * (kWaitFrames + 3));
  std::uint64_t allocations = 0, worstAllocations = 0;
  int sceneLoads = 0;
  bool startingScene = false;
  auto timedFrame = [&] {
    const int scene = host->runtime().activeScene(), previous = host->runtime().previousScene();
    const std::uint64_t before = AllocationCount();
    const auto t0 = std::chrono::steady_clock::now();
    host->Frame(brenvo_app::GameHost::kFixedFrame);
    const auto t1 = std::chrono::steady_clock::now();
    const std::uint64_t made = AllocationCount() - before;
    const bool loaded = host->runtime().activeScene() != scene || host->runtime().previousScene() != previous;
    if (loaded || startingScene) {
      // A finished level going on through the hub builds a scene, and the
      // next frame starts what it built: neither is a shot's frame.
      sceneLoads += loaded;
      startingScene = loaded;
      host->BeginInput();
      return;
    }
    allocations += made;
    worstAllocations = std::max(worstAllocations, made);
    host->BeginInput();
    frameMicros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  };
  int shot = 0;
  for (auto _ : state) {
    gm.currentTaskMoveCount = 99;  // the run never ends in an out-of-moves panel
    const float x = 540.0f + static_cast<float>((shot * 37) % 7 - 3) * 40.0f;
    host->input().PointerDown({540, 700});
    timedFrame();
    host->input().PointerMove({x, 700});
    timedFrame();
    host->input().PointerUp({x, 700});
    timedFrame();
    for (int i = 0; i < kWaitFrames; ++i) timedFrame();
    ++shot;
    // A finished level shows its panels; go on to the next level untimed (a
    // level build is not a shot).
    for (const char* button : {"levelEndButton", "nextButton", "startButtonEventTrigger"}) {
      glm::vec2 p;
      if (!host->ui().FindTapPoint(button, p)) continue;
      host->input().PointerDown(p);
      host->Frame(brenvo_app::GameHost::kFixedFrame);
      host->BeginInput();
      host->input().PointerUp(p);
      for (int i = 0; i < 90; ++i) {
        host->Frame(brenvo_app::GameHost::kFixedFrame);
        host->BeginInput();
      }
    }
  }
  std::sort(frameMicros.begin(), frameMicros.end());
  state.counters["frames"] = static_cast<double>(frameMicros.size());
  state.counters["rounds"] = gm.GameData.playerData ? gm.GameData.playerData->currentRound : -1;
  state.counters["median_frame_us"] = frameMicros[frameMicros.size() / 2];
  state.counters["worst_frame_us"] = frameMicros.back();
  state.counters["p99_frame_us"] = frameMicros[frameMicros.size() * 99 / 100];
  state.counters["worst_over_median"] = frameMicros.back() / frameMicros[frameMicros.size() / 2];
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frameMicros.size());
  state.counters["worst_frame_allocs"] = static_cast<double>(worstAllocations);
  state.counters["scene_loads_left_out"] = sceneLoads;
  host.reset();
  std::filesystem::remove_all(std::filesystem::current_path() / "brenvo-shot-bench");
}
BENCHMARK(BM_ShotAndSaveFrames)->Iterations(100)->Unit(benchmark::kMillisecond);

// The cube pool running out in play: one cube is lent every 20th frame (a
// brisk player's shots) and kept, until well past the copies start-up made. Reports the worst frame's time
// and allocations next to the median frame's, and one copy's allocations.
void BM_PoolGrowthFrames(benchmark::State& state) {
  Brenvo::Data::GameAssets::Load(BRENVO_ASSET_DIR);
  auto host = StartGame((std::filesystem::temp_directory_path() / "brenvo-growth-bench").string());
  auto& gm = *Brenvo::Managers::GameManager::Instance;
  std::vector<double> frameMicros;
  std::vector<std::uint64_t> frameAllocs;
  frameMicros.reserve(static_cast<std::size_t>(state.max_iterations));
  frameAllocs.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    const std::uint64_t before = AllocationCount();
    const auto t0 = std::chrono::steady_clock::now();
    // Kept out of play, so only the lending shows in the frame.
    if (frameMicros.size() % 20 == 0)
      if (CubeController* c = gm.CubeManager->GetCube()) c->gameObject().SetActive(false);
    host->Frame(brenvo_app::GameHost::kFixedFrame);
    const auto t1 = std::chrono::steady_clock::now();
    frameAllocs.push_back(AllocationCount() - before);
    frameMicros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  const double worstAllocs = static_cast<double>(*std::max_element(frameAllocs.begin(), frameAllocs.end()));
  std::sort(frameAllocs.begin(), frameAllocs.end());
  std::sort(frameMicros.begin(), frameMicros.end());
  state.counters["median_frame_us"] = frameMicros[frameMicros.size() / 2];
  state.counters["worst_frame_us"] = frameMicros.back();
  state.counters["worst_over_median"] = frameMicros.back() / frameMicros[frameMicros.size() / 2];
  state.counters["worst_frame_allocs"] = worstAllocs;
  state.counters["median_frame_allocs"] = static_cast<double>(frameAllocs[frameAllocs.size() / 2]);
  // One copy's allocations, averaged over ten made at once.
  const int idle = static_cast<int>(gm.PoolManager->pooledObjects().size());
  const std::uint64_t before = AllocationCount();
  const int made = gm.PoolManager->Prepare(Brenvo::Managers::CubeManager::kCubeId, idle + 10);
  state.counters["allocs_per_copy"] = static_cast<double>(AllocationCount() - before) / std::max(made, 1);
}
BENCHMARK(BM_PoolGrowthFrames)->Iterations(1200)->Unit(benchmark::kMicrosecond);

// The save path alone: a board-sized save requested again and again, written
// and synced on the worker. Counts every allocation of both threads.
void BM_SaveRequest(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::current_path() / "brenvo-save-bench";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "GameData.json").string();
  const std::string bytes(static_cast<std::size_t>(state.range(0)), 'x');
  engine::SaveService saves;
  for (int i = 0; i < 3; ++i) {
    saves.Request(path, bytes);
    saves.Flush();
  }
  const std::uint64_t before = AllocationCount();
  std::uint64_t requests = 0;
  for (auto _ : state) {
    saves.Request(path, bytes);
    ++requests;
  }
  saves.Flush();
  state.counters["allocs_per_request"] = static_cast<double>(AllocationCount() - before) / static_cast<double>(requests);
  state.counters["writes"] = static_cast<double>(saves.writesDone());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveRequest)->Arg(12000)->Unit(benchmark::kMicrosecond);

}  // namespace

// A game frame full of feedback: every 12th frame a merge's sound, haptic and
// sparkle, every 30th a throw's sound, every 90th the confetti; the music
// plays throughout. `allocs_per_frame` counts every allocation.
void BM_FeedbackFrame(benchmark::State& state) {
  Brenvo::Data::GameAssets::Load(BRENVO_ASSET_DIR);
  auto host = StartGame((std::filesystem::temp_directory_path() / "brenvo-feedback-bench").string());
  FillBoard(*host, 20);
  auto& gm = *Brenvo::Managers::GameManager::Instance;
  std::uint64_t frame = 0;
  auto step = [&] {
    if (frame % 12 == 0) {
      gm.AudioManager->Play("MergeCube");
      gm.VibrationsManager->Play(Brenvo::Managers::VibrationsManager::Preset::HeavyImpact);
      gm.VfxManager->PlayMergeEffect({static_cast<float>(frame % 5) - 2.0f, 0.7f, 8.0f});
    }
    if (frame % 30 == 0) gm.AudioManager->Play("ThrowCube");
    if (frame % 90 == 0) gm.VfxManager->PlayConfetti();
    if (frame % 300 == 0) gm.VfxManager->ShakeCamera();
    host->Frame(brenvo_app::GameHost::kFixedFrame);
    ++frame;
  };
  // Buffers reach their working size, and the records of what was played
  // (kept for the dump, capped) fill up.
  for (int i = 0; i < 3600; ++i) step();
  CountAllocationsPerFrame(state, step);
  state.counters["music_playing"] = gm.AudioManager->musicSource && gm.AudioManager->musicSource->isPlaying();
}
BENCHMARK(BM_FeedbackFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);


// A hub frame while the player looks around: the energy count-down running
// (its texts change once a second), a finger panning back and forth and the
// wheel zooming in and out. `allocs_per_frame` counts every allocation.
void BM_HubFrame(benchmark::State& state) {
  Brenvo::Data::GameAssets::Load(BRENVO_ASSET_DIR);
  const std::string dir = (std::filesystem::temp_directory_path() / "brenvo-hub-bench").string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/prefs.json") << R"({"CurrentEnergy": 3, "LastEnergyTime": "2026-12-29T09:50:00Z"})";
  brenvo_app::HostOptions o;
  o.dataDir = dir;
  o.scene = 0;
  o.clockStart = 1798538400;  // 2026-12-29T10:00:00Z
  brenvo_app::GameHost host(o);
  engine::Input& input = host.input();
  std::uint64_t frame = 0;
  // Every frame: the finger sweeps 120 px over 60 frames and back; every
  // 30th frame the wheel turns one notch, alternating in and out.
  auto step = [&] {
    const float phase = static_cast<float>(frame % 120);
    const float x = 400 + (phase < 60 ? phase : 120 - phase) * 2;
    if (frame % 120 == 0) input.PointerDown({x, 1100});
    else input.PointerMove({x, 1100});
    if (frame % 30 == 0) input.Wheel(frame % 60 == 0 ? 1.0f : -1.0f);
    host.Frame(brenvo_app::GameHost::kFixedFrame);
    host.BeginInput();
    ++frame;
  };
  for (int i = 0; i < 240; ++i) step();  // buffers reach their working size
  CountAllocationsPerFrame(state, step);
}
BENCHMARK(BM_HubFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
