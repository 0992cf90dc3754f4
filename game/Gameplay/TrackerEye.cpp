#include "Gameplay/TrackerEye.h"

namespace Brenvo::Gameplay {
Cube::CubeController* TrackerEye::target = nullptr;
}
