#pragma once

#include "engine/core/Component.h"

namespace game {

/// An ad loading overlay that removes itself 0.3 s after it is shown.
class DestroyAdsLoadPannel : public engine::Component {
 public:
  static constexpr float kDelaySeconds = 0.3f;

  void OnEnable() override;
};

}  // namespace game
