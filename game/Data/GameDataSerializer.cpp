#include "Data/GameDataSerializer.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Brenvo::Data {
namespace {

using engine::Json;
using Float3 = Structures::Float3;

struct BadSave : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Json WriteFloat3(const Float3& f) {
  Json j = Json::object();
  j["X"] = f.X;
  j["Y"] = f.Y;
  j["Z"] = f.Z;
  return j;
}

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

Float3 ReadFloat3(const Json& j, const char* what) {
  if (!j.is_object()) throw BadSave(std::string(what) + " is not an object");
  Float3 f;
  if (auto it = j.find("X"); it != j.end()) f.X = ReadFloat(*it, what);
  if (auto it = j.find("Y"); it != j.end()) f.Y = ReadFloat(*it, what);
  if (auto it = j.find("Z"); it != j.end()) f.Z = ReadFloat(*it, what);
  return f;
}

std::int32_t ReadInt(const Json& j, const char* what) {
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
      if (!fruit) throw BadSave("fruitType is not 0, 1 or 2");
      c.fruitType = *fruit;
    }
    // isRainbow is never read back; unknown members are ignored.
  }
  return c;
}

Structures::PlayerData ReadPlayer(const Json& j) {
  if (!j.is_object()) throw BadSave("playerData is not an object");
  Structures::PlayerData p;
  for (const auto& [key, value] : j.items()) {
    if (key == "currentLevel") p.currentLevel = ReadInt(value, "currentLevel");
    else if (key == "currentRound") p.currentRound = ReadInt(value, "currentRound");
    else if (key == "playedMainTutorial") p.playedMainTutorial = ReadBool(value, "playedMainTutorial");
    else if (key == "playedHandPushTutorial") p.playedHandPushTutorial = ReadBool(value, "playedHandPushTutorial");
    else if (key == "tookCurrentBoost") p.tookCurrentBoost = ReadBool(value, "tookCurrentBoost");
    else if (key == "collectedBoostsIds") {
      if (value.is_null()) continue;
      if (!value.is_object()) throw BadSave("collectedBoostsIds is not an object");
      for (const auto& [idText, count] : value.items()) {
        std::int32_t id = 0;
        const auto [end, ec] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
        if (ec != std::errc() || end != idText.data() + idText.size())
          throw BadSave("collectedBoostsIds has a member that is not a boost id: " + idText);
        if (p.BoostCountSlot(id)) throw BadSave("collectedBoostsIds repeats boost id " + idText);
        p.collectedBoostsIds.emplace_back(id, ReadInt(count, "a boost count"));
      }
    }
  }
  return p;
}

}  // namespace

std::string GameDataSerializer::Serialize(const Structures::GameData& data) {
  Json root = Json::object();
  Json cubes = Json::array();
  for (const auto& c : data.groundedCubeData) {
    Json jc = Json::object();
    jc["number"] = c.number;
    jc["Position"] = WriteFloat3(c.Position);
    jc["Rotation"] = WriteFloat3(c.Rotation);
    jc["isRainbow"] = false;
    jc["RigidbodyVelocity"] = WriteFloat3(c.RigidbodyVelocity);
    jc["RigidbodyAngularVelocity"] = WriteFloat3(c.RigidbodyAngularVelocity);
    jc["fruitType"] = static_cast<std::int32_t>(c.fruitType);
    cubes.push_back(std::move(jc));
  }
  root["groundedCubeData"] = std::move(cubes);
  if (data.playerData) {
    const auto& p = *data.playerData;
    Json jp = Json::object();
    jp["currentLevel"] = p.currentLevel;
    jp["currentRound"] = p.currentRound;
    Json boosts = Json::object();
    for (const auto& [id, count] : p.collectedBoostsIds) boosts[std::to_string(id)] = count;
    jp["collectedBoostsIds"] = std::move(boosts);
    jp["playedMainTutorial"] = p.playedMainTutorial;
    jp["playedHandPushTutorial"] = p.playedHandPushTutorial;
    jp["tookCurrentBoost"] = p.tookCurrentBoost;
    root["playerData"] = std::move(jp);
  } else {
    root["playerData"] = nullptr;
  }
  return engine::DumpIndented(root);
}

std::optional<Structures::GameData> GameDataSerializer::Deserialize(std::string_view text, std::string* error) {
  std::string parseError;
  auto json = engine::ParseJson(text, &parseError);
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
        if (value.is_null()) continue;
        if (!value.is_array()) throw BadSave("groundedCubeData is not an array");
        for (const auto& c : value) data.groundedCubeData.push_back(ReadCube(c));
      } else if (key == "playerData") {
        if (!value.is_null()) data.playerData = ReadPlayer(value);
      }
    }
    if (!data.playerData) return fail("there is no playerData");
    return data;
  } catch (const BadSave& e) {
    return fail(e.what());
  }
}

}  // namespace Brenvo::Data
