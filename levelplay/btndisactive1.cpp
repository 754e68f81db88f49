/*
 * Raises a global flag while the pointer is down; Start clears it because the flag outlives this
 * object.
 */
#include "levelplay/btndisactive1.h"

#include "common/GlobalConstant.h"

namespace game {

void btndisactive1::Start() {
  GlobalConstant::colorpanel = false;
}

void btndisactive1::pointerdown() {
  GlobalConstant::colorpanel = true;
}

void btndisactive1::pointerup() {
  GlobalConstant::colorpanel = false;
}

}  // namespace game
