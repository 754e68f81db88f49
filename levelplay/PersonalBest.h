#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace game {

/// The player's best time and medal on the level being played: stored when a finish beats them
/// and shown on the level-complete panel. Medals are for pride; nothing is paid for them.
class PersonalBest final : public engine::Component {
 public:
  int mode = 0;
  int level = 0;
  float authorTime = 0.0f;  ///< the level file's; 0: the level has no medals
  std::string file;         ///< a player's level file: its records are its own, by this name

  engine::Handle<engine::Text> bestText;   ///< the best time, or "NEW BEST"
  engine::Handle<engine::Text> medalText;  ///< the medal won and the next medal's time

  /// A finish in `seconds`: kept as the best when it is faster, the stored medal raised to what
  /// it earns, and the panel's lines filled. Logs one line a script can read.
  void Finished(float seconds);
};

}  // namespace game
