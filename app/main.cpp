// brenvo: the game in a window, or headless for tests, bots and benchmarks.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "Data/GameAssets.h"
#include "app_runner.h"
#include "replay_file.h"
#include "replay_player.h"
#include "engine/core/disk_cache.h"
#include "engine/core/file_io.h"
#include "engine/core/folder_lock.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/data_folder.h"

namespace {

// An installed game keeps its data beside the executable (bin/../share/brenvo);
// one run from the build tree finds the source assets instead.
std::string DefaultAssetFolder() {
  if (const std::string exe = engine::ExecutableFolder(); !exe.empty()) {
    const std::filesystem::path installed = std::filesystem::path(exe) / BRENVO_INSTALLED_ASSET_DIR;
    std::error_code ec;
    if (std::filesystem::is_directory(installed / "data", ec)) return installed.lexically_normal().string();
  }
  return BRENVO_DEFAULT_ASSET_DIR;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Brenvo: shoot, merge and feed the pyramid."};
  brenvo_app::RunOptions run;
  run.host.headless = false;
  std::string size = "540x960";
  std::string clock;
  std::string assets;
  cli.add_flag("--headless", run.host.headless, "Run without window, GL or audio device, as fast as possible");
  cli.add_option("--data-dir", run.host.dataDir, "Folder for the save file, preferences and island save");
  cli.add_option("--seed", run.host.seed, "Seed of the random generator");
  cli.add_option("--scene", run.host.scene, "Scene to start in: 0 hub (default), 1 game (a level at once), 2 island")->check(CLI::Range(0, 2));
  cli.add_option("--script", run.script, "Script of commands to run (- for standard input)");
  cli.add_option("--size", size, "Window size WxH in pixels (the 1080x1920 screen is scaled into it)");
  cli.add_option("--clock", clock, "Start of the wall clock, ISO 8601 (2026-12-29T10:00:00)");
  cli.add_option("--frames", run.frames, "Headless without a script: frames to run (default: until quit)");
  cli.add_option("--assets", assets, "Folder holding data/ (default: the installed assets beside the program)");
  cli.add_flag("--debug-keys", run.host.debugKeys, "Enable the debug keys (W win, F fail, 1-3 time scale, ...)");
  cli.add_flag("--verbose", run.verbose, "Write debug log lines too");
  brenvo_app::PlaybackOptions replay;
  auto* replayOption = cli.add_option("--replay", replay.file,
                                      "Play a recorded replay and print its final dump; in a window: Space pauses, "
                                      "Right steps a frame while paused, 1/2/4 set the speed, Escape stops");
  cli.add_flag("--force", replay.force, "With --replay: play a replay of another version or other assets anyway");
  replayOption->excludes(cli.get_option("--script"));
  CLI11_PARSE(cli, argc, argv);

#ifndef NDEBUG
  run.host.debugKeys = true;
#endif
  int w = 0, h = 0;
  if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2 || w < 90 || h < 160 || w > 8192 || h > 8192) {
    std::cerr << "brenvo: --size must be WxH, for example 540x960\n";
    return 2;
  }
  run.host.windowWidth = w;
  run.host.windowHeight = h;
  if (!clock.empty()) {
    run.host.clockStart = engine::WallClock::ParseIso8601(clock);
    if (!run.host.clockStart) {
      std::cerr << "brenvo: --clock must be an ISO 8601 date and time, for example 2026-12-29T10:00:00\n";
      return 2;
    }
  }
  if (run.verbose) engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
  const std::string assetFolder = assets.empty() ? DefaultAssetFolder() : assets;
  if (!replay.file.empty()) {
    // A replay plays in a folder of its own: the player's data folder is
    // neither read nor locked.
    try {
      Brenvo::Data::GameAssets::Load(assetFolder);
    } catch (const engine::AssetError& e) {
      std::cerr << "brenvo: bad asset: " << e.what() << '\n';
      return 3;
    }
    replay.headless = run.host.headless;
    replay.windowWidth = w;
    replay.windowHeight = h;
    replay.assetsHash = brenvo_app::AssetsHash(assetFolder);
    return brenvo_app::PlayReplay(replay, std::cout, std::cerr);
  }
  // Without --data-dir the game keeps its files in the user's own folder.
  if (run.host.dataDir.empty()) run.host.dataDir = engine::UserDataFolder("Brenvo", "Brenvo");
  run.host.cacheDir = engine::DiskCache::UserFolder("brenvo");

  // One game per data folder: a second one would overwrite the first one's
  // saves with its own state. It says so and stops; the first plays on.
  engine::FolderLock folderLock;
  if (std::string why; !folderLock.Acquire(run.host.dataDir, why)) {
    std::cerr << "brenvo: " << why << "; quit that one first, or pass another --data-dir\n";
    return 4;
  }

  try {
    Brenvo::Data::GameAssets::Load(assetFolder);
  } catch (const engine::AssetError& e) {
    std::cerr << "brenvo: bad asset: " << e.what() << '\n';
    return 3;
  }

  // Every level played is kept in the data folder's replays/.
  run.host.recordReplays = true;
  run.host.assetsHash = brenvo_app::AssetsHash(assetFolder);

  if (!run.script.empty()) {
    std::string text;
    // Standard input is read line by line while the game runs (app_runner).
    if (run.script != "-") {
      // A folder opens like a file but fails on the first read.
      std::error_code ec;
      if (std::filesystem::is_directory(run.script, ec)) {
        std::cerr << "brenvo: cannot read script " << run.script << ": it is a folder\n";
        return 1;
      }
      auto read = engine::ReadTextFile(run.script);
      if (!read) {
        std::cerr << "brenvo: cannot read script " << run.script << '\n';
        return 2;
      }
      text = std::move(*read);
    }
    run.scriptText = std::move(text);
  }
  return brenvo_app::Run(run);
}
