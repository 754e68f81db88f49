/*
 * Refits the rectangle's top edge only when the screen height differs from the last one handled,
 * so most per-frame calls end after one comparison.
 */
#include "scenes/BannerClearance.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "levelplay/GameplayHud.h"

namespace game {

void BannerClearance::Follow() {
  const int height = engine::Screen::height();
  if (height == screenHeight_) return;
  screenHeight_ = height;
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    rect->SetOffsetMax({0.0f, -GameplayHud::TopBandShift(height)});
  }
}

}  // namespace game
