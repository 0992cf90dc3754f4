/*
 * Turns game state into indented JSON save text and reads such text back under limits taken from
 * the game's assets. Writing goes through one template, WriteSave, which lays out the file and
 * asks a callback for each board entry, so plain and cached saves share one layout. Reading runs
 * from Deserialize through the Read helpers. A value of the wrong kind throws BadSave and refuses
 * the whole save, while impossible or surplus board entries and unknown boosts are dropped with a
 * warning, and player numbers out of range are pulled into it.
 */
#include "Data/GameDataSerializer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "Data/GameAssets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Brenvo::Data {
namespace {

using engine::Json;
using Float3 = Structures::Float3;

// Boost ids kept when the caller knows no list: more than any boost file holds.
constexpr std::size_t kMaxUnlistedBoosts = 1000;

// Thrown by the readers when a value has the wrong shape. Deserialize catches it and hands its
// text to the caller as the error.
struct BadSave : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// NaN and the infinities are accepted here and turned down later by ImpossibleCube, so one such
// float costs a single board entry and not the whole save.
float ReadFloat(const Json& j, const char* what) {
  if (j.is_number()) return j.get<float>();
  if (j.is_null()) return std::numeric_limits<float>::quiet_NaN();  // how NaN comes back from the writer
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (s == "Infinity") return std::numeric_limits<float>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
  }
  throw BadSave(std::string(what) + " is not a number");
}

// A missing X, Y or Z keeps the value a new Float3 starts with; one that is present but not a
// number throws.
Float3 ReadFloat3(const Json& j, const char* what) {
  if (!j.is_object()) throw BadSave(std::string(what) + " is not an object");
  Float3 f;
  if (auto it = j.find("X"); it != j.end()) f.X = ReadFloat(*it, what);
  if (auto it = j.find("Y"); it != j.end()) f.Y = ReadFloat(*it, what);
  if (auto it = j.find("Z"); it != j.end()) f.Z = ReadFloat(*it, what);
  return f;
}

std::int32_t ReadInt(const Json& j, const char* what) {
  // 4.0 is a float to the JSON library and is refused, whole value or not. Reading 64 bits first
  // lets the range be tested before narrowing: 2147483648 throws instead of wrapping.
  if (j.is_number_integer()) {
    const auto v = j.get<std::int64_t>();
    if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
      return static_cast<std::int32_t>(v);
  }
  throw BadSave(std::string(what) + " is not a 32-bit integer");
}

bool ReadBool(const Json& j, const char* what) {
  if (j.is_boolean()) return j.get<bool>();
  throw BadSave(std::string(what) + " is not true or false");
}

Structures::GroundedCubeData ReadCube(const Json& j) {
  if (!j.is_object()) throw BadSave("a groundedCubeData entry is not an object");
  Structures::GroundedCubeData c;
  for (const auto& [key, value] : j.items()) {
    if (key == "number") c.number = ReadInt(value, "number");
    else if (key == "Position") c.Position = ReadFloat3(value, "Position");
    else if (key == "Rotation") c.Rotation = ReadFloat3(value, "Rotation");
    else if (key == "RigidbodyVelocity") c.RigidbodyVelocity = ReadFloat3(value, "RigidbodyVelocity");
    else if (key == "RigidbodyAngularVelocity") c.RigidbodyAngularVelocity = ReadFloat3(value, "RigidbodyAngularVelocity");
    else if (key == "fruitType") {
      auto fruit = Gameplay::Cube::FruitTypeFromInt(ReadInt(value, "fruitType"));
      // Refuses the whole save, unlike a bad `number`, which passes ReadInt and only loses its own
      // entry in ImpossibleCube.
      if (!fruit) throw BadSave("fruitType is not 0, 1 or 2");
      c.fruitType = *fruit;
    }
    // isRainbow is never read back; unknown members are ignored.
  }
  return c;
}

bool IsFinite(const Float3& f) { return std::isfinite(f.X) && std::isfinite(f.Y) && std::isfinite(f.Z); }

// Why an entry the reader understood cannot be on a board of this game, or nothing.
const char* ImpossibleCube(const Structures::GroundedCubeData& c) {
  // A power of two has one bit set, so clearing its lowest bit leaves 0: 8 & 7 is 0, but 12 & 11
  // is 8. The test for less than 2 must come first, because 0 would pass the bit test and the
  // smallest int would overflow in the subtraction.
  if (c.number < 2 || c.number > Structures::kLargestBoardNumber || (c.number & (c.number - 1)) != 0)
    return "its number is not a power of two from 2 to the largest the game makes";
  if (!IsFinite(c.Position)) return "its position is not finite";
  if (!IsFinite(c.Rotation)) return "its rotation is not finite";
  if (!IsFinite(c.RigidbodyVelocity) || !IsFinite(c.RigidbodyAngularVelocity)) return "its velocity is not finite";
  return nullptr;
}

// Needs lo <= hi, as std::clamp does. A currentLevel of 0 with a lower limit of 1 is logged and
// comes back as 1.
std::int32_t Clamped(std::int32_t v, std::int32_t lo, std::int32_t hi, const char* what) {
  if (v >= lo && v <= hi) return v;
  const std::int32_t c = std::clamp(v, lo, hi);
  engine::Log::Warning("save file: {} {} is outside {} to {}; read as {}", what, v, lo, hi, c);
  return c;
}

Structures::PlayerData ReadPlayer(const Json& j, const GameDataSerializer::Rules& rules) {
  if (!j.is_object()) throw BadSave("playerData is not an object");
  Structures::PlayerData p;
  for (const auto& [key, value] : j.items()) {
    if (key == "currentLevel") p.currentLevel = ReadInt(value, "currentLevel");
    else if (key == "currentRound") p.currentRound = ReadInt(value, "currentRound");
    else if (key == "playedMainTutorial") p.playedMainTutorial = ReadBool(value, "playedMainTutorial");
    else if (key == "playedHandPushTutorial") p.playedHandPushTutorial = ReadBool(value, "playedHandPushTutorial");
    else if (key == "tookCurrentBoost") p.tookCurrentBoost = ReadBool(value, "tookCurrentBoost");
    else if (key == "collectedBoostsIds") {
      // A null list counts as no boosts collected.
      if (value.is_null()) continue;
      if (!value.is_object()) throw BadSave("collectedBoostsIds is not an object");
      const auto& known = rules.knownBoostIds;
      // Without a list of ids, any number of them could come: a set keeps
      // the repeat check linear.
      std::unordered_set<std::int32_t> seen;
      std::size_t dropped = 0;
      for (const auto& [idText, count] : value.items()) {
        std::int32_t id = 0;
        const auto [end, ec] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
        // The whole name has to be the number: "12x" parses as 12 but stops before the end, and a
        // value too large for 32 bits sets ec.
        if (ec != std::errc() || end != idText.data() + idText.size())
          throw BadSave("collectedBoostsIds has a member that is not a boost id: " + idText);
        // Compares parsed ids, not names: "1" and "01" are different JSON members but the same
        // boost.
        if (!seen.insert(id).second) throw BadSave("collectedBoostsIds repeats boost id " + idText);
        // Read before the id is looked up, so a count of the wrong kind refuses the save even for
        // an id that would be dropped.
        const std::int32_t n = ReadInt(count, "a boost count");
        if (!known.empty() && std::find(known.begin(), known.end(), id) == known.end()) {
          ++dropped;
          continue;
        }
        // With 1000 ids kept, the next one is only counted as dropped and the rest of the save
        // still loads.
        if (known.empty() && p.collectedBoostsIds.size() >= kMaxUnlistedBoosts) {
          ++dropped;
          continue;
        }
        p.collectedBoostsIds.emplace_back(id, Clamped(n, 0, GameDataSerializer::kLargestBoostCount, "boost count"));
      }
      if (dropped > 0) engine::Log::Warning("save file: {} boost ids dropped (not known to the game, or too many)", dropped);
    }
  }
  // Done after the loop so that the starting value of a missing member goes through the same
  // limits as one read from the file.
  p.currentLevel = Clamped(p.currentLevel, 1, GameDataSerializer::kLargestLevel, "currentLevel");
  p.currentRound = Clamped(p.currentRound, 0, GameDataSerializer::kLargestRound, "currentRound");
  return p;
}

}  // namespace

namespace {

// Writes the indented layout by hand: no document tree, so a warm buffer
// makes saving allocation-free.
class Writer {
 public:
  // Keeps a reference, so `out` must outlive the writer. With clear false the new text is added
  // after what is already there.
  explicit Writer(std::string& out, bool clear = true) : out_(out) {
    if (clear) out_.clear();
  }

  void Line(int depth) {
    out_.push_back('\n');
    out_.append(static_cast<std::size_t>(depth) * 2, ' ');
  }
  // The name is written unescaped, so it must hold no quote, backslash or control character.
  void Name(std::string_view name) {
    out_.push_back('"');
    out_.append(name);
    out_.append("\": ");
  }
  void Int(std::int64_t v) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
    // cannot run out of room and ec needs no test.
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, end);
  }
  void Bool(bool b) { out_.append(b ? "true" : "false"); }
  // Exactly the library's float text, so a file written here and one dumped
  // from a document tree never differ: shortest digits that read back to the
  // same float32, chosen and laid out (fixed from 1e-4 to below 1e7, else an
  // exponent) as the library does. std::to_chars would pick other digits on
  // ties and switch to an exponent elsewhere. NaN and infinities are null.
  void Float(float f) {
    // Must come before the conversion, because the library's to_chars takes finite values only.
    if (!std::isfinite(f)) {
      out_.append("null");
      return;
    }
    char buf[64];
    char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, f);
    out_.append(buf, static_cast<std::size_t>(end - buf));
  }
  // `depth` is that of the line the name stands on, which the caller has already begun. At depth 3
  // the axes are indented by 8 spaces and the closing brace by 6.
  void Float3(std::string_view name, const Structures::Float3& v, int depth, bool last) {
    Name(name);
    out_.push_back('{');
    const std::pair<const char*, float> parts[3] = {{"X", v.X}, {"Y", v.Y}, {"Z", v.Z}};
    for (int i = 0; i < 3; ++i) {
      Line(depth + 1);
      Name(parts[i].first);
      Float(parts[i].second);
      if (i < 2) out_.push_back(',');
    }
    Line(depth);
    out_.push_back('}');
    if (!last) out_.push_back(',');
  }
  std::string& out() { return out_; }

 private:
  std::string& out_;
};

// One board entry, from its opening brace to its closing one, as it stands
// at depth 2 of the file.
void WriteCube(Writer& w, const Structures::GroundedCubeData& c) {
  // The indent before the brace and the comma after it are left to WriteSave. The text therefore
  // does not depend on the entry's place in the list, which is what lets a cached save copy it
  // from the previous one.
  std::string& out = w.out();
  out.push_back('{');
  w.Line(3);
  w.Name("number");
  w.Int(c.number);
  out.push_back(',');
  w.Line(3);
  w.Float3("Position", c.Position, 3, false);
  w.Line(3);
  w.Float3("Rotation", c.Rotation, 3, false);
  w.Line(3);
  w.Name("isRainbow");
  out.append("false,");  // never recorded: restored cubes are plain
  w.Line(3);
  w.Float3("RigidbodyVelocity", c.RigidbodyVelocity, 3, false);
  w.Line(3);
  w.Float3("RigidbodyAngularVelocity", c.RigidbodyAngularVelocity, 3, false);
  w.Line(3);
  w.Name("fruitType");
  w.Int(static_cast<std::int32_t>(c.fruitType));
  w.Line(2);
  out.push_back('}');
}

// Whether two entries print alike: every written float bit for bit (0 and
// -0 print differently, and a NaN prints as null whatever its bits).
bool PrintAlike(const Structures::Float3& a, const Structures::Float3& b) {
  auto same = [](float x, float y) {
    return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y) || (std::isnan(x) && std::isnan(y));
  };
  return same(a.X, b.X) && same(a.Y, b.Y) && same(a.Z, b.Z);
}
// isRainbow is left out because WriteCube prints false for every entry. Any member whose printed
// value can vary must be compared here, or a cached save would reuse outdated text.
bool PrintAlike(const Structures::GroundedCubeData& a, const Structures::GroundedCubeData& b) {
  return a.number == b.number && a.fruitType == b.fruitType && PrintAlike(a.Position, b.Position) &&
         PrintAlike(a.Rotation, b.Rotation) && PrintAlike(a.RigidbodyVelocity, b.RigidbodyVelocity) &&
         PrintAlike(a.RigidbodyAngularVelocity, b.RigidbodyAngularVelocity);
}

// Writes the whole file; each board entry goes through `cube(index, writer)`.
template <class CubeText>
void WriteSave(const Structures::GameData& data, std::string& out, CubeText&& cube) {
  // Empties `out` first, so a buffer passed in again is replaced and not added to.
  Writer w(out);
  out.push_back('{');
  w.Line(1);
  w.Name("groundedCubeData");
  if (data.groundedCubeData.empty()) {
    out.append("[],");
  } else {
    out.push_back('[');
    for (std::size_t i = 0; i < data.groundedCubeData.size(); ++i) {
      w.Line(2);
      // The callback must append exactly one entry to `out`, without a comma; the separator
      // follows here for all but the last.
      cube(i, w);
      if (i + 1 < data.groundedCubeData.size()) out.push_back(',');
    }
    w.Line(1);
    out.append("],");
  }
  w.Line(1);
  w.Name("playerData");
  // Deserialize refuses a null playerData, so a file written this way does not load back.
  if (!data.playerData) {
    out.append("null");
  } else {
    const auto& p = *data.playerData;
    out.push_back('{');
    w.Line(2);
    w.Name("currentLevel");
    w.Int(p.currentLevel);
    out.push_back(',');
    w.Line(2);
    w.Name("currentRound");
    w.Int(p.currentRound);
    out.push_back(',');
    w.Line(2);
    w.Name("collectedBoostsIds");
    if (p.collectedBoostsIds.empty()) {
      out.append("{}");
    } else {
      out.push_back('{');
      for (std::size_t i = 0; i < p.collectedBoostsIds.size(); ++i) {
        w.Line(3);
        // JSON member names are strings, so the id goes in quotes; ReadPlayer parses it back to an
        // integer.
        out.push_back('"');
        w.Int(p.collectedBoostsIds[i].first);
        out.append("\": ");
        w.Int(p.collectedBoostsIds[i].second);
        if (i + 1 < p.collectedBoostsIds.size()) out.push_back(',');
      }
      w.Line(2);
      out.push_back('}');
    }
    out.push_back(',');
    w.Line(2);
    w.Name("playedMainTutorial");
    w.Bool(p.playedMainTutorial);
    out.push_back(',');
    w.Line(2);
    w.Name("playedHandPushTutorial");
    w.Bool(p.playedHandPushTutorial);
    out.push_back(',');
    w.Line(2);
    w.Name("tookCurrentBoost");
    w.Bool(p.tookCurrentBoost);
    w.Line(1);
    out.push_back('}');
  }
  w.Line(0);
  out.push_back('}');
}

}  // namespace

void GameDataSerializer::SerializeTo(const Structures::GameData& data, std::string& out) {
  WriteSave(data, out, [&](std::size_t i, Writer& w) { WriteCube(w, data.groundedCubeData[i]); });
}

// Reserves both the current and the next buffers, since they trade places after each cached save.
// For 45 entries each text buffer gets 32400 bytes.
void GameDataSerializer::EntryCache::Reserve(std::size_t entries) {
  // An entry prints to about 600 bytes; room for a little more.
  constexpr std::size_t kEntryText = 720;
  for (auto* v : {&cubes_, &nextCubes_}) v->reserve(entries);
  for (auto* v : {&ends_, &nextEnds_}) v->reserve(entries);
  for (auto* t : {&text_, &nextText_}) t->reserve(entries * kEntryText);
}

// The cache holds the entries of the last save, their text end to end, and the offset where each
// one's text stops. Entries that would print the same are copied from it and the others are
// written anew, so a poor match costs time but does not change the output.
void GameDataSerializer::SerializeTo(const Structures::GameData& data, std::string& out, EntryCache& cache) {
  cache.nextCubes_.clear();
  cache.nextEnds_.clear();
  cache.nextText_.clear();
  Writer next(cache.nextText_, false);
  // Entries keep their order from save to save; one taken off the board
  // (merged, delivered) shifts the rest by one, so the next two are tried.
  std::size_t j = 0;
  WriteSave(data, out, [&](std::size_t i, Writer& w) {
    const Structures::GroundedCubeData& c = data.groundedCubeData[i];
    const std::size_t start = cache.nextText_.size();
    // `j` is the first old entry not yet passed. With A, B, C saved before and A, C now, A matches
    // at 0 and moves j to 1; C then fails against B at 1, matches at 2, and j becomes 3.
    std::size_t k = j;
    while (k < cache.cubes_.size() && k < j + 2 && !PrintAlike(cache.cubes_[k], c)) ++k;
    if (k < cache.cubes_.size() && k < j + 2) {
      // An entry starts where the one before it ends: with ends 600 and 1210, entry 1 is the 610
      // bytes from offset 600.
      const std::size_t from = k == 0 ? 0 : cache.ends_[k - 1];
      cache.nextText_.append(cache.text_, from, cache.ends_[k] - from);
      j = k + 1;
    } else {
      // j stays put, so a new cube does not use up an old entry. After A, B a board of A, N, B
      // writes N afresh and still finds B at 1.
      WriteCube(next, c);
    }
    cache.nextCubes_.push_back(c);
    cache.nextEnds_.push_back(cache.nextText_.size());
    // Copied or freshly written, the entry now sits at the end of nextText_, so one append serves
    // both cases.
    w.out().append(cache.nextText_, start, cache.nextText_.size() - start);
  });
  // This save becomes the one the next call compares with. Swapping all three together keeps
  // entries, offsets and text in step, and the old buffers are reused with their memory.
  cache.cubes_.swap(cache.nextCubes_);
  cache.ends_.swap(cache.nextEnds_);
  cache.text_.swap(cache.nextText_);
}

std::string GameDataSerializer::Serialize(const Structures::GameData& data) {
  std::string out;
  SerializeTo(data, out);
  return out;
}

// The board capacity is the largest maxCubeCount of any task plus what the calm pyramid boost can
// add. With a largest task of 30, an affectValue of 5 and a maxCollect of 3, it is 30 + 3 * 5 =
// 45.
GameDataSerializer::Rules GameDataSerializer::RulesFor(const GameAssets& assets) {
  Rules rules;
  std::int64_t capacity = 0;
  for (const auto& task : assets.tasks) capacity = std::max<std::int64_t>(capacity, task.maxCubeCount);
  for (const auto& boost : assets.boosts) {
    rules.knownBoostIds.push_back(boost.id);
    if (boost.id == Boost::kCalmPyramid && boost.affectValue > 0) {
      // An uncapped boost is reckoned at the largest count ReadPlayer lets through, so the limit
      // covers any count a loaded save can hold. The 64-bit type gives the product below more room
      // than int.
      const std::int64_t most = boost.maxCollect > 0 ? std::min(boost.maxCollect, kLargestBoostCount) : kLargestBoostCount;
      capacity += most * boost.affectValue;
    }
  }
  // Keeps the limit at 1 or more, even with no tasks, and makes the cast to an unsigned size
  // valid.
  rules.maxBoardEntries = static_cast<std::size_t>(std::max<std::int64_t>(capacity, 1));
  return rules;
}

std::optional<Structures::GameData> GameDataSerializer::Deserialize(std::string_view text, std::string* error) {
  // For callers without asset data: default rules stand in for those RulesFor would build.
  return Deserialize(text, error, Rules{});
}

std::optional<Structures::GameData> GameDataSerializer::Deserialize(std::string_view text, std::string* error,
                                                                    const Rules& rules) {
  std::string parseError;
  auto json = engine::ParseJson(text, &parseError);
  // Gives each refusal one way out; `error` may be null, and it is left untouched when the load
  // succeeds.
  auto fail = [&](std::string why) -> std::optional<Structures::GameData> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (!json) return fail(parseError);
  if (!json->is_object()) return fail("the root is not an object");
  try {
    Structures::GameData data;
    for (const auto& [key, value] : json->items()) {
      if (key == "groundedCubeData") {
        // A null or missing board loads as an empty one.
        if (value.is_null()) continue;
        if (!value.is_array()) throw BadSave("groundedCubeData is not an array");
        std::size_t impossible = 0, overCapacity = 0;
        const char* firstReason = nullptr;
        for (const auto& entry : value) {
          Structures::GroundedCubeData c = ReadCube(entry);
          // Impossible entries are sorted out before the capacity test, so they take no room. With
          // a limit of 45, two impossible entries and 46 good ones, the first 45 good ones are
          // kept and one is counted as over capacity.
          if (const char* why = ImpossibleCube(c)) {
            if (!firstReason) firstReason = why;
            ++impossible;
          } else if (data.groundedCubeData.size() >= rules.maxBoardEntries) {
            ++overCapacity;
          } else {
            data.groundedCubeData.push_back(c);
          }
        }
        if (impossible > 0)
          engine::Log::Warning("save file: {} board entries dropped (the first because {})", impossible, firstReason);
        if (overCapacity > 0)
          engine::Log::Warning("save file: {} board entries beyond the {} a board can hold dropped", overCapacity,
                               rules.maxBoardEntries);
      } else if (key == "playerData") {
        if (!value.is_null()) data.playerData = ReadPlayer(value, rules);
      }
    }
    // Catches both a missing member and a null one, since neither sets playerData above.
    if (!data.playerData) return fail("there is no playerData");
    return data;
  } catch (const BadSave& e) {
    return fail(e.what());
  }
}

}  // namespace Brenvo::Data
