#pragma once

#include "engine/core/StaticResets.h"

namespace game {

/// Decisions the gameplay scene carries back to the main menu, kept for the process. The main
/// menu owns them (`MainMenu::kidsmode` is the same flag); the level reads and sets them here.
struct MenuFlags {
  /// Mode 2 was chosen in this process; kids mode applies only with "Mode" 2 and this flag.
  static inline bool kidsmode = false;
  /// Reopen the level list when the menu starts.
  static inline bool nextbtn = false;
  /// Reopen the mode choice when the menu starts.
  static inline bool levelscomplete = false;

  /// Back to the process-start values; tests only.
  static void ResetForTests() { kidsmode = nextbtn = levelscomplete = false; }
  static inline const bool staticsReset_ = engine::StaticResets::Add(&MenuFlags::ResetForTests);
};

}  // namespace game
