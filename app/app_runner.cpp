#include "app_runner.h"

#include <iostream>

#include "script_driver.h"

namespace brenvo_app {
namespace {

int RunHeadless(const RunOptions& options, const std::vector<ScriptCommand>* script) {
  GameHost host(options.host);
  if (script) {
    ScriptHooks hooks;
    ScriptError error;
    if (!RunScript(host, *script, hooks, std::cout, error)) {
      std::cerr << "brenvo: " << error.Describe() << '\n';
      return 1;
    }
    if (!host.HasQuit()) host.runtime().RunQuitHandlers();
    return 0;
  }
  for (long i = 0; options.frames < 0 || i < options.frames; ++i) {
    host.Frame(GameHost::kFixedFrame);
    host.BeginInput();
    if (host.HasQuit()) break;
  }
  if (!host.HasQuit()) host.runtime().RunQuitHandlers();
  return 0;
}

}  // namespace

int Run(const RunOptions& options) {
  std::vector<ScriptCommand> commands;
  const bool hasScript = !options.script.empty();
  if (hasScript) {
    ScriptError error;
    auto parsed = ParseScript(options.scriptText, error);
    if (!parsed) {
      std::cerr << "brenvo: " << error.Describe() << '\n';
      return 1;
    }
    commands = std::move(*parsed);
  }
  if (options.host.headless) return RunHeadless(options, hasScript ? &commands : nullptr);
  std::cerr << "brenvo: the windowed runner is not available in this build; use --headless\n";
  return 2;
}

}  // namespace brenvo_app
