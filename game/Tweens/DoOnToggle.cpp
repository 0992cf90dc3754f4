#include "Tweens/DoOnToggle.h"
