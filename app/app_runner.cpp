#include "app_runner.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "engine/platform/sdl_window.h"
#include "engine/store/local_store.h"
#include "engine/ui/ui_system.h"

#include "frame_stats.h"
#include "replay_file.h"
#include "script_driver.h"

namespace brenvo_app {
namespace {

ScriptHooks HooksFor(GameHost& host) {
  ScriptHooks hooks;
  hooks.findTapPoint = [&host](const std::string& name, glm::vec2& p) { return host.ui().FindTapPoint(name, p); };
  // An unknown product is reported by the store as a failed purchase; the
  // script goes on either way.
  hooks.purchase = [&host](const std::string& id, std::string&) {
    host.Purchase(id);
    return true;
  };
  hooks.screenshot = [&host](const std::string& file, std::string& why) { return host.Screenshot(file, why); };
  hooks.windowEvent = [&host](const std::string& event, glm::vec2 p, bool logical, std::string& why) {
    return host.PushWindowEvent(event, p, logical, why);
  };
  // A scripted run ignores the focus: the script says when the game is away.
  hooks.pumpEvents = [&host] {
    bool focused = true;
    host.PumpEvents(focused);
  };
  return hooks;
}

// Interactive play: real time, paused while the window is in the background.
int RunWindowed(const RunOptions& options) {
  // Without a display the game would run unseen: say so and stop (a run
  // without a window is asked for with --headless).
  if (std::string why; !engine::SdlWindow::DisplayAvailable(why)) {
    std::cerr << "brenvo: " << why << "; use --headless to run without a window\n";
    return 2;
  }
  GameHost host(options.host);
  if (!host.windowed()) {
    std::cerr << "brenvo: no window could be opened (is there a display?); try --headless\n";
    return 2;
  }
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  // Presentation is capped at the display's rate, sleeping, for drivers that
  // do not honour vsync; where they do, the swap already waits and the sleep
  // is nothing.
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / host.refreshRate()));
  auto next = last + period;
  FrameStats stats;
  std::string statsLine;
  bool wasFocused = true;
  auto awaySince = last;
  while (!host.HasQuit()) {
    host.BeginInput();
    bool focused = true;
    if (!host.PumpEvents(focused)) {
      // Closed (focused or not): quit handlers run and preferences are flushed.
      host.EndRecording();
      host.runtime().RunQuitHandlers();
      break;
    }
    const auto now = Clock::now();
    // Clamp long stalls (a dragged window, a debugger) to a few frames.
    // Rounded as replays keep it, so a replay gives the frame the same delta.
    const float dt = QuantizeFrameTime(std::min(std::chrono::duration<float>(now - last).count(), 0.1f));
    last = now;
    // A system may end an app in the background without telling it: what
    // was saved must be on disk before the game pauses.
    if (!focused && wasFocused) {
      host.SetFocus(false);
      awaySince = now;
    }
    if (focused && !wasFocused) {
      // No frame ran while away, so the wall clock (which follows frame
      // time) is behind by the time spent in the background.
      host.JumpClock(std::chrono::duration<double>(now - awaySince).count());
      host.SetFocus(true);
    }
    wasFocused = focused;
    if (!focused && !host.HasQuit()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      continue;
    }
    host.Frame(dt);
    // Shown as soon as it is drawn: nothing reads this frame back.
    host.Present();
    if (options.verbose && stats.Add(dt, statsLine)) std::cout << statsLine << '\n' << std::flush;
    const auto done = Clock::now();
    if (done < next) std::this_thread::sleep_until(next);
    // Behind by more than a frame (a stall): start counting again from now.
    next = std::max(next + period, done);
  }
  return 0;
}

int RunScripted(const RunOptions& options, const std::vector<ScriptCommand>& script) {
  GameHost host(options.host);
  ScriptHooks hooks = HooksFor(host);
  ScriptError error;
  const bool ran = options.script == "-" ? RunScriptStream(host, std::cin, hooks, std::cout, error)
                                         : RunScript(host, script, hooks, std::cout, error);
  host.EndRecording();
  if (!ran) {
    std::cerr << "brenvo: " << error.Describe() << '\n';
    return 1;
  }
  if (!host.HasQuit()) host.runtime().RunQuitHandlers();
  return 0;
}

int RunHeadless(const RunOptions& options, const std::vector<ScriptCommand>* script) {
  if (script) return RunScripted(options, *script);
  GameHost host(options.host);
  {
  }
  for (long i = 0; options.frames < 0 || i < options.frames; ++i) {
    host.Frame(GameHost::kFixedFrame);
    host.BeginInput();
    if (host.HasQuit()) break;
  }
  host.EndRecording();
  if (!host.HasQuit()) host.runtime().RunQuitHandlers();
  return 0;
}

}  // namespace

int Run(const RunOptions& options) {
  std::vector<ScriptCommand> commands;
  const bool hasScript = !options.script.empty();
  if (hasScript && options.script != "-") {
    ScriptError error;
    auto parsed = ParseScript(options.scriptText, error);
    if (!parsed) {
      std::cerr << "brenvo: " << error.Describe() << '\n';
      return 1;
    }
    commands = std::move(*parsed);
  }
  if (options.host.headless) return RunHeadless(options, hasScript ? &commands : nullptr);
  if (hasScript) return RunScripted(options, commands);
  return RunWindowed(options);
}

}  // namespace brenvo_app
