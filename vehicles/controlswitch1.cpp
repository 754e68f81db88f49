/*
 * Reads the stored layout index when enabled, then stores and shows the layout picked: 0 for the
 * arrows, 1 for the wheel.
 */
#include "vehicles/controlswitch1.h"

#include "common/PrefKeys.h"
#include "common/StoredIndex.h"

namespace game {

void controlswitch1::OnEnable() {
  i = ReadStoredIndex(PrefKeys::CarControl, kControlLayoutCount, false);
  Picture(i);
}

void controlswitch1::Switch() {
  // An index other than 0 toggles back to 0.
  const bool toWheel = i == 0;
  Picture(toWheel ? 1 : 0);
  ShowLayout(toWheel);
  ShowTick(toWheel);
  i = toWheel ? 1 : 0;
  Store(i);
}

void controlswitch1::LeftRight() {
  Store(0);
  ShowLayout(false);
  Click();
}

void controlswitch1::Streeing() {
  Store(1);
  ShowLayout(true);
  Click();
}

}  // namespace game
