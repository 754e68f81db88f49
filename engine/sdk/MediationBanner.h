#pragma once

#include "engine/math/Rect.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/MediationTypes.h"

namespace engine {

/// The mediation SDK's one banner: what was requested and whether it is loaded and shown. A
/// windowed run draws it as a strip at its position.
class MediationBanner final : public AdSurface {
 public:
  MediationBanner(MediationBannerSize size, MediationBannerPosition position)
      : size_(size), position_(position) {}

  MediationBannerSize size() const { return size_; }
  MediationBannerPosition position() const { return position_; }
  bool loaded = false;
  bool hidden = false;

  /// The banner's screen rectangle on a screen of this size.
  Rect ScreenRect(int screenWidth, int screenHeight) const;

  void DrawAd(AdPainter& painter) const override;
  bool fullScreen() const override { return false; }

 private:
  MediationBannerSize size_;
  MediationBannerPosition position_;
};

}  // namespace engine
