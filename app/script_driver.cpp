/*
 * Turns script text into typed commands and plays them on a GameHost at a fixed frame step.
 * Parsing checks a line's form and ranges without touching the host; the runner then turns a
 * command into input, clock or hook calls, mostly followed by frames. A script held in memory and
 * one read from a stream share the same parser and runner and differ only in when parsing happens.
 * Failures travel back as false plus a ScriptError with the script line.
 */
#include "script_driver.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <string_view>

#include <fmt/format.h>

#include "game_host.h"
#include "state_dump.h"

namespace brenvo_app {
namespace {

// Stream extraction breaks at whitespace, so repeated blanks, tabs and a trailing carriage return
// vanish and no word is empty. There is no quoting: an argument cannot contain a space.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// A word from the script as it may be printed: a script can hold any bytes,
// and a terminal must see only printable text, never raw control codes.
std::string Printable(std::string_view word) {
  // Counts bytes of the word, not of the result: 64 escaped bytes print as 256 characters, then
  // "...".
  constexpr std::size_t kMaxShown = 64;
  std::string out;
  for (std::size_t i = 0; i < word.size() && i < kMaxShown; ++i) {
    // Unsigned, so that a byte such as 0xE9 prints as \xe9 and not as a negative number.
    const auto c = static_cast<unsigned char>(word[i]);
    // Backslash and quote are escaped too: a typed backslash cannot pass for an escape, and the
    // word cannot close the quotes the messages put around it.
    if (c >= 0x20 && c < 0x7F && c != '\\' && c != '\'') out.push_back(static_cast<char>(c));
    else out += fmt::format("\\x{:02x}", c);
  }
  if (word.size() > kMaxShown) out += "...";
  return out;
}

bool ParseNumber(const std::string& s, double& out) {
  const char* b = s.data();
  const char* e = s.data() + s.size();
  // std::from_chars takes a leading minus but no plus, so one plus is skipped by hand.
  if (b != e && *b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, out);
  // The whole word must be used up, which refuses "12px"; `out` may already hold 12 by then, so it
  // counts only on true. "inf" and "nan" do parse, and a NaN would slip through range tests
  // written as < and >.
  return ec == std::errc() && p == e && std::isfinite(out);
}

}  // namespace

std::string ScriptError::Describe() const { return fmt::format("script line {}: {}", line, message); }

bool ParseScriptLine(std::string raw, int lineNo, std::optional<ScriptCommand>& command, ScriptError& error) {
  // Callers reuse one optional for all lines; without the reset a blank line would hand back the
  // command before it.
  command.reset();
  auto fail = [&](std::string message) {
    error = ScriptError{lineNo, std::move(message)};
    return false;
  };
  // Cuts at the first '#' even inside a word: "tap a#b" becomes "tap a".
  if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
  const std::vector<std::string> w = Split(raw);
  if (w.empty()) return true;
  ScriptCommand c{};
  c.line = lineNo;
  const std::string& name = w[0];
  // w[0] is the command itself, so n arguments make n + 1 words. It is tested before w[1] or w[2]
  // is read, and extra words are refused as well.
  auto needArgs = [&](std::size_t n) { return w.size() == n + 1; };
  if (name == "wait" || name == "frames" || name == "drag") {
    if (!needArgs(1) || !ParseNumber(w[1], c.number)) return fail(fmt::format("'{}' needs one number", name));
    // Bounds keep a mistyped script from running for days.
    constexpr double kMaxSeconds = 3600;
    if (name == "wait") {
      if (c.number < 0 || c.number > kMaxSeconds) return fail("'wait' needs seconds from 0 to 3600");
      c.kind = ScriptCommand::Kind::Wait;
    } else if (name == "frames") {
      // The bound is the same hour at 60 frames a second: 3600 * 60 = 216000. Whole numbers in
      // this range convert to int exactly when the command runs.
      if (c.number < 0 || c.number != std::floor(c.number) || c.number > kMaxSeconds * 60)
        return fail("'frames' needs a whole number from 0 to 216000");
      c.kind = ScriptCommand::Kind::Frames;
    } else {
      c.kind = ScriptCommand::Kind::Drag;
    }
  } else if (name == "press" || name == "move" || name == "release") {
    double x = 0, y = 0;
    if (!needArgs(2) || !ParseNumber(w[1], x) || !ParseNumber(w[2], y))
      return fail(fmt::format("'{}' needs X and Y in screen pixels", name));
    c.point = {static_cast<float>(x), static_cast<float>(y)};
    c.kind = name == "press" ? ScriptCommand::Kind::Press
             : name == "move" ? ScriptCommand::Kind::Move
                              : ScriptCommand::Kind::Release;
  } else if (name == "tap" || name == "key" || name == "purchase" || name == "screenshot") {
    if (!needArgs(1)) return fail(fmt::format("'{}' needs one argument", name));
    c.text = w[1];
    c.kind = name == "tap" ? ScriptCommand::Kind::Tap
             : name == "key" ? ScriptCommand::Kind::Key
             : name == "purchase" ? ScriptCommand::Kind::Purchase
                                  : ScriptCommand::Kind::Screenshot;
    // Resolved here only to refuse a bad name while parsing; the name is what is stored, and it is
    // looked up again when the command runs.
    if (c.kind == ScriptCommand::Kind::Key && engine::KeyFromName(c.text) == engine::Key::Unknown)
      return fail(fmt::format("unknown key '{}'", Printable(c.text)));
  } else if (name == "window") {
    static constexpr std::string_view kEvents[] = {"mousedown",  "mouseup",  "mousemove",      "fingerdown",
                                                   "fingermove", "fingerup", "touchmousedown", "touchmouseup"};
    double x = 0, y = 0;
    // The word count alone picks the form: "window mouseup 10 20" is a point, while "window
    // mouseup 10" means an element named "10".
    const bool atElement = w.size() == 3;
    if (!atElement && (w.size() != 4 || !ParseNumber(w[2], x) || !ParseNumber(w[3], y)))
      return fail("'window' needs an event and X Y in window points, or an element's name");
    if (atElement) c.name = w[2];
    if (std::find(std::begin(kEvents), std::end(kEvents), w[1]) == std::end(kEvents))
      return fail(fmt::format("unknown window event '{}'", Printable(w[1])));
    c.kind = ScriptCommand::Kind::Window;
    c.text = w[1];
    c.point = {static_cast<float>(x), static_cast<float>(y)};
  } else if (name == "clock") {
    // The plus is required, yet "+-5" has one and parses as -5, so the test for a negative number
    // is still needed.
    if (!needArgs(1) || w[1].empty() || w[1][0] != '+' || !ParseNumber(w[1], c.number) || c.number < 0 ||
        c.number > 1e10)
      return fail("'clock' needs +SECONDS");
    c.kind = ScriptCommand::Kind::Clock;
  } else if (name == "background") {
    if (!needArgs(1) || !ParseNumber(w[1], c.number) || c.number < 0 || c.number > 1e10)
      return fail("'background' needs SECONDS");
    c.kind = ScriptCommand::Kind::Background;
  } else if (name == "quit" || name == "dump") {
    if (!needArgs(0)) return fail(fmt::format("'{}' takes no arguments", name));
    c.kind = name == "quit" ? ScriptCommand::Kind::Quit : ScriptCommand::Kind::Dump;
  } else {
    return fail(fmt::format("unknown command '{}'", Printable(name)));
  }
  command = std::move(c);
  return true;
}

std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, ScriptError& error) {
  std::vector<ScriptCommand> commands;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  std::optional<ScriptCommand> command;
  while (std::getline(in, raw)) {
    // getline refills the moved-from string. Blank and comment lines are counted too, so an
    // error's number matches the script as written.
    if (!ParseScriptLine(std::move(raw), ++lineNo, command, error)) return std::nullopt;
    if (command) commands.push_back(std::move(*command));
  }
  return commands;
}

// Host, hooks and stream are held by reference and must outlive the runner. The centre is worked
// out once from the host's options: 540 by 960 gives (270, 480).
ScriptRunner::ScriptRunner(GameHost& host, const ScriptHooks& hooks, std::ostream& out)
    : host_(host),
      hooks_(hooks),
      out_(out),
      centre_(static_cast<float>(host.options().width) * 0.5f, static_cast<float>(host.options().height) * 0.5f) {}

// The order matters: queued window events enter the input before the host's frame reads it, and
// BeginInput comes last so that input set before this call is still there for the frame.
void ScriptRunner::Frame() {
  if (queued_ && hooks_.pumpEvents) hooks_.pumpEvents();
  queued_ = false;
  host_.Frame(GameHost::kFixedFrame);
  if (hooks_.afterFrame) hooks_.afterFrame();
  host_.BeginInput();
}

bool ScriptRunner::Run(const ScriptCommand& c, ScriptError& error) {
  const float dt = GameHost::kFixedFrame;
  GameHost& host = host_;
  const ScriptHooks& hooks = hooks_;
  const glm::vec2 centre = centre_;
  auto frame = [this] { Frame(); };
  // Quitting is an error only if another command follows, so a script may end with "quit".
  if (host.HasQuit()) {
    error = {c.line, "the game has already quit"};
    return false;
  }
  using K = ScriptCommand::Kind;
  switch (c.kind) {
    case K::Wait: {
      // Whole frames of game time; a partial frame rounds up.
      const double scale = host.runtime().time().timeScale;
      const double target = host.runtime().time().time + c.number;
      // Game time stands still at scale 0, so waiting for the target would never end; frames are
      // counted instead. The 1e-6 keeps a quotient like 6.0000001 from rounding up to 7.
      if (scale <= 0) {
        const int frames = static_cast<int>(std::ceil(c.number / dt - 1e-6));
        for (int i = 0; i < frames && !host.HasQuit(); ++i) frame();
      } else {
        while (host.runtime().time().time + 1e-6 < target && !host.HasQuit()) frame();
      }
      break;
    }
    case K::Frames:
      // A quit partway ends the loop without an error; the next command reports it.
      for (int i = 0; i < static_cast<int>(c.number) && !host.HasQuit(); ++i) frame();
      break;
    case K::Press:
      host.input().PointerDown(c.point);
      frame();
      break;
    case K::Move:
      host.input().PointerMove(c.point);
      frame();
      break;
    case K::Release:
      host.input().PointerUp(c.point);
      frame();
      break;
    case K::Drag: {
      host.input().PointerDown(centre);
      frame();
      constexpr int kSteps = 6;
      // "drag 120" moves to 20, 40 and so on up to 120 pixels from the centre. With the press and
      // the release it takes eight frames, and the release happens where the last move ended.
      for (int i = 1; i <= kSteps; ++i) {
        host.input().PointerMove(centre + glm::vec2(static_cast<float>(c.number) * i / kSteps, 0));
        frame();
      }
      host.input().PointerUp(centre + glm::vec2(static_cast<float>(c.number), 0));
      frame();
      break;
    }
    case K::Tap: {
      glm::vec2 p;
      if (!hooks.findTapPoint || !hooks.findTapPoint(c.text, p)) {
        error = {c.line, fmt::format("no visible element named '{}' to tap", c.text)};
        return false;
      }
      // Press and release get a frame each, so the game sees the pointer down before it goes up.
      host.input().PointerDown(p);
      frame();
      host.input().PointerUp(p);
      frame();
      break;
    }
    case K::Key:
      host.input().KeyDown(engine::KeyFromName(c.text));
      frame();
      // No frame follows, so the release waits for the next frame a later command runs.
      host.input().KeyUp(engine::KeyFromName(c.text));
      break;
    case K::Clock:
      host.JumpClock(c.number);
      break;
    case K::Background:
      // As the windowed runner does: saves reach the disk, the game hears
      // it lost the focus, no frame runs while the wall clock moves on,
      // then the focus comes back and the next frame runs.
      host.SetFocus(false);
      host.JumpClock(c.number);
      host.SetFocus(true);
      frame();
      break;
    case K::Purchase: {
      // This text is reported when the hook is unset; a hook that fails can replace it.
      std::string why = "the store is not available";
      if (!hooks.purchase || !hooks.purchase(c.text, why)) {
        error = {c.line, fmt::format("purchase of '{}' failed: {}", c.text, why)};
        return false;
      }
      frame();
      break;
    }
    case K::Quit:
      host.Quit();
      frame();
      break;
    case K::Dump:
      out_ << host.Dump() << '\n' << std::flush;
      break;
    case K::Window: {
      std::string why = "window events need a window (not --headless)";
      glm::vec2 point = c.point;
      if (!c.name.empty() && (!hooks.findTapPoint || !hooks.findTapPoint(c.name, point))) {
        error = {c.line, fmt::format("no visible element named '{}' for the window event", c.name)};
        return false;
      }
      // A point found by name is in screen coordinates, a typed one in window points; the third
      // argument tells the hook which.
      if (!hooks.windowEvent || !hooks.windowEvent(c.text, point, !c.name.empty(), why)) {
        error = {c.line, fmt::format("window {} failed: {}", c.text, why)};
        return false;
      }
      // No frame runs here, so several window commands in a row reach the same next frame
      // together.
      queued_ = true;
      break;
    }
    case K::Screenshot: {
      std::string why = "screenshots need a window (not --headless)";
      if (!hooks.screenshot || !hooks.screenshot(c.text, why)) {
        error = {c.line, fmt::format("screenshot {} failed: {}", c.text, why)};
        return false;
      }
      break;
    }
  }
  return true;
}

bool RunScript(GameHost& host, const std::vector<ScriptCommand>& commands, const ScriptHooks& hooks,
               std::ostream& out, ScriptError& error) {
  // One runner serves the whole script, since window events queued by one command wait in it for a
  // later command's frame.
  ScriptRunner runner(host, hooks, out);
  for (const ScriptCommand& c : commands)
    if (!runner.Run(c, error)) return false;
  return true;
}

bool RunScriptStream(GameHost& host, std::istream& in, const ScriptHooks& hooks, std::ostream& out,
                     ScriptError& error) {
  ScriptRunner runner(host, hooks, out);
  std::string raw;
  int lineNo = 0;
  std::optional<ScriptCommand> command;
  while (std::getline(in, raw)) {
    // Lines before a bad one have already run, and their effects on the host remain.
    if (!ParseScriptLine(std::move(raw), ++lineNo, command, error)) return false;
    if (command && !runner.Run(*command, error)) return false;
  }
  return true;
}

}  // namespace brenvo_app
