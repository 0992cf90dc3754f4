#include "UI/UIBase.h"
