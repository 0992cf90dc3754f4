#pragma once
// Delayed actions: run something once, some seconds from now, on a wait
// that belongs to a component. If the component's object is deactivated or
// destroyed first, the action never runs (and a later reactivation does not
// bring it back). A delay of 0 or less still waits until a later frame.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Brenvo::Util {

class CoroutineHelper {
 public:
  // `realtime` true waits real seconds; false waits game seconds, which stop
  // while the time scale is 0.
  static void DelayedAction(engine::Component& holdLive, std::function<void()> action, float delay, bool realtime);
  static engine::Routine DelayedActionRoutine(std::function<void()> action, float delay, bool realtime);
};

}  // namespace Brenvo::Util
