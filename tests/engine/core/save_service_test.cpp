#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/save_service.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file system that cannot keep up: every write waits until the test opens
// the gate, then goes to disk for real. Records what it was asked to write.
class GatedDisk {
 public:
  engine::SaveService::Writer Writer() {
    return [this](const std::string& path, std::string_view bytes, std::string& error) {
      std::unique_lock lock(mutex_);
      ++entered_;
      changed_.notify_all();
      // Bounded, so a frame that wrongly waits for the disk fails the test
      // instead of hanging it.
      if (!changed_.wait_for(lock, std::chrono::seconds(10), [this] { return open_; })) {
        timedOut_ = true;
        error = "the gate never opened";
        return false;
      }
      written_.emplace_back(fs::path(path).filename().string() + "=" + std::string(bytes));
      lock.unlock();
      return engine::ReplaceFileAtomic(path, bytes, error);
    };
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  // Waits until the worker is inside a write.
  void WaitEntered(int n) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(10), [&] { return entered_ >= n; });
  }
  std::vector<std::string> written() {
    std::lock_guard lock(mutex_);
    return written_;
  }
  bool timedOut() {
    std::lock_guard lock(mutex_);
    return timedOut_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false, timedOut_ = false;
  int entered_ = 0;
  std::vector<std::string> written_;
};

// Saves a file and changes a preference in one frame, as the game does when
// a shot lands.
struct Saver : engine::Component {
  std::string path, text;
  bool pending = false;
  Saver() { WantsUpdates(engine::kUpdate); }
  void Update() override {
    if (!pending) return;
    pending = false;
    runtime().saves().Request(path, text);
    runtime().prefs().SetInt("shots", 1);
  }
};

class SaveServiceTest : public test::TempDirTest {};
}  // namespace

TEST_F(SaveServiceTest, FrameReturnsBeforeTheWriteAndTheFlushPutsItOnDisk) {
  GatedDisk disk;
  {
    engine::Runtime rt({.dataDir = dir_.string()});
    rt.saves().SetWriter(disk.Writer());
    auto* saver = rt.CreateObject("saver")->AddComponent<Saver>();
    saver->path = Path("run.json");
    saver->text = "board";
    rt.Tick(kFrame);  // Start
    saver->pending = true;
    rt.Tick(kFrame);  // requests both files and returns with the disk stuck
    disk.WaitEntered(1);
    EXPECT_FALSE(fs::exists(Path("run.json")));
    EXPECT_FALSE(fs::exists(Path("prefs.json")));
    rt.Tick(kFrame);  // and the next frame runs too
    EXPECT_EQ(rt.time().frameCount, 3);

    disk.Open();
    rt.FlushSaves();
    EXPECT_EQ(Read(Path("run.json")), "board");
    EXPECT_NE(Read(Path("prefs.json")).find("\"shots\": 1"), std::string::npos);
  }
  EXPECT_FALSE(disk.timedOut());
}

TEST_F(SaveServiceTest, NewerRequestsReplaceOnesNotStartedYet) {
  GatedDisk disk;
  engine::SaveService saves(disk.Writer());
  saves.Request(Path("run.json"), "1");
  disk.WaitEntered(1);  // "1" is being written; the next ones queue behind it
  saves.Request(Path("run.json"), "2");
  saves.Request(Path("island.json"), "a");
  saves.Request(Path("run.json"), "3");
  saves.Request(Path("run.json"), "4");
  disk.Open();
  EXPECT_TRUE(saves.Flush());
  std::vector<std::string> written = disk.written();
  std::sort(written.begin() + 1, written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"run.json=1", "island.json=a", "run.json=4"}));
  EXPECT_EQ(saves.writesDone(), 3u);
  EXPECT_EQ(Read(Path("run.json")), "4");
  EXPECT_EQ(Read(Path("island.json")), "a");
}

// Removing runs in order with the writes: after a write started, a write
// still waiting is dropped, a later one comes back; a file never there is no
// failure.
TEST_F(SaveServiceTest, RemovalsKeepTheirPlaceAmongTheWrites) {
  GatedDisk disk;
  engine::SaveService saves(disk.Writer());
  saves.Request(Path("old.replay"), "1");
  disk.WaitEntered(1);  // "1" is being written
  saves.Request(Path("old.replay"), "2");
  saves.Remove(Path("old.replay"));  // after "1", and "2" never
  saves.Remove(Path("never.replay"));
  saves.Request(Path("new.replay"), "a");
  saves.Remove(Path("new.replay"));
  saves.Request(Path("new.replay"), "b");  // asked for after its removal: stays
  disk.Open();
  EXPECT_TRUE(saves.Flush());
  std::vector<std::string> written = disk.written();
  EXPECT_EQ(written, (std::vector<std::string>{"old.replay=1", "new.replay=b"}));
  EXPECT_FALSE(fs::exists(Path("old.replay")));
  EXPECT_FALSE(fs::exists(Path("never.replay")));
  EXPECT_EQ(Read(Path("new.replay")), "b");
  EXPECT_EQ(saves.writesFailed(), 0u);
}

TEST_F(SaveServiceTest, FailedWriteIsReportedAndKeepsTheOldFile) {
  std::ofstream(Path("run.json")) << "old";
  // The temporary file cannot be made: a folder is in its place.
  const fs::path blocker = Path("run.json") + "." + std::to_string(::getpid()) + ".tmp";
  fs::create_directory(blocker);
  engine::SaveService saves;
  engine::Log::StartCapture();
  saves.Request(Path("run.json"), "new");
  const bool ok = saves.Flush();
  engine::Log::StopCapture();
  EXPECT_FALSE(ok);
  EXPECT_EQ(saves.writesFailed(), 1u);
  EXPECT_EQ(engine::Log::CountCaptured("could not save"), 1);
  EXPECT_EQ(Read(Path("run.json")), "old");

  // Once the way is clear the next save goes through, and the failure is not
  // reported twice.
  fs::remove(blocker);
  engine::Log::StartCapture();
  saves.Request(Path("run.json"), "newer");
  EXPECT_TRUE(saves.Flush());
  engine::Log::StopCapture();
  EXPECT_EQ(engine::Log::CountCaptured("could not save"), 0);
  EXPECT_EQ(Read(Path("run.json")), "newer");
  for (const auto& e : fs::directory_iterator(dir_)) EXPECT_EQ(e.path().filename(), "run.json");
}

TEST_F(SaveServiceTest, LeavingASceneAndQuittingWaitForTheDisk) {
  // A slow disk (no gate): the frame that leaves the scene or quits returns
  // only once the save requested in it is on disk.
  struct Case {
    const char* name;
    void (*leave)(engine::Runtime&);
  };
  const Case cases[] = {
      {"scene load", [](engine::Runtime& rt) { rt.LoadScene(1); }},
      {"quit", [](engine::Runtime& rt) { rt.Quit(); }},
  };
  for (const Case& c : cases) {
    fs::remove(Path("run.json"));
    engine::Runtime rt({.dataDir = dir_.string()});
    rt.saves().SetWriter([](const std::string& path, std::string_view bytes, std::string& error) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      return engine::ReplaceFileAtomic(path, bytes, error);
    });
    rt.RegisterScene(0, "a", [](engine::Runtime&) {});
    rt.RegisterScene(1, "b", [](engine::Runtime&) {});
    rt.LoadSceneNow(0);
    rt.saves().Request(Path("run.json"), c.name);
    c.leave(rt);
    rt.Tick(kFrame);
    EXPECT_EQ(Read(Path("run.json")), c.name);
  }
}

TEST_F(SaveServiceTest, AFullDiskIsTriedAgainWithGrowingWaitsAndWarnedOnceAMinute) {
  std::mutex m;
  bool full = true;
  std::vector<std::chrono::steady_clock::time_point> attempts;
  engine::SaveService saves([&](const std::string& path, std::string_view bytes, std::string& error) {
    {
      std::lock_guard lock(m);
      attempts.push_back(std::chrono::steady_clock::now());
      if (full) {
        error = "No space left on device";
        return false;
      }
    }
    return engine::ReplaceFileAtomic(path, bytes, error);
  });
  saves.SetRetryDelays(std::chrono::milliseconds(20), std::chrono::milliseconds(160));
  auto count = [&] {
    std::lock_guard lock(m);
    return attempts.size();
  };
  engine::Log::StartCapture();
  saves.Request(Path("prefs.json"), "gold 5");
  EXPECT_FALSE(saves.Flush());
  // Frames go on reporting; the worker keeps trying on its own.
  for (int i = 0; i < 2000 && count() < 6; ++i) {
    saves.ReportFailures();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_GE(count(), 6u) << "a failed file must be tried again";
  EXPECT_EQ(engine::Log::CountCaptured("could not save"), 1) << "one warning a minute, not one a failure";
  {
    std::lock_guard lock(m);
    // Each wait at least as long as the one before (up to the longest).
    for (std::size_t i = 2; i < attempts.size(); ++i)
      EXPECT_GE(attempts[i] - attempts[i - 1], std::chrono::milliseconds(20)) << i;
    full = false;
  }
  for (int i = 0; i < 2000 && saves.writesDone() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  engine::Log::StopCapture();
  EXPECT_EQ(saves.writesDone(), 1u);
  EXPECT_EQ(Read(Path("prefs.json")), "gold 5") << "what failed is written once there is room";
}
