/*
 * Works out the banner's rectangle from its size and position, with y pointing up, and paints a
 * placeholder strip inside it.
 */
#include "engine/sdk/MediationBanner.h"

#include <algorithm>

#include "engine/sdk/AdPainter.h"

namespace engine {

Rect MediationBanner::ScreenRect(int screenWidth, int screenHeight) const {
  const float w = static_cast<float>(screenWidth);
  const float h = static_cast<float>(screenHeight);
  // Banner sizes are in density-independent units of a 720-pixel-high phone screen.
  const float scale = std::max(1.0f, h / 720.0f);
  // On a 1080-pixel-high screen the scale is 1.5, so a plain banner measures 480 by 75.
  float bw = 320.0f * scale;
  float bh = 50.0f * scale;
  switch (size_) {
    case MediationBannerSize::Banner:
      break;
    case MediationBannerSize::Large:
      bh = 90.0f * scale;
      break;
    case MediationBannerSize::Rectangle:
      bw = 300.0f * scale;
      bh = 250.0f * scale;
      break;
    case MediationBannerSize::Smart:
      bw = w;
      // At a height of exactly 720 this gives 50; at 1080 it gives 90 times 1.5, or 135.
      bh = (h > 720.0f ? 90.0f : 50.0f) * scale;
      break;
  }
  // Keeps x from going negative on a screen narrower than the banner.
  bw = std::min(bw, w);
  const float x = (w - bw) * 0.5f;
  const float y = position_ == MediationBannerPosition::Top ? h - bh : 0.0f;
  return {x, y, bw, bh};
}

void MediationBanner::DrawAd(AdPainter& painter) const {
  if (!loaded || hidden) return;
  const Rect r = ScreenRect(painter.screenWidth(), painter.screenHeight());
  painter.FillRect(r, {0.93f, 0.94f, 0.97f, 1.0f});
  painter.FillRect({r.x, r.y, r.width, 2.0f}, {0.6f, 0.64f, 0.72f, 1.0f});
  const Rect tag{r.x + 8.0f, r.y + r.height - 22.0f, 30.0f, 16.0f};
  painter.FillRect(tag, {1.0f, 0.74f, 0.18f, 1.0f});
  painter.Text("Ad", tag.center(), 12, {0.1f, 0.1f, 0.12f, 1.0f});
  // Two fifths of the height within limits: a 50-pixel strip gets size 20, a 250-pixel one stops
  // at 28.
  painter.Text("Test banner", r.center(), std::clamp(static_cast<int>(r.height * 0.4f), 12, 28),
               {0.25f, 0.28f, 0.36f, 1.0f});
}

}  // namespace engine
