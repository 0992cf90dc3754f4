/*
 * Turns a recorded run into the bytes of a replay file and back. ReplayStreams packs frame deltas
 * and events while the game runs, and EncodeReplayInto writes the header fields, those two
 * streams, the final dump and a checksum. DecodeReplay checks the start marker, size, format and
 * checksum, reads the fields in the same order with a Reader, then unpacks the streams with
 * DecodeFrames and DecodeEvents. No field table is shared: the order of the calls is the format,
 * so a field changed in the encoder must change in the decoder and in ReplayHeaderBytes too.
 */
#include "replay_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/json.h"

namespace brenvo_app {
namespace {

constexpr std::string_view kMagic = "BRENVO-REPLAY\n";
constexpr std::size_t kMaxFiles = 16;
// Limit for each single block on decoding: a data file, the level's save, its preferences or the
// final dump.
constexpr std::size_t kMaxFileBytes = 1u << 20;
constexpr std::size_t kMaxTextBytes = 64;
// One tick is 0.1 ms, so 167 ticks are 0.0167 s. Encoder, decoder and QuantizeFrameTime must all
// use the same float division, because the encoder picks the tick form by comparing the resulting
// bits.
constexpr float kTicksPerSecond = 10000.0f;
constexpr std::int64_t kMaxTicks = 10000;  // one second: windowed frames are clamped far below

// Frame tokens: a varint whose low two bits say what follows.
enum FrameToken : std::uint64_t {
  kRepeat = 0,  // the previous delta, (v >> 2) more frames
  kTicks = 1,   // one frame of whole ticks, (v >> 2) the zigzag change from the previous ticks
  kRaw = 2,     // one frame, the float's four bytes follow
};

// Seven bits a byte, lowest first, with the high bit set on every byte but the last: 300 becomes
// 0xAC 0x02. Zero still takes one byte, as the last push runs in every case.
void PutVarint(std::string& out, std::uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<char>((v & 0x7F) | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<char>(v));
}
// Shifting the bytes out, lowest first, gives the little-endian order of the file whatever the
// machine's own order is. Reader::U32 puts them back the same way.
void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU64(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutF32(std::string& out, float f) { PutU32(out, std::bit_cast<std::uint32_t>(f)); }
void PutF64(std::string& out, double d) { PutU64(out, std::bit_cast<std::uint64_t>(d)); }
void PutString(std::string& out, std::string_view s) {
  PutVarint(out, s.size());
  out.append(s);
}
// Maps 0, -1, 1, -2 to 0, 1, 2, 3, so a small step down stays a short varint; a plain cast of -1
// would take ten bytes.
std::uint64_t ZigZag(std::int64_t v) { return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63); }
// The low bit carries the sign: 5 gives 2 ^ -1, which is -3.
std::int64_t UnZigZag(std::uint64_t v) { return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1); }

// FNV-1a: each byte is mixed in before the multiplication, which wraps modulo 2^32. The cast to
// unsigned char matters, since a negative char would otherwise be sign-extended and flip the upper
// bits as well.
std::uint32_t Fnv1a32(std::string_view bytes) {
  std::uint32_t h = 2166136261u;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

// Reads the file's fields in order; the first failure sticks, with its reason.
class Reader {
 public:
  // Holds a view, not a copy: the bytes must outlive the reader and every view that Bytes returns.
  explicit Reader(std::string_view b) : b_(b) {}
  bool ok() const { return why_.empty(); }
  const std::string& why() const { return why_; }
  bool atEnd() const { return pos_ == b_.size(); }
  // An empty reason means no failure, so a caller must pass some text here for ok() to turn false.
  void Fail(std::string why) {
    if (why_.empty()) why_ = std::move(why);
  }
  std::uint64_t Varint(const char* what) {
    std::uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (!Need(1, what)) return 0;
      const auto byte = static_cast<unsigned char>(b_[pos_++]);
      v |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      if (!(byte & 0x80)) {
        // The tenth byte lands at shift 63, where a single bit is left. A larger value would lose
        // bits, so it ends in the same error as a number that goes on past ten bytes.
        if (shift == 63 && byte > 1) break;
        return v;
      }
    }
    Fail(fmt::format("{}: a number runs too long", what));
    return 0;
  }
  // A failed read returns 0, which is also a valid value, so callers have to ask ok() before they
  // judge the result.
  std::uint8_t U8(const char* what) { return Need(1, what) ? static_cast<std::uint8_t>(b_[pos_++]) : 0; }
  std::uint32_t U32(const char* what) {
    if (!Need(4, what)) return 0;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b_[pos_++])) << (8 * i);
    return v;
  }
  std::uint64_t U64(const char* what) {
    if (!Need(8, what)) return 0;
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(b_[pos_++])) << (8 * i);
    return v;
  }
  // NaN and infinity are refused here because a NaN compares false with everything and would slip
  // through the range checks of the callers.
  float F32(const char* what) {
    const float f = std::bit_cast<float>(U32(what));
    if (ok() && !std::isfinite(f)) Fail(fmt::format("{}: not a finite number", what));
    return f;
  }
  double F64(const char* what) {
    const double d = std::bit_cast<double>(U64(what));
    if (ok() && !std::isfinite(d)) Fail(fmt::format("{}: not a finite number", what));
    return d;
  }
  std::string_view Bytes(const char* what, std::size_t limit) {
    const std::uint64_t n = Varint(what);
    if (!ok()) return {};
    // Compared while still 64 bits wide, before the casts to size_t below, so a huge length cannot
    // turn into a small one.
    if (n > limit) {
      Fail(fmt::format("{}: {} bytes, more than the {} allowed", what, n, limit));
      return {};
    }
    if (!Need(static_cast<std::size_t>(n), what)) return {};
    const std::string_view s = b_.substr(pos_, static_cast<std::size_t>(n));
    pos_ += static_cast<std::size_t>(n);
    return s;
  }
  // Short printable text (a version, a product id).
  std::string Text(const char* what) {
    // The accepted range 0x21 to 0x7E leaves out the space as well as control characters. Empty
    // text passes.
    const std::string_view s = Bytes(what, kMaxTextBytes);
    for (const char c : s)
      if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7E) {
        Fail(fmt::format("{}: not plain text", what));
        return {};
      }
    return std::string(s);
  }

 private:
  bool Need(std::size_t n, const char* what) {
    if (!ok()) return false;
    // The position moves only after this check, so it never exceeds the size and the subtraction
    // cannot wrap; pos_ + n could overflow for a very large n.
    if (b_.size() - pos_ < n) {
      Fail(fmt::format("{}: the file ends too early (cut short?)", what));
      return false;
    }
    return true;
  }
  std::string_view b_;
  std::size_t pos_ = 0;
  std::string why_;
};

// A data-folder file name the game could have written: a plain name, no path.
bool PlainFileName(std::string_view n) {
  // Refusing a leading dot also refuses "." and "..". With no separator among the allowed
  // characters, the name stays a single path component when playback joins it to its data folder.
  if (n.empty() || n.size() > kMaxTextBytes || n[0] == '.') return false;
  return std::all_of(n.begin(), n.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
  });
}

// Rebuilds the runs from the tokens. Four frames of 0.0167 s are stored as 1337 (zigzag of 167 is
// 334, shifted by two, plus kTicks) and 12 (three repeats); the result is one run of count 4.
// `runs` is appended to, and keeps what was read so far when decoding fails.
bool DecodeFrames(std::string_view bytes, std::uint32_t expected, std::vector<ReplayFrameRun>& runs, std::string& why) {
  Reader r(bytes);
  std::uint64_t total = 0;
  std::int64_t ticks = 0;
  bool haveLast = false;
  float last = 0;
  while (r.ok() && !r.atEnd()) {
    const std::uint64_t v = r.Varint("frame deltas");
    if (!r.ok()) break;
    ReplayFrameRun run{1, 0};
    switch (v & 3) {
      case kRepeat:
        if (!haveLast || (v >> 2) == 0 || (v >> 2) > kMaxReplayFrames) {
          r.Fail("frame deltas: a repeat without a delta before it, or of no frames");
          // Goes back to the loop condition, which ends the loop as the reader has now failed.
          continue;
        }
        run = {static_cast<std::uint32_t>(v >> 2), last};
        break;
      case kTicks: {
        const std::int64_t change = UnZigZag(v >> 2);
        // The bounds on the change alone come first, so the sums after them cannot overflow.
        if (change < -kMaxTicks || change > kMaxTicks || ticks + change < 0 || ticks + change > kMaxTicks) {
          r.Fail("frame deltas: a delta outside 0 to 1 s");
          continue;
        }
        ticks += change;
        run.dt = static_cast<float>(ticks) / kTicksPerSecond;
        break;
      }
      case kRaw:
        // A raw delta leaves `ticks` as it was, just as the encoder leaves lastTicks_; the next
        // tick token counts from the last delta that was written in ticks.
        run.dt = r.F32("frame deltas");
        if (r.ok() && (run.dt < 0 || run.dt > 1)) r.Fail("frame deltas: a delta outside 0 to 1 s");
        break;
      default:
        r.Fail("frame deltas: an unknown token");
        continue;
    }
    if (!r.ok()) break;
    total += run.count;
    if (total > expected) {
      r.Fail("frame deltas: more frames than the replay says it has");
      break;
    }
    last = run.dt;
    haveLast = true;
    // Bits are compared, as in ReplayStreams::Frame, so 0 and -0 stay separate runs. Neighbouring
    // tokens with the same delta merge into one run.
    if (!runs.empty() && std::bit_cast<std::uint32_t>(runs.back().dt) == std::bit_cast<std::uint32_t>(run.dt))
      runs.back().count += run.count;
    else
      runs.push_back(run);
  }
  if (r.ok() && total != expected) r.Fail("frame deltas: fewer frames than the replay says it has");
  why = r.why();
  return r.ok();
}

// Each record starts with the number of frames since the previous event, so events at frames 3, 3
// and 10 are stored with 3, 0 and 7.
bool DecodeEvents(std::string_view bytes, std::uint32_t frameCount, std::vector<ReplayEvent>& events, std::string& why) {
  Reader r(bytes);
  std::uint64_t frame = 0;
  using T = ReplayEvent::Type;
  using IT = engine::InputEvent::Type;
  while (r.ok() && !r.atEnd()) {
    ReplayEvent e;
    frame += r.Varint("events");
    const std::uint8_t type = r.U8("events");
    if (!r.ok()) break;
    // An event at exactly frameCount is allowed: it came after the last frame, and
    // Playback::Finish applies it.
    if (frame > frameCount) {
      r.Fail("events: an event after the last frame");
      break;
    }
    e.frame = static_cast<std::uint32_t>(frame);
    // Type bytes 16 to 24 stand for input types 0 to 8, lower ones for ReplayEvent types. Records
    // carry no length, so the fields read for each type must match those ReplayStreams::Event
    // writes, or every later record would be read from the wrong place.
    if (type >= 16 && type < 16 + 9) {
      // Input events are 16 + their input type.
      e.type = T::Input;
      e.input.type = static_cast<IT>(type - 16);
      switch (e.input.type) {
        case IT::SecondaryUp: break;
        case IT::Wheel: e.input.value.x = r.F32("events: wheel"); break;
        case IT::KeyDown:
        case IT::KeyUp: {
          const std::uint8_t k = r.U8("events: key");
          if (r.ok() && (k == 0 || k >= static_cast<std::uint8_t>(engine::Key::Count))) r.Fail("events: an unknown key");
          e.input.key = static_cast<engine::Key>(k);
          break;
        }
        default:
          e.input.value.x = r.F32("events: position");
          e.input.value.y = r.F32("events: position");
          // Far outside any screen is not something a pointer reports.
          if (r.ok() && (std::abs(e.input.value.x) > 1e6f || std::abs(e.input.value.y) > 1e6f))
            r.Fail("events: a position far off the screen");
      }
    } else {
      switch (static_cast<T>(type)) {
        case T::BeginInput:
        case T::Quit:
        case T::Dump: e.type = static_cast<T>(type); break;
        case T::Clock:
          e.type = T::Clock;
          e.seconds = r.F64("events: clock");
          if (r.ok() && (e.seconds < 0 || e.seconds > 1e10)) r.Fail("events: a clock jump outside 0 to 1e10 s");
          break;
        case T::Focus: {
          e.type = T::Focus;
          const std::uint8_t on = r.U8("events: focus");
          if (r.ok() && on > 1) r.Fail("events: focus is neither on nor off");
          e.on = on == 1;
          break;
        }
        case T::Purchase:
          e.type = T::Purchase;
          e.text = r.Text("events: purchase");
          break;
        default: r.Fail(fmt::format("events: unknown event type {}", type));
      }
    }
    // Tested before the push, so the list never grows past the limit, however many short records
    // the stream holds.
    if (r.ok() && events.size() >= kMaxReplayEvents) r.Fail("events: more than a replay can have");
    if (r.ok()) events.push_back(std::move(e));
  }
  why = r.why();
  return r.ok();
}

}  // namespace

// 0.01667 s is 166.7 ticks, rounds to 167 and comes back as 0.0167. The negated test also sends
// NaN to 0, which `dt <= 0` would not, and anything above one second is cut to one second.
float QuantizeFrameTime(float dt) {
  if (!(dt > 0)) return 0;
  const auto ticks = std::min<std::int64_t>(std::llround(static_cast<double>(dt) * kTicksPerSecond), kMaxTicks);
  return static_cast<float>(ticks) / kTicksPerSecond;
}

ReplayStreams::ReplayStreams() {
  // An hour of windowed play, or a long session of touches, before growing.
  frameBytes_.reserve(128 * 1024);
  events_.reserve(64 * 1024);
}

bool ReplayStreams::RoomForOneMore() {
  // The longest record (a purchase's name), a pending repeat token and the
  // two streams' length prefixes, on top of what is there.
  constexpr std::size_t kRecordRoom = 5 + 1 + 1 + kMaxTextBytes + 10 + 2 * 5;
  // With a budget of 1000 bytes and a room of 91, records are refused once more than 909 bytes are
  // stored. full_ is never reset, so a short record cannot get in after a longer one was refused
  // and leave a gap in the recording.
  if (!full_ && bytes() + kRecordRoom > budget_) full_ = true;
  return !full_;
}

bool ReplayStreams::Frame(float dt) {
  if (frames_ >= kMaxReplayFrames || !RoomForOneMore()) {
    full_ = true;
    return false;
  }
  ++frames_;
  eventsThisFrame_ = false;
  const auto bits = std::bit_cast<std::uint32_t>(dt);
  // An equal delta is only counted. The count is written when a different delta arrives, or by
  // AppendFrameBytes for a run that is still open.
  if (haveLast_ && bits == lastBits_) {
    ++repeat_;
    return true;
  }
  // Must come before the new delta, as a repeat token refers to the delta in front of it. Deltas
  // of 167, 167, 167 and 170 ticks become the tokens 1337, 8 (two repeats) and 25 (three ticks
  // more).
  if (repeat_ > 0) PutVarint(frameBytes_, static_cast<std::uint64_t>(repeat_) << 2 | kRepeat);
  repeat_ = 0;
  haveLast_ = true;
  lastBits_ = bits;
  const std::int64_t ticks = std::llround(static_cast<double>(dt) * kTicksPerSecond);
  // Ticks are used only when they give back the very same float. 1/60 s rounds to 167 ticks, which
  // is 0.0167 and not the same bits, so it is stored raw in five bytes.
  if (std::isfinite(dt) && ticks >= 0 && ticks <= kMaxTicks &&
      std::bit_cast<std::uint32_t>(static_cast<float>(ticks) / kTicksPerSecond) == bits) {
    PutVarint(frameBytes_, ZigZag(ticks - lastTicks_) << 2 | kTicks);
    lastTicks_ = ticks;
  } else {
    PutVarint(frameBytes_, kRaw);
    PutF32(frameBytes_, dt);
  }
  return true;
}

void ReplayStreams::AppendFrameBytes(std::string& out) const {
  std::string_view pending;
  char token[10];
  std::size_t n = 0;
  // The open run is encoded into a local buffer and the members stay untouched, so recording can
  // go on after a file was written and the run keeps growing as one token. A hundred repeats give
  // 400, the bytes 0x90 0x03.
  if (repeat_ > 0) {
    for (std::uint64_t v = static_cast<std::uint64_t>(repeat_) << 2 | kRepeat;; v >>= 7) {
      token[n++] = static_cast<char>(v >= 0x80 ? (v & 0x7F) | 0x80 : v);
      if (v < 0x80) break;
    }
    pending = std::string_view(token, n);
  }
  PutVarint(out, frameBytes_.size() + pending.size());
  out.append(frameBytes_);
  out.append(pending);
}

bool ReplayStreams::Event(const ReplayEvent& e) {
  if (eventCount_ >= kMaxReplayEvents || !RoomForOneMore()) {
    full_ = true;
    return false;
  }
  ++eventCount_;
  eventsThisFrame_ = true;
  // Events must arrive in frame order: the difference is unsigned, and an earlier frame would wrap
  // to a huge step.
  PutVarint(events_, e.frame - lastEventFrame_);
  lastEventFrame_ = e.frame;
  using T = ReplayEvent::Type;
  using IT = engine::InputEvent::Type;
  if (e.type == T::Input) {
    events_.push_back(static_cast<char>(16 + static_cast<int>(e.input.type)));
    switch (e.input.type) {
      case IT::SecondaryUp: break;
      case IT::Wheel: PutF32(events_, e.input.value.x); break;
      case IT::KeyDown:
      case IT::KeyUp: events_.push_back(static_cast<char>(e.input.key)); break;
      default:
        PutF32(events_, e.input.value.x);
        PutF32(events_, e.input.value.y);
    }
    return true;
  }
  events_.push_back(static_cast<char>(e.type));
  switch (e.type) {
    case T::Clock: PutF64(events_, e.seconds); break;
    case T::Focus: events_.push_back(e.on ? 1 : 0); break;
    // Cut to the length that kRecordRoom allows for and that Reader::Text accepts.
    case T::Purchase: PutString(events_, e.text.substr(0, kMaxTextBytes)); break;
    default: break;
  }
  return true;
}

namespace {
// Has to agree with PutVarint: 127 takes one byte, 128 takes two.
std::size_t VarintBytes(std::uint64_t v) {
  std::size_t n = 1;
  for (; v >= 0x80; v >>= 7) ++n;
  return n;
}
std::size_t StringBytes(std::string_view s) { return VarintBytes(s.size()) + s.size(); }
}  // namespace

// Field by field as EncodeReplayInto writes them.
std::size_t ReplayHeaderBytes(const ReplayFile& r) {
  // A field missing from this sum would make the stream budget too large, and a full recording
  // could then exceed kMaxReplayBytes, which DecodeReplay refuses.
  std::size_t n = kMagic.size() + 4 + StringBytes(r.version) + 8 + 8 + 4 + 4 + 4 + 8 + 1 + 4;
  n += VarintBytes(r.files.size());
  for (const auto& f : r.files) n += StringBytes(f.name) + StringBytes(f.bytes);
  n += 4 + StringBytes(r.levelSave) + StringBytes(r.levelPrefs);
  return n + 4 + 4;  // the frame count and the checksum
}

std::size_t ReplayStreamBudget(const ReplayFile& r, std::size_t dumpRoom) {
  // The dump's length prefix is counted too. When nothing is left, the result is 0 rather than an
  // unsigned subtraction that wraps.
  const std::size_t taken = ReplayHeaderBytes(r) + VarintBytes(dumpRoom) + dumpRoom;
  return taken >= kMaxReplayBytes ? 0 : kMaxReplayBytes - taken;
}

void EncodeReplayInto(std::string& out, const ReplayFile& r, const ReplayStreams& streams) {
  out.assign(kMagic);
  PutU32(out, ReplayFile::kFormat);
  PutString(out, r.version);
  PutU64(out, r.assetsHash);
  PutU64(out, r.seed);
  // The casts keep the bits of negative values, and the decoder casts them back: -1 is stored as
  // 0xFFFFFFFF.
  PutU32(out, static_cast<std::uint32_t>(r.scene));
  PutU32(out, static_cast<std::uint32_t>(r.width));
  PutU32(out, static_cast<std::uint32_t>(r.height));
  PutU64(out, static_cast<std::uint64_t>(r.clockStart));
  out.push_back(r.debugKeys ? 1 : 0);
  PutU32(out, static_cast<std::uint32_t>(r.level));
  PutVarint(out, r.files.size());
  for (const auto& f : r.files) {
    PutString(out, f.name);
    PutString(out, f.bytes);
  }
  PutU32(out, r.levelStartFrame);
  PutString(out, r.levelSave);
  PutString(out, r.levelPrefs);
  PutU32(out, streams.frameCount());
  streams.AppendFrameBytes(out);
  PutString(out, streams.EventBytes());
  PutString(out, r.finalDump);
  // Computed before PutU32 appends anything, so it covers every byte from the marker to the dump
  // but not itself.
  PutU32(out, Fnv1a32(out));
}

std::string EncodeReplay(const ReplayFile& r) {
  ReplayStreams s;
  std::size_t next = 0;
  // Feeds the events in the order a live recording has them: those stamped with a frame go in
  // before that frame.
  auto eventsUpTo = [&](std::uint32_t frame) {
    for (; next < r.events.size() && r.events[next].frame <= frame; ++next) s.Event(r.events[next]);
  };
  for (const ReplayFrameRun& run : r.frames)
    for (std::uint32_t i = 0; i < run.count; ++i) {
      eventsUpTo(s.frameCount());
      s.Frame(run.dt);
    }
  // What is left lies at or after the frame count, such as a closing dump.
  for (; next < r.events.size(); ++next) s.Event(r.events[next]);
  std::string out;
  EncodeReplayInto(out, r, s);
  return out;
}

bool DecodeReplay(std::string_view bytes, ReplayFile& out, std::string& why) {
  // Fields are filled in while reading, so after a failure `out` may hold part of a replay and
  // must not be used.
  out = ReplayFile{};
  if (bytes.size() < kMagic.size() || bytes.substr(0, kMagic.size()) != kMagic) {
    why = "not a replay (it does not start like one)";
    return false;
  }
  if (bytes.size() > kMaxReplayBytes) {
    why = fmt::format("{} bytes, larger than a replay can be", bytes.size());
    return false;
  }
  // The 8 bytes are the format and the checksum; the slices below rely on both being there.
  if (bytes.size() < kMagic.size() + 8) {
    why = "the file ends too early (cut short?)";
    return false;
  }
  Reader head(bytes.substr(kMagic.size(), 4));
  const std::uint32_t format = head.U32("format");
  // Checked ahead of the checksum, so a file of another format is reported as such and not as
  // damaged.
  if (format != ReplayFile::kFormat) {
    why = fmt::format("replay format {}, this game reads format {}", format, ReplayFile::kFormat);
    return false;
  }
  const std::string_view body = bytes.substr(0, bytes.size() - 4);
  Reader tail(bytes.substr(bytes.size() - 4));
  if (tail.U32("checksum") != Fnv1a32(body)) {
    why = "damaged: its checksum does not match its contents (cut short or changed?)";
    return false;
  }
  // After a failure the reads return zero or empty and the first reason is kept, so the fields can
  // be read in a row with one final test.
  Reader r(body.substr(kMagic.size() + 4));
  out.version = r.Text("version");
  out.assetsHash = r.U64("assets hash");
  out.seed = r.U64("seed");
  out.scene = static_cast<std::int32_t>(r.U32("scene"));
  out.width = static_cast<std::int32_t>(r.U32("screen width"));
  out.height = static_cast<std::int32_t>(r.U32("screen height"));
  out.clockStart = static_cast<std::int64_t>(r.U64("clock"));
  const std::uint8_t debugKeys = r.U8("debug keys");
  out.level = static_cast<std::int32_t>(r.U32("level"));
  if (r.ok() && (out.scene < 0 || out.scene > 2)) r.Fail(fmt::format("scene {} is not one of the game's", out.scene));
  if (r.ok() && (out.width < 90 || out.height < 160 || out.width > 8192 || out.height > 8192))
    r.Fail("the screen size is not one the game uses");
  if (r.ok() && (out.clockStart < -(std::int64_t{1} << 40) || out.clockStart > (std::int64_t{1} << 40)))
    r.Fail("the clock is out of range");
  if (r.ok() && debugKeys > 1) r.Fail("debug keys are neither on nor off");
  out.debugKeys = debugKeys == 1;
  const std::uint64_t files = r.Varint("files");
  if (r.ok() && files > kMaxFiles) r.Fail(fmt::format("{} data files, more than the {} allowed", files, kMaxFiles));
  for (std::uint64_t i = 0; r.ok() && i < files; ++i) {
    ReplayFile::File f;
    f.name = std::string(r.Bytes("file name", kMaxTextBytes));
    f.bytes = std::string(r.Bytes("file", kMaxFileBytes));
    if (r.ok() && !PlainFileName(f.name)) r.Fail("a data file's name is not a plain file name");
    // Two files of one name would overwrite each other in the playback's data folder. The nested
    // loop stays short, as there are at most kMaxFiles names.
    for (const auto& other : out.files)
      if (r.ok() && other.name == f.name) r.Fail("a data file appears twice");
    out.files.push_back(std::move(f));
  }
  out.levelStartFrame = r.U32("level start");
  out.levelSave = std::string(r.Bytes("level save", kMaxFileBytes));
  out.levelPrefs = std::string(r.Bytes("level preferences", kMaxFileBytes));
  out.frameCount = r.U32("frame count");
  if (r.ok() && out.frameCount > kMaxReplayFrames) r.Fail("more frames than a replay can have");
  if (r.ok() && out.levelStartFrame > out.frameCount) r.Fail("the level starts after the last frame");
  const std::string_view frames = r.Bytes("frame deltas", kMaxReplayBytes);
  const std::string_view events = r.Bytes("events", kMaxReplayBytes);
  out.finalDump = std::string(r.Bytes("final dump", kMaxFileBytes));
  if (r.ok() && !r.atEnd()) r.Fail("bytes left over after the replay");
  if (!r.ok()) {
    why = r.why();
    return false;
  }
  // The streams come last, when frameCount is known to be within its limit; both decoders use it
  // as their bound.
  if (!DecodeFrames(frames, out.frameCount, out.frames, why)) return false;
  return DecodeEvents(events, out.frameCount, out.events, why);
}

std::uint64_t AssetsHash(const std::string& folder) {
  // FNV-1a over each file's path relative to the folder, then its bytes.
  std::uint64_t h = 14695981039346656037ull;
  auto mix = [&h](std::string_view bytes) {
    for (const char c : bytes) {
      h ^= static_cast<unsigned char>(c);
      h *= 1099511628211ull;
    }
    h ^= 0xFF;  // ends a field, so "ab"+"c" and "a"+"bc" differ
    h *= 1099511628211ull;
  };
  std::error_code ec;
  std::vector<std::filesystem::path> paths;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec)) paths.push_back(it->path());
  // Directory iteration has no fixed order, so without sorting the same assets could give
  // different hashes.
  std::sort(paths.begin(), paths.end());
  std::string bytes;
  for (const auto& p : paths) {
    // The generic form uses forward slashes on every platform, and the relative path keeps the
    // folder's own location out of the hash.
    mix(std::filesystem::relative(p, folder, ec).generic_string());
    std::ifstream in(p, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    mix(bytes);
  }
  return h;
}

std::uint32_t ReplayChecksum(std::string_view body) { return Fnv1a32(body); }

std::string CompactJson(std::string_view text) {
  const auto json = engine::ParseJson(text);
  return json ? json->dump() : std::string(text);
}

// Padded to 16 digits: 255 prints as 00000000000000ff.
std::string HashText(std::uint64_t hash) { return fmt::format("{:016x}", hash); }

}  // namespace brenvo_app
