#pragma once
// The fruit type is a value type shared by every folder: it lives in Data.
#include "Data/FruitType.h"
