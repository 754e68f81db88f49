#include "vehicles/TurnAngleTrigger.h"
