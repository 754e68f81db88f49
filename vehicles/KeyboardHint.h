#pragma once

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

/// The keyboard layout in one line, shown for a few seconds the first time the driving controls
/// come up on desktop, and stored so it shows only that once.
class KeyboardHint final : public engine::Component {
 public:
  float seconds = 8.0f;

  void Start() override;
  void Update() override;

  /// Builds the hint under `parent` (the panel the driving controls fill).
  static KeyboardHint& Build(engine::Transform& parent);

 private:
  float left_ = 0.0f;
};

}  // namespace game
