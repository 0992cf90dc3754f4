#include "Util/Comparer.h"
