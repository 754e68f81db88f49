#pragma once

#include "engine/core/Component.h"

namespace game {

/// Destroys its object `destroyTime` seconds after each time it is shown.
class destroyAfter : public engine::Component {
 public:
  /// Seconds before the object is destroyed.
  float destroyTime = 5.0f;

  destroyAfter();
  void OnEnable() override;

 private:
  void DestroyObject();
};

}  // namespace game
