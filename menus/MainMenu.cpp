#include "menus/MainMenu.h"

namespace game {

void MainMenu::ResetForTests() {
  kidsmode = false;
  nextbtn = false;
  levelscomplete = false;
}

}  // namespace game
