#pragma once

#include "engine/core/Component.h"

namespace game {

/// Keeps a full-screen rectangle's top edge below the ad banner: where the banner covers more of
/// the canvas than the layout leaves free (small screens, and tall ones where it grows), the
/// rectangle gives up that much at its top (full-screen children shrink, centred ones move down
/// by half).
class BannerClearance : public engine::Component {
 public:
  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();

  int screenWidth_ = 0;
  int screenHeight_ = 0;
};

}  // namespace game
