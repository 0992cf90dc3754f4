/*
 * Turns the island's JSON into a checked IslandData, or throws at the first bad field. Load fills
 * the currencies first, because the inventory rows and the four credits are looked up by name in
 * that list through Find. The number blocks after them stand alone, and a range is tested once
 * both of its ends are read. Positive and RequireInt64 add their own checks to the engine's typed
 * readers and report a field by its dotted path.
 */
#include "Data/IslandData.h"

#include <fmt/format.h>

#include "engine/core/json.h"

namespace Brenvo::Data {
namespace {

float Positive(const engine::Json& o, std::string_view key, const std::string& path, const std::string& where) {
  const float v = engine::RequireFloat(o, key, path, where);
  // The negated comparison refuses a NaN too, which a plain v <= 0 test would let through.
  if (!(v > 0.0f)) engine::ThrowAssetError(path, where + "." + std::string(key), "must be greater than 0");
  return v;
}

std::int64_t RequireInt64(const engine::Json& o, std::string_view key, const std::string& path, const std::string& where) {
  const engine::Json& v = engine::RequireMember(o, key, path, where);
  // The JSON library keeps a non-negative literal as unsigned, so 9223372036854775808, one past
  // INT64_MAX, still counts as an integer and would turn negative in the conversion below. A
  // literal such as 5.0 is a float and is refused.
  if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)))
    engine::ThrowAssetError(path, where + "." + std::string(key), "expected a 64-bit integer");
  return v.get<std::int64_t>();
}

}  // namespace

// The pointer leads into the currencies vector, so it holds only until that vector grows or the
// IslandData goes away.
const IslandCurrency* IslandData::Find(std::string_view rewardType) const {
  for (const auto& c : currencies)
    if (c.rewardType == rewardType) return &c;
  return nullptr;
}

IslandData IslandData::Load(const std::string& path) {
  const engine::Json root = engine::LoadJsonAsset(path);
  IslandData out;

  const engine::Json& list = engine::RequireMember(root, "currencies", path, "");
  if (!list.is_array() || list.empty()) engine::ThrowAssetError(path, "currencies", "expected a non-empty array");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = fmt::format("currencies[{}]", i);
    IslandCurrency c;
    c.rewardType = engine::RequireString(list[i], "rewardType", path, where);
    if (c.rewardType.empty()) engine::ThrowAssetError(path, where + ".rewardType", "must name the currency");
    // At this point the list holds just the entries before this one, so a repeat is reported at
    // its second place.
    if (out.Find(c.rewardType))
      engine::ThrowAssetError(path, where + ".rewardType", fmt::format("\"{}\" is listed twice", c.rewardType));
    c.amount = RequireInt64(list[i], "amount", path, where);
    c.icon = engine::RequireString(list[i], "icon", path, where);
    out.currencies.push_back(std::move(c));
  }

  const engine::Json& rows = engine::RequireMember(root, "inventory", path, "");
  if (!rows.is_array()) engine::ThrowAssetError(path, "inventory", "expected an array of currency names");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string where = fmt::format("inventory[{}]", i);
    if (!rows[i].is_string()) engine::ThrowAssetError(path, where, "expected a currency name");
    const std::string name = rows[i].get<std::string>();
    // Rows can only name currencies loaded above. An empty inventory array passes and gives no
    // rows.
    if (!out.Find(name)) engine::ThrowAssetError(path, where, fmt::format("no currency named \"{}\"", name));
    for (const auto& r : out.inventory)
      if (r == name) engine::ThrowAssetError(path, where, fmt::format("\"{}\" has a row already", name));
    out.inventory.push_back(name);
  }

  const engine::Json& credits = engine::RequireMember(root, "credits", path, "");
  // Reads one credit and checks it against the loaded currencies; an unknown name under log is
  // reported as credits.log. Two kinds may credit the same currency.
  auto credit = [&](const char* kind) {
    std::string name = engine::RequireString(credits, kind, path, "credits");
    if (!out.Find(name))
      engine::ThrowAssetError(path, std::string("credits.") + kind, fmt::format("no currency named \"{}\"", name));
    return name;
  };
  out.credits.log = credit("log");
  out.credits.stone = credit("stone");
  out.credits.gold = credit("gold");
  out.credits.pumpkin = credit("pumpkin");

  const engine::Json& res = engine::RequireMember(root, "resources", path, "");
  out.resources.lootWait = Positive(res, "lootWait", path, "resources");
  out.resources.flightFraction = Positive(res, "flightFraction", path, "resources");
  // A fraction of 0.095 leaves 0.905 of the way after one frame and 1 arrives at once; more than 1
  // would overshoot the target.
  if (out.resources.flightFraction > 1.0f)
    engine::ThrowAssetError(path, "resources.flightFraction", "must be at most 1 (a share of the way)");
  out.resources.creditDistance = Positive(res, "creditDistance", path, "resources");
  out.resources.shrinkDuration = Positive(res, "shrinkDuration", path, "resources");
  out.resources.goldMin = engine::RequireInt(res, "goldMin", path, "resources");
  out.resources.goldMax = engine::RequireInt(res, "goldMax", path, "resources");
  // One test covers both ends: 1 and 4 pass, 3 and 3 pass as a fixed amount, 3 and 2 fail. A
  // goldMin of 0 fails as well, and the error names goldMax in each case.
  if (out.resources.goldMin < 1 || out.resources.goldMax < out.resources.goldMin)
    engine::ThrowAssetError(path, "resources.goldMax", "needs 1 <= goldMin <= goldMax");

  const engine::Json& plant = engine::RequireMember(root, "plant", path, "");
  out.plant.minDelay = Positive(plant, "minDelay", path, "plant");
  out.plant.maxDelay = Positive(plant, "maxDelay", path, "plant");
  // Equal delays pass and leave no spread.
  if (out.plant.maxDelay < out.plant.minDelay) engine::ThrowAssetError(path, "plant.maxDelay", "must not be below minDelay");
  out.plant.initialScale = Positive(plant, "initialScale", path, "plant");
  out.plant.growTime = Positive(plant, "growTime", path, "plant");
  out.plant.dropRadius = Positive(plant, "dropRadius", path, "plant");

  const engine::Json& notes = engine::RequireMember(root, "notices", path, "");
  out.notices.timeSpan = Positive(notes, "timeSpan", path, "notices");
  // Base height and rise may be zero or negative, so they skip the Positive check.
  out.notices.baseHeight = engine::RequireFloat(notes, "baseHeight", path, "notices");
  out.notices.spacing = Positive(notes, "spacing", path, "notices");
  out.notices.height = Positive(notes, "height", path, "notices");
  out.notices.rise = engine::RequireFloat(notes, "rise", path, "notices");
  out.notices.duration = Positive(notes, "duration", path, "notices");
  out.notices.fadeDelay = engine::RequireFloat(notes, "fadeDelay", path, "notices");
  // Needs the duration read above. With a duration of 2, a delay of 0 or 1 passes, while 2 is
  // refused because the fade would never start within the notice's life.
  if (out.notices.fadeDelay < 0 || out.notices.fadeDelay >= out.notices.duration)
    engine::ThrowAssetError(path, "notices.fadeDelay", "must lie in [0, duration)");
  out.notices.fadeDuration = Positive(notes, "fadeDuration", path, "notices");
  return out;
}

}  // namespace Brenvo::Data
