#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// A start barrier: outside kids mode it holds `Player` back for `time` seconds, then lets it go
/// and hides itself; in kids mode it only hides itself after `time`.
class coldisable : public engine::Component {
 public:
  /// The object held back while the barrier stands.
  engine::Handle<engine::GameObject> Player;
  /// Seconds the barrier stands.
  float time = 0.0f;

  coldisable();
  void Start() override;

 private:
  void Set();
  void Set1();
};

}  // namespace game
