// A full game frame (logic, physics, tweens, UI; no drawing) with N cubes on
// the board, next to a bare Bullet world holding a copy of the very same
// bodies (cloned from the running world, stepped in the same process, turn
// about with the game), and the heap allocations per frame in steady play. A
// stretch of continuous play (each shot saves, and the board saves once a
// second) reports its median, 99th percentile and worst frame, and the frames
// that waited (a save that waits for the disk would be one).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "Data/GameAssets.h"
#include "Gameplay/Cube/CubeController.h"
#include "Gameplay/Player/PlayerController.h"
#include "Managers/CubeManager.h"
#include "Managers/EventManager.h"
#include "Managers/GameFlow.h"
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
    TraceAllocations(true);
    for (int f = 0; f < 6; ++f) host->Frame(brenvo_app::GameHost::kFixedFrame);
    TraceAllocations(false);
    const auto t1 = Clock::now();
    allocations += AllocationCount() - before;
    if (AllocationTraceRequested()) std::fprintf(stderr, "== frame end 0\n");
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

// A player who plays on without pause: shoots as soon as the shooter holds
// its next cube (aiming at the nearest cube the shot can merge with, as a
// player would), taps through every panel the moment it shows (level end,
// next level, the hub's play, cards, retry after a fall), and never stops.
// One bench iteration is one frame of that play.
class ContinuousPlayer {
 public:
  explicit ContinuousPlayer(brenvo_app::GameHost& host) : host_(host) {}

  // The input of the coming frame.
  void BeforeFrame() {
    engine::Input& input = host_.input();
    auto& gm = *Brenvo::Managers::GameManager::Instance;
    auto* player = gm.LevelManager ? gm.LevelManager->CurrentPlayer() : nullptr;
    // The release of the frame before shot the cube it held.
    if (released_ && player && player->currentCube != aimed_) ++shots_;
    released_ = false;
    action_ = "";
    if (tapRelease_) {
      action_ = "tap-up";
      input.PointerUp(tapPoint_);
      tapRelease_ = false;
      return;
    }
    if (aimFrames_ > 0) {
      pointerX_ += stepX_;
      input.PointerMove({pointerX_, kPressY});
      action_ = "move";
      if (--aimFrames_ == 0) {
        action_ = "release";
        input.PointerUp({pointerX_, kPressY});
        released_ = true;
      }
      return;
    }
    if (sinceTap_++ > kTapSpacing) {
      for (const char* button : kButtons) {
        glm::vec2 p;
        if (!host_.ui().FindTapPoint(button, p)) continue;
        // The hub takes energy for each level: a player back after a while.
        if (std::string_view(button) == "nextLevelBtn" || std::string_view(button) == "nextButton")
          host_.JumpClock(3 * 3600.0);
        input.PointerDown(p);
        action_ = button;
        tapPoint_ = p;
        tapRelease_ = true;
        sinceTap_ = 0;
        ++taps_;
        return;
      }
    }
    if (gm.CurrentState() != Brenvo::Managers::GameState::InGame || !player ||
        host_.runtime().activeScene() != Brenvo::Managers::GameFlow::kGameScene ||
        !player->gameObject().activeInHierarchy())
      return;
    // The waiting cube may still be hidden while a cube is nudged off its
    // spot: a shot then shows it and sends it.
    if (player->inCooldown || !player->currentCube || !player->currentCube->gameObject().activeSelf())
      return;
    gm.currentTaskMoveCount = std::max(gm.currentTaskMoveCount, 5);  // play goes on past a missed task
    const float from = player->currentCube->transform().position().x;
    const float to = Aim(*player->currentCube, gm.CubeManager->cubesInScene());
    pointerX_ = 540.0f;
    stepX_ = (to - from) * kPixelsPerUnit / static_cast<float>(kAimFrames);
    aimFrames_ = kAimFrames;
    input.PointerDown({pointerX_, kPressY});
    action_ = "press";
    aimed_ = player->currentCube;
  }

  int shots() const { return shots_; }
  const char* action() const { return action_; }
  int taps() const { return taps_; }

 private:
  static constexpr float kPressY = 900.0f;
  static constexpr float kPixelsPerUnit = 108.0f;  // a drag of 108 px moves the shooter one unit
  static constexpr int kAimFrames = 3;
  static constexpr int kTapSpacing = 6;  // frames between taps: a panel's button may show before it takes taps
  static constexpr const char* kButtons[] = {"tutorialPopup",   "cardControllers[0]", "nextLevelBtn",
                                             "nextButton",      "retryButton",        "noThanksButton",
                                             "tyAgainCloseBtn", "playBtn",            "startButtonEventTrigger"};

  // The nearest cube of the same fruit and number past the launch line, or
  // the middle of the lane.
  static float Aim(const CubeController& loaded, const std::vector<CubeController*>& board) {
    float best = 0.0f, bestDistance = 1e9f;
    for (const CubeController* c : board) {
      if (!c || c == &loaded || c->fruitType != loaded.fruitType) continue;
      if (!loaded.IsRainbow() && c->Number() != loaded.Number()) continue;
      const glm::vec3 p = c->transform().position();
      if (p.z < 3.5f || p.z > bestDistance) continue;
      bestDistance = p.z;
      best = p.x;
    }
    return std::clamp(best, -2.3f, 2.3f);
  }

  brenvo_app::GameHost& host_;
  bool tapRelease_ = false, released_ = false;
  const CubeController* aimed_ = nullptr;
  const char* action_ = "";
  glm::vec2 tapPoint_{0.0f};
  int aimFrames_ = 0, sinceTap_ = 0, shots_ = 0, taps_ = 0;
  float pointerX_ = 540.0f, stepX_ = 0.0f;
};

// Thread CPU time of the calling thread, in microseconds: a frame's own work,
// whatever else the machine runs meanwhile.
double ThreadMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

std::int64_t MonotonicNanos() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Page faults of the calling thread that needed no disk (memory touched for
// the first time, or handed back to the system and taken again).
long PageFaults() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return u.ru_minflt;
}

// Times the calling thread gave up the processor to wait (a lock, the disk).
long VoluntaryWaits() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return u.ru_nvcsw;
}

// Continuous play, one bench iteration a frame. Every frame is measured on
// its own: the main thread's processor time (the frame's work, not the other
// programs on the machine), its allocations, and whether it waited (gave up
// the processor for a lock or the disk; the save service's worker writes
// meanwhile, to the same disk a player's data folder is on).
//
// Left out, and counted by name: each frame that builds a scene behind the
// loading screen (the hub after a level, the game scene from the hub's play)
// and the frame after it, which starts what was built. Every other frame
// counts, for the median too: shots, flights, merges, deliveries, level ends,
// panels, cards and the hub's frames. `worst_over_local` is the worst frame
// over the median of the 61 frames around it: a hitch, as against a busy
// stretch of play (frames cost more as the board fills and moves).
void BM_ShotAndSaveFrames(benchmark::State& state) {
  Brenvo::Data::GameAssets::Load(BRENVO_ASSET_DIR);
  auto host = StartGame((std::filesystem::current_path() / "brenvo-shot-bench").string());
  auto& gm = *Brenvo::Managers::GameManager::Instance;
  ContinuousPlayer player(*host);
  std::vector<double> frameMicros;
  frameMicros.reserve(static_cast<std::size_t>(state.max_iterations));
  std::uint64_t allocations = 0, allThreads = 0, worstAllocations = 0, allocatingFrames = 0, waitingFrames = 0;
  int builtHub = 0, builtGame = 0, startedScenes = 0;
  bool startingScene = false;
  const int firstLevel = gm.GameData.playerData ? gm.GameData.playerData->currentLevel : 0;
  // BRENVO_FRAME_LOG=FILE writes one line a frame (index, monotonic start and
  // end in ns, thread time in us, the player's input, 1 if left out, page
  // faults, allocations): a profiler's samples can then be sorted into the
  // frames they fell in.
  std::FILE* frameLog = nullptr;
  if (const char* path = std::getenv("BRENVO_FRAME_LOG")) frameLog = std::fopen(path, "w");
  int frameIndex = 0;
  for (auto _ : state) {
    player.BeforeFrame();
    const int scene = host->runtime().activeScene(), previous = host->runtime().previousScene();
    const long waitsBefore = VoluntaryWaits();
    const long faultsBefore = frameLog ? PageFaults() : 0;
    const std::uint64_t before = ThisThreadAllocationCount(), beforeAll = AllocationCount();
    const std::int64_t m0 = frameLog ? MonotonicNanos() : 0;
    const double t0 = ThreadMicros();
    TraceAllocations(true);
    host->Frame(brenvo_app::GameHost::kFixedFrame);
    TraceAllocations(false);
    const double t1 = ThreadMicros();
    const std::int64_t m1 = frameLog ? MonotonicNanos() : 0;
    const long faults = frameLog ? PageFaults() - faultsBefore : 0;
    const std::uint64_t made = ThisThreadAllocationCount() - before, madeAll = AllocationCount() - beforeAll;
    const bool waited = VoluntaryWaits() != waitsBefore;
    host->BeginInput();
    const bool built = host->runtime().activeScene() != scene || host->runtime().previousScene() != previous;
    if (AllocationTraceRequested()) std::fprintf(stderr, "== frame end %d\n", built || startingScene ? 1 : 0);
    if (frameLog)
      std::fprintf(frameLog, "%d %lld %lld %.2f %s %d %ld %llu\n", frameIndex, static_cast<long long>(m0),
                   static_cast<long long>(m1), t1 - t0, player.action()[0] ? player.action() : "-",
                   built || startingScene ? 1 : 0, faults, static_cast<unsigned long long>(made));
    ++frameIndex;
    if (built) {
      (host->runtime().activeScene() == Brenvo::Managers::GameFlow::kHubScene ? builtHub : builtGame) += 1;
      startingScene = true;
      continue;
    }
    if (startingScene) {
      startingScene = false;
      ++startedScenes;
      continue;
    }
    allocations += made;
    allThreads += madeAll;
    allocatingFrames += made != 0;
    waitingFrames += waited;
    worstAllocations = std::max(worstAllocations, made);
    frameMicros.push_back(t1 - t0);
  }
  // Each frame against the frames around it.
  double worstOverLocal = 0;
  std::vector<double> window;
  window.reserve(61);
  for (std::size_t i = 0; i < frameMicros.size(); ++i) {
    window.assign(frameMicros.begin() + static_cast<std::ptrdiff_t>(i > 30 ? i - 30 : 0),
                  frameMicros.begin() + static_cast<std::ptrdiff_t>(std::min(frameMicros.size(), i + 31)));
    worstOverLocal = std::max(worstOverLocal, frameMicros[i] / Median(window));
  }
  std::sort(frameMicros.begin(), frameMicros.end());
  const double median = frameMicros[frameMicros.size() / 2];
  const double p99 = frameMicros[frameMicros.size() * 99 / 100];
  state.counters["frames"] = static_cast<double>(frameMicros.size());
  state.counters["shots"] = player.shots();
  state.counters["taps"] = player.taps();
  state.counters["levels_won"] = gm.GameData.playerData ? gm.GameData.playerData->currentLevel - firstLevel : -1;
  state.counters["median_frame_us"] = median;
  state.counters["p99_frame_us"] = p99;
  state.counters["worst_frame_us"] = frameMicros.back();
  state.counters["worst_over_median"] = frameMicros.back() / median;
  state.counters["p99_over_median"] = p99 / median;
  state.counters["worst_over_local"] = worstOverLocal;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frameMicros.size());
  // With the save worker's, made while the frame ran.
  state.counters["allocs_per_frame_all_threads"] = static_cast<double>(allThreads) / static_cast<double>(frameMicros.size());
  state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
  state.counters["worst_frame_allocs"] = static_cast<double>(worstAllocations);
  state.counters["waiting_frames"] = static_cast<double>(waitingFrames);
  state.counters["left_out_hub_builds"] = builtHub;
  state.counters["left_out_game_scene_builds"] = builtGame;
  state.counters["left_out_scene_starts"] = startedScenes;
  if (frameLog) std::fclose(frameLog);
  host.reset();
  std::filesystem::remove_all(std::filesystem::current_path() / "brenvo-shot-bench");
}
BENCHMARK(BM_ShotAndSaveFrames)->Iterations(7200)->Unit(benchmark::kMicrosecond);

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
  TraceAllocations(true);
  const int made = gm.PoolManager->Prepare(Brenvo::Managers::CubeManager::kCubeId, idle + 10);
  TraceAllocations(false);
  if (AllocationTraceRequested()) std::fprintf(stderr, "== frame end 0\n");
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
