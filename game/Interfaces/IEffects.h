#pragma once
// Scene-wide effects the pieces in play ask for.
namespace Brenvo::Interfaces {

class IEffects {
 public:
  virtual ~IEffects() = default;
  virtual void PlayConfetti() = 0;
};

}  // namespace Brenvo::Interfaces
