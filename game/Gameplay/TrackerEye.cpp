/*
 * Defines the gaze target, one pointer per thread, initially null.
 */
#include "Gameplay/TrackerEye.h"

namespace Brenvo::Gameplay {
thread_local Cube::CubeController* TrackerEye::target = nullptr;
}
