#pragma once
// The fruit a cube carries. Stored in save files by its integer value.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Brenvo::Gameplay::Cube {

enum class FruitType : std::int32_t { Apple = 0, Aubergine = 1, Corn = 2 };

inline constexpr int kFruitTypeCount = 3;

inline std::string_view FruitTypeName(FruitType f) {
  switch (f) {
    case FruitType::Apple: return "Apple";
    case FruitType::Aubergine: return "Aubergine";
    case FruitType::Corn: return "Corn";
  }
  return "Apple";
}

inline std::optional<FruitType> FruitTypeFromInt(std::int64_t v) {
  if (v < 0 || v >= kFruitTypeCount) return std::nullopt;
  return static_cast<FruitType>(v);
}

}  // namespace Brenvo::Gameplay::Cube
