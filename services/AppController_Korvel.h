#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

/// Screen-size conversions against the 1280 × 720 reference screen, and bulk switches.
class AppController_Korvel {
 public:
  static constexpr float kReferenceWidth = 1280.0f;
  static constexpr float kReferenceHeight = 720.0f;

  /// A reference-width length converted to the device.
  static float getMWidth(float pWidth);
  static float getMHeight(float pHeight);
  /// A device length converted back to the reference screen.
  static float getRWidth(float pWidth);
  static float getRHeight(float pHeight);

  /// Sets every object of the array active or inactive; absent entries are skipped.
  static void ButtonsOff(const std::vector<engine::Handle<engine::GameObject>>& offButton,
                         bool trueOrFalse);
  /// Enables or disables the 2D collider of every object of the array.
  static void CollidersOff(const std::vector<engine::Handle<engine::GameObject>>& offCollider,
                           bool trueOrFalse);
};

}  // namespace game
