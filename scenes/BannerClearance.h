#pragma once

#include "engine/core/Component.h"

namespace game {

/// Keeps a full-screen rectangle's top edge below the ad banner: on a screen less than 720
/// pixels high the banner's fixed height covers more of the canvas than the layout leaves free,
/// so the rectangle gives up that much at its top (full-screen children shrink, centred ones
/// move down by half).
class BannerClearance : public engine::Component {
 public:
  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();

  int screenHeight_ = 0;
};

}  // namespace game
