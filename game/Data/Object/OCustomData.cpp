#include "Data/Object/OCustomData.h"

// Everything is inline; the file keeps the one-class-one-pair layout.
