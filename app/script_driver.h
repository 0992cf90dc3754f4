#pragma once
// Runs a test script against a GameHost: one command a line, '#' starts a
// comment. A script file is parsed whole before anything runs, so a malformed
// line fails fast; a stream (standard input) runs line by line. A command
// that cannot be carried out (a tap on a missing element) stops the run.
// Errors name the line.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace brenvo_app {

class GameHost;

struct ScriptCommand {
  enum class Kind { Wait, Frames, Press, Move, Release, Drag, Tap, Key, Clock, Background, Purchase, Quit, Dump, Screenshot, Window };
  Kind kind;
  int line = 0;
  double number = 0;     // seconds, frames, DX
  glm::vec2 point{0.0f}; // press/move/release
  std::string text;      // tap name, key, purchase id, file, window event
  std::string name;      // window event: the element whose centre it is at
};

struct ScriptError {
  int line = 0;
  std::string message;
  std::string Describe() const;
};

// Parses one line (`lineNo` from 1): a command, or nothing for a blank or
// comment line. A bad line returns false and fills `error`.
bool ParseScriptLine(std::string line, int lineNo, std::optional<ScriptCommand>& command, ScriptError& error);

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
  // Windowed only: queues a real window event (mousedown, mouseup, mousemove,
  // fingerdown, fingermove, fingerup, touchmousedown, touchmouseup) at a point
  // in window points, origin top-left, or (`logical`) at a logical screen
  // point; the next frame reads the queue.
  std::function<bool(const std::string& event, glm::vec2 point, bool logical, std::string& why)> windowEvent;
  // Windowed only: reads the window's event queue into the input.
  std::function<void()> pumpEvents;
};

// Runs commands one at a time against a host, keeping what lies between two
// commands (window events waiting for the next frame). Dumps go to `out`,
// each flushed as it is written, so a program reading them can answer.
class ScriptRunner {
 public:
  ScriptRunner(GameHost& host, const ScriptHooks& hooks, std::ostream& out);
  // False with `error` filled when the command could not be carried out.
  bool Run(const ScriptCommand& command, ScriptError& error);

 private:
  void Frame();
  GameHost& host_;
  const ScriptHooks& hooks_;
  std::ostream& out_;
  glm::vec2 centre_;
  bool queued_ = false;
};

// Runs the commands; dumps go to `out`. Returns false with `error` filled
// when a command could not be carried out.
bool RunScript(GameHost& host, const std::vector<ScriptCommand>& commands, const ScriptHooks& hooks,
               std::ostream& out, ScriptError& error);

// Reads `in` one line at a time and runs each line as soon as it is read, so
// a program on the other end can send a command, read the dump it answers
// and choose the next one. A bad line stops the run there; `in` ending ends
// the run.
bool RunScriptStream(GameHost& host, std::istream& in, const ScriptHooks& hooks, std::ostream& out,
                     ScriptError& error);

}  // namespace brenvo_app
