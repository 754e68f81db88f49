#pragma once

#include "engine/core/Component.h"

namespace game {

/// A scene-loading button.
class UIController final : public engine::Component {
 public:
  /// Loads the scene named "SampleScene".
  void Play();
};

}  // namespace game
