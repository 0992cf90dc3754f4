#pragma once
// Scene-wide effects the pieces in play ask for.
namespace Brenvo::Interfaces {

class IEffects {
 public:
  virtual ~IEffects() = default;
  virtual void PlayConfetti() = 0;
  // A short shake of the game camera, for a blow the player should feel
  // (the pyramid's push, its laser); ignored while a shake runs.
  virtual void ShakeCamera() = 0;
};

}  // namespace Brenvo::Interfaces
