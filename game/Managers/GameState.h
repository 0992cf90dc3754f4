#pragma once
// The game states are a value type shared by every folder: they live in Data.
#include "Data/GameState.h"
