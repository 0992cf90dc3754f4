#pragma once
// Named sound effects, and whether the player wants them.
#include <string_view>

namespace Brenvo::Interfaces {

class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  virtual void Play(std::string_view soundName) = 0;
  virtual bool EffectsEnabled() const = 0;
};

}  // namespace Brenvo::Interfaces
