#include "levelplay/TurnAngleTrigger.h"
