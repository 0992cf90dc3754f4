#pragma once
// Runs a test script against a GameHost: one command a line, '#' starts a
// comment. The whole script is parsed before anything runs, so a malformed
// line fails fast; a command that cannot be carried out (a tap on a missing
// element) stops the run. Errors name the line.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace brenvo_app {

class GameHost;

struct ScriptCommand {
  enum class Kind { Wait, Frames, Press, Move, Release, Drag, Tap, Key, Clock, Background, Purchase, Quit, Dump, Screenshot };
  Kind kind;
  int line = 0;
  double number = 0;     // seconds, frames, DX
  glm::vec2 point{0.0f}; // press/move/release
  std::string text;      // tap name, key, purchase id, file
};

struct ScriptError {
  int line = 0;
  std::string message;
  std::string Describe() const;
};

// Parses the script; on the first bad line returns nothing and fills `error`.
std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, ScriptError& error);

// What the driver needs from the world beyond the host (screens, tapping,
// purchases); unset hooks make the command fail with a message.
struct ScriptHooks {
  std::function<bool(const std::string& name, glm::vec2& screenPoint)> findTapPoint;
  std::function<bool(const std::string& productId, std::string& why)> purchase;
  std::function<bool(const std::string& file, std::string& why)> screenshot;
  // Called after each frame (windowed runs render here).
  std::function<void()> afterFrame;
};

// Runs the commands; dumps go to `out`. Returns false with `error` filled
// when a command could not be carried out.
bool RunScript(GameHost& host, const std::vector<ScriptCommand>& commands, const ScriptHooks& hooks,
               std::ostream& out, ScriptError& error);

}  // namespace brenvo_app
