#pragma once
// A recorded game: what the run started from (version, assets, seed, the data
// folder's files) and everything that reached it from outside, frame by frame
// (input, clock jumps, focus, purchases, quit, dumps, each frame's delta). The
// game is deterministic for those, so playing them into a fresh host gives the
// same game again.
//
// The file is binary and little-endian, a few KB for a level, and ends with a
// checksum. A replay comes from outside (a bug report): Decode checks every
// length, count, number and name, and fails with a reason instead of trusting it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/input.h"

namespace brenvo_app {

struct ReplayEvent {
  enum class Type : std::uint8_t {
    Input = 1,   // `input` fed to engine::Input
    BeginInput,  // the per-frame edges cleared with no frame run since (a paused window)
    Clock,       // the wall clock jumped `seconds`
    Focus,       // the game lost (`on` false) or got back the focus
    Purchase,    // the store completed a purchase of `text`
    Quit,        // the game was asked to quit
    Dump,        // a `dump` was taken (it empties the sounds and haptics heard)
  };
  std::uint32_t frame = 0;  // the frame that saw it: events come before their frame runs
  Type type = Type::Input;
  engine::InputEvent input;
  double seconds = 0;
  bool on = false;
  std::string text;
};

// Frames in a row that ran with the same delta.
struct ReplayFrameRun {
  std::uint32_t count = 0;
  float dt = 0;
};

struct ReplayFile {
  static constexpr std::uint32_t kFormat = 1;

  std::string version;           // the game's version
  std::uint64_t assetsHash = 0;  // AssetsHash of the assets the game ran with
  std::uint64_t seed = 1;
  std::int32_t scene = 0;                     // build index the run started in
  std::int32_t width = 1080, height = 1920;  // logical screen
  std::int64_t clockStart = 0;                // the wall clock's start, unix seconds
  bool debugKeys = false;
  std::int32_t level = 0;  // the save's level number when this replay's level began

  // The data folder's files when the run started: name and bytes.
  struct File {
    std::string name, bytes;
  };
  std::vector<File> files;

  // When the level began: its frame, the save and the preferences then.
  std::uint32_t levelStartFrame = 0;
  std::string levelSave, levelPrefs;

  std::uint32_t frameCount = 0;        // frames played; the sum of the runs
  std::vector<ReplayFrameRun> frames;  // decoded form of the frame deltas
  std::vector<ReplayEvent> events;     // in the order they happened
  std::string finalDump;               // the dump after the last frame, when it was recorded
};

// Longest replay accepted: about two days at 60 frames a second.
inline constexpr std::uint32_t kMaxReplayFrames = 10'000'000;
// Twenty hours of windowed play; a file claiming more would only cost memory.
inline constexpr std::size_t kMaxReplayBytes = 8u << 20;
inline constexpr std::size_t kMaxReplayEvents = 1'000'000;

// Frame deltas of windowed runs are kept to a tenth of a millisecond, so a
// frame costs one or two bytes of a replay. The windowed runner rounds with
// this before the frame runs; replays hold the rounded value.
float QuantizeFrameTime(float dt);

// Appends compact records of frame deltas and events, as the game runs; the
// buffers are reserved, so a frame appends without allocating (a run longer
// than the reserve grows them, rarely).
//
// The streams end where a file holding them would pass what DecodeReplay
// reads (its bytes, frames or events): from then on Frame and Event refuse
// and return false, so a recording always stays a replay the game plays.
class ReplayStreams {
 public:
  ReplayStreams();
  // Bytes of the file the streams may take (see ReplayStreamBudget); by
  // default all of the largest replay.
  // A budget below what is already recorded ends the streams at once.
  void SetByteBudget(std::size_t bytes) {
    budget_ = bytes;
    RoomForOneMore();
  }
  bool Frame(float dt);
  bool Event(const ReplayEvent& e);
  // A record was refused: the streams end here.
  bool full() const { return full_; }
  std::uint32_t frameCount() const { return frames_; }
  std::size_t eventCount() const { return eventCount_; }
  // Events recorded since the last Frame.
  bool eventsThisFrame() const { return eventsThisFrame_; }
  // Appends the encoded frame deltas up to now (a pending run of equal
  // deltas included), length first, as the file holds them.
  void AppendFrameBytes(std::string& out) const;
  const std::string& EventBytes() const { return events_; }
  std::size_t bytes() const { return frameBytes_.size() + events_.size(); }

 private:
  // Whether one more record (of the longest kind) still leaves the file in
  // its budget; false marks the streams full.
  bool RoomForOneMore();

  std::string frameBytes_, events_;
  std::uint32_t frames_ = 0, repeat_ = 0, lastEventFrame_ = 0;
  std::uint32_t lastBits_ = 0;
  std::int64_t lastTicks_ = 0;
  std::size_t eventCount_ = 0;
  std::size_t budget_ = kMaxReplayBytes;
  bool haveLast_ = false, eventsThisFrame_ = false, full_ = false;
};

// Bytes of `r`'s file other than the streams and the final dump: what the
// streams share the largest replay with.
std::size_t ReplayHeaderBytes(const ReplayFile& r);
// The byte budget of the streams of a file with `r`'s header, keeping
// `dumpRoom` bytes for its final dump; 0 when the header alone leaves none.
std::size_t ReplayStreamBudget(const ReplayFile& r, std::size_t dumpRoom);

// The whole file into `out` (replaced; its capacity is reused, so a run
// that writes its replay again and again does not allocate for it);
// `frames` and `events` of `r` are ignored, the streams are written instead.
void EncodeReplayInto(std::string& out, const ReplayFile& r, const ReplayStreams& streams);
// Also the decoded frames and events of `r` (for tests and tools).
std::string EncodeReplay(const ReplayFile& r);
// False with `why` (one plain line) when the bytes are not a whole, sound replay.
bool DecodeReplay(std::string_view bytes, ReplayFile& out, std::string& why);
// The checksum a replay ends with, of the bytes before it (little-endian).
std::uint32_t ReplayChecksum(std::string_view body);

// JSON text on one line, without the spaces (the level's save in a replay);
// text that does not parse is kept as it is.
std::string CompactJson(std::string_view text);

// A hash of every file under `folder` (names and contents, in name order).
std::uint64_t AssetsHash(const std::string& folder);
std::string HashText(std::uint64_t hash);

}  // namespace brenvo_app
