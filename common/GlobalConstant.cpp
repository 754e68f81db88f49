/*
 * Puts the process-wide flags and counters back to their initial values; a field added to the
 * struct needs a line here too, or its value survives a reset.
 */
#include "common/GlobalConstant.h"

namespace game {

void GlobalConstant::ResetForTests() {
  watchvideo = 0;
  checklevelmode = false;
  m_RaceStart = false;
  isGameSuccess = false;
  totalsavepoint = 0;
  firsttimead = false;
  customizationpanel = false;
  colorpanel = false;
  paintvideoad = 0;
  freevehiclead = 0;
  doublerewaredad = 0;
  levelcount = 0;
  AirBrake = false;
  Revive = false;
  Revivecount = 0;
  replaying = false;
}

}  // namespace game
