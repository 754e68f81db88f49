#pragma once

#include "engine/core/Component.h"

namespace game {

/// The main menu. Its static flags carry decisions from the gameplay scene back to the menu.
class MainMenu : public engine::Component {
 public:
  /// Mode 2 was chosen in this process; kids mode applies only with "Mode" 2 and this flag.
  static inline bool kidsmode = false;
  /// Reopen the level list when the menu starts.
  static inline bool nextbtn = false;
  /// Reopen the mode choice when the menu starts.
  static inline bool levelscomplete = false;

  /// Back to the process-start values; tests only.
  static void ResetForTests();
};

}  // namespace game
