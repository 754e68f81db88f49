#pragma once

#include "engine/core/StaticResets.h"

namespace game {

/// Process-wide flags and counters shared between scenes; never persisted. All start at 0/false.
struct GlobalConstant {
  /// The rewarded-ad code: which reward the next completed rewarded video grants.
  static inline int watchvideo = 0;
  /// Which level list was opened last: true for the kids list.
  static inline bool checklevelmode = false;
  /// The race has started.
  static inline bool m_RaceStart = false;
  /// The race is decided.
  static inline bool isGameSuccess = false;
  /// Revives in this process.
  static inline int totalsavepoint = 0;
  /// A level has been played in this process.
  static inline bool firsttimead = false;
  /// A customization panel is open.
  static inline bool customizationpanel = false;
  /// A colour control is being dragged.
  static inline bool colorpanel = false;
  static inline int paintvideoad = 0;
  static inline int freevehiclead = 0;
  static inline int doublerewaredad = 0;
  static inline int levelcount = 0;
  /// The player vehicle's ground sensor is inside a "Ground" trigger.
  static inline bool AirBrake = false;
  /// While true the revive countdown is held.
  static inline bool Revive = false;
  static inline int Revivecount = 0;
  /// A recorded run is playing back: nothing in it pays coins, unlocks a level, records a best
  /// or counts towards an achievement.
  static inline bool replaying = false;

  /// Back to the process-start values; tests only.
  static void ResetForTests();
  static inline const bool staticsReset_ =
      engine::StaticResets::Add(&GlobalConstant::ResetForTests);
};

}  // namespace game
