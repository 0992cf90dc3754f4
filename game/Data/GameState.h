#pragma once
// The game states, shared by every folder (values kept in the Managers namespace).
#include <cstdint>
#include <string_view>

namespace Brenvo::Managers {

enum class GameState : std::int32_t { Menu = 0, InGame = 1, Fail = 2, Win = 3 };
enum class GameResult : std::int32_t { Win = 0, Fail = 1 };

inline bool IsValidGameState(GameState s) {
  return static_cast<std::int32_t>(s) >= 0 && static_cast<std::int32_t>(s) <= 3;
}

inline std::string_view GameStateName(GameState s) {
  switch (s) {
    case GameState::Menu: return "Menu";
    case GameState::InGame: return "InGame";
    case GameState::Fail: return "Fail";
    case GameState::Win: return "Win";
  }
  return "?";
}

}  // namespace Brenvo::Managers
