#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/StaticResets.h"

namespace game {

/// On the player vehicle: respawn points ("positions"), back-to-start volumes ("Reset") and
/// save points ("Reset1").
class reset : public engine::Component {
 public:
  /// The last "positions" volume passed; a fall respawns there.
  engine::Handle<engine::GameObject> objpos;
  /// Set to 0 before the first frame.
  int i = 0;
  /// True once a "positions" volume has been passed in this scene.
  static inline bool firsttime = false;
  /// The last respawn point or save point passed, whichever came later; unset at the start.
  engine::Handle<engine::GameObject> lastPassed;
  /// Shown at the first save point.
  engine::Handle<engine::GameObject> Savepoint;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// Back to the process-start value; tests only.
  static void ResetForTests() { firsttime = false; }
  static inline const bool staticsReset_ = engine::StaticResets::Add(&reset::ResetForTests);
};

}  // namespace game
