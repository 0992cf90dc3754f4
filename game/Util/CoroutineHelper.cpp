/*
 * Runs a callback after a wait by starting a routine on the given component.
 */
#include "Util/CoroutineHelper.h"

namespace Brenvo::Util {

void CoroutineHelper::DelayedAction(engine::Component& holdLive, std::function<void()> action, float delay,
                                    bool realtime) {
  holdLive.StartRoutine(DelayedActionRoutine(std::move(action), delay, realtime));
}

// By-value parameters live in the coroutine frame, so `action` survives the wait after the caller
// returns.
engine::Routine CoroutineHelper::DelayedActionRoutine(std::function<void()> action, float delay, bool realtime) {
  if (realtime) {
    co_await engine::WaitForSecondsRealtime{delay};
  } else {
    co_await engine::WaitForSeconds{delay};
  }
  if (action) action();
}

}  // namespace Brenvo::Util
