/*
 * The stored choices and the previewing toggle share one picture order: 0 for the wheel, 1 for the
 * arrows.
 */
#include "vehicles/controlswitch.h"

namespace game {

void controlswitch::LeftRight() {
  Store(0);
  ShowLayout(false);
  ShowTick(false);
  Picture(1);
  Click();
}

void controlswitch::Streeing() {
  Store(1);
  ShowLayout(true);
  ShowTick(true);
  Picture(0);
  Click();
}

void controlswitch::Switch() {
  const bool toWheel = i == 0;
  Picture(toWheel ? 0 : 1);
  ShowLayout(toWheel);
  i = toWheel ? 1 : 0;
}

}  // namespace game
