/*
 * Sets the top offset of its own rectangle from the HUD's band shift, and works it out again only
 * when the screen size changes.
 */
#include "scenes/widgets/BannerClearance.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "levelplay/GameplayHud.h"

namespace game {

void BannerClearance::Follow() {
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  // The remembered size starts at 0 x 0, so the first call on a real screen gets through.
  if (width == screenWidth_ && height == screenHeight_) return;
  screenWidth_ = width;
  screenHeight_ = height;
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    // Negative moves the top edge down: a shift of 40 becomes -40.
    rect->SetOffsetMax({0.0f, -GameplayHud::TopBandShiftFor(*rect)});
  }
}

}  // namespace game
