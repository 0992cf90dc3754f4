/*
 * Reads the pyramid tasks from JSON and checks them, throwing at the first bad value. LoadAll
 * takes each task's limits and then its requirements, with ReadFruit, ReadNumbers and
 * RequirePositive checking single members. Messages carry both the JSON path and a task number
 * counted from 1. Tutorial builds its task in code and passes through none of these checks.
 */
#include "Data/PyramidTask.h"

#include <fmt/format.h>

#include "engine/core/json.h"

namespace Brenvo::Data {
namespace {

using Gameplay::Cube::FruitType;

// n & (n - 1) clears the lowest set bit, which leaves 0 only for a power of two: 8 & 7 is 0, 6 & 5
// is 4. Zero would pass that bit test, so lo must be at least 1 to keep it out.
bool IsPowerOfTwoIn(int n, int lo, int hi) { return n >= lo && n <= hi && (n & (n - 1)) == 0; }

// Compares the text with each enum value's own name, so the match is exact, case included. It
// relies on the fruit values running from 0 to kFruitTypeCount - 1 without gaps.
FruitType ReadFruit(const engine::Json& r, const std::string& file, const std::string& where, const std::string& task) {
  const std::string name = engine::RequireString(r, "fruitType", file, where);
  for (int i = 0; i < Gameplay::Cube::kFruitTypeCount; ++i) {
    const auto f = static_cast<FruitType>(i);
    if (Gameplay::Cube::FruitTypeName(f) == name) return f;
  }
  engine::ThrowAssetError(file, where + ".fruitType", fmt::format("{}: unknown fruit \"{}\" (Apple, Aubergine or Corn)", task, name));
}

std::vector<int> ReadNumbers(const engine::Json& r, std::string_view key, int lo, int hi, const std::string& file,
                             const std::string& where, const std::string& task) {
  const std::string field = fmt::format("{}.{}", where, key);
  const engine::Json& list = engine::RequireMember(r, key, file, where);
  if (!list.is_array()) engine::ThrowAssetError(file, field, task + ": expected an array of numbers");
  if (list.empty()) engine::ThrowAssetError(file, field, task + ": must not be empty");
  std::vector<int> out;
  out.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string item = fmt::format("{}[{}]", field, i);
    if (!list[i].is_number_integer()) engine::ThrowAssetError(file, item, task + ": expected an integer");
    // Read as 64 bits and range-checked before the cast to int. Otherwise 4294967298, which is
    // 2^32 + 2, would shrink to 2 and pass as a power of two.
    const auto n = list[i].get<std::int64_t>();
    if (n < lo || n > hi || !IsPowerOfTwoIn(static_cast<int>(n), lo, hi))
      engine::ThrowAssetError(file, item, fmt::format("{}: {} is not a power of two from {} to {}", task, n, lo, hi));
    out.push_back(static_cast<int>(n));
  }
  return out;
}

int RequirePositive(const engine::Json& t, std::string_view key, const std::string& file, const std::string& where,
                    const std::string& task) {
  const int v = engine::RequireInt(t, key, file, where);
  if (v < 1) engine::ThrowAssetError(file, fmt::format("{}.{}", where, key), fmt::format("{}: must be at least 1, not {}", task, v));
  return v;
}

}  // namespace

FruitRequirement::FruitRequirement(FruitType type, int amount, std::vector<int> tasks, std::vector<int> cubeRange)
    : fruitType(type), requiredAmount(amount), taskList(std::move(tasks)), cubeNumberRange(std::move(cubeRange)) {}

// Counts task numbers, not requirements: two requirements with lists of 3 and 1 entries give 4.
int PyramidTask::EntryCount() const {
  int n = 0;
  for (const auto& r : requirements) n += static_cast<int>(r.taskList.size());
  return n;
}

// One apple requirement with a single entry of 4, made from cubes of 2, so EntryCount is 1.
PyramidTask PyramidTask::Tutorial() {
  PyramidTask t;
  t.requirements.emplace_back(FruitType::Apple, 1, std::vector<int>{4}, std::vector<int>{2});
  t.maxCubeCount = 20;
  t.numberOfMoves = 10;
  return t;
}

std::vector<PyramidTask> PyramidTask::LoadAll(const std::string& path) {
  const engine::Json root = engine::LoadJsonAsset(path);
  const engine::Json& list = engine::RequireMember(root, "tasks", path, "");
  if (!list.is_array() || list.empty()) engine::ThrowAssetError(path, "tasks", "expected a non-empty array");
  std::vector<PyramidTask> out;
  out.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = fmt::format("tasks[{}]", i);
    // The path counts from 0 and this label from 1, so tasks[0] goes with task 1 in the same
    // message.
    const std::string task = fmt::format("task {}", i + 1);
    const engine::Json& t = list[i];
    if (!t.is_object()) engine::ThrowAssetError(path, where, task + ": expected an object");
    PyramidTask pt;
    pt.numberOfMoves = RequirePositive(t, "numberOfMoves", path, where, task);
    pt.maxCubeCount = RequirePositive(t, "maxCubeCount", path, where, task);
    const engine::Json& reqs = engine::RequireMember(t, "requirements", path, where);
    if (!reqs.is_array() || reqs.empty())
      engine::ThrowAssetError(path, where + ".requirements", task + ": expected a non-empty array");
    for (std::size_t k = 0; k < reqs.size(); ++k) {
      const std::string rWhere = fmt::format("{}.requirements[{}]", where, k);
      const engine::Json& r = reqs[k];
      if (!r.is_object()) engine::ThrowAssetError(path, rWhere, task + ": expected an object");
      FruitRequirement req;
      req.fruitType = ReadFruit(r, path, rWhere, task);
      req.requiredAmount = engine::RequireInt(r, "requiredAmount", path, rWhere);
      // Zero is accepted here, unlike the move and cube limits, which must be at least 1.
      if (req.requiredAmount < 0)
        engine::ThrowAssetError(path, rWhere + ".requiredAmount", task + ": must not be negative");
      // Both lists start at the same smallest number but have separate upper bounds, one for task
      // numbers and one for the cubes handed out.
      req.taskList = ReadNumbers(r, "taskList", kSmallestTaskNumber, kLargestTaskNumber, path, rWhere, task);
      req.cubeNumberRange = ReadNumbers(r, "cubeNumberRange", kSmallestTaskNumber, kLargestCubeNumber, path, rWhere, task);
      pt.requirements.push_back(std::move(req));
    }
    // Checked once all requirements are in, because they share the task cubes: each list may fit
    // alone while their sum does not.
    if (pt.EntryCount() > kTaskCubeCount)
      engine::ThrowAssetError(path, where + ".requirements",
                              fmt::format("{}: {} entries, more than the {} task cubes", task, pt.EntryCount(), kTaskCubeCount));
    out.push_back(std::move(pt));
  }
  return out;
}

}  // namespace Brenvo::Data
