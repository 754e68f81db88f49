#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class CentreLine;

/// The heads-up numbers the level controller does not own — speed with its dial and the distance
/// left to the end of the track — and the layout that follows the screen: the top band kept
/// clear of the banner, the top-right buttons packed against the edge whichever are shown.
class GameplayHud : public engine::Component {
 public:
  engine::Handle<engine::Text> speedText;     ///< km/h, whole
  engine::Handle<engine::Image> speedGauge;   ///< radial fill, full at `topSpeed`
  engine::Handle<engine::Text> distanceText;  ///< "1234 m"
  std::shared_ptr<const CentreLine> centreLine;
  float endDistance = 0.0f;  ///< distance of the end marker along the centre line
  float topSpeed = 220.0f;   ///< km/h at a full dial
  /// The readouts along the top edge, kept clear of the banner.
  engine::Handle<engine::RectTransform> topBand;
  /// Top-right buttons, rightmost first; the shown ones sit side by side from the right edge.
  std::vector<engine::Handle<engine::RectTransform>> topRightButtons;
  float buttonStride = 96.0f;  ///< canvas units from one button's right edge to the next's
  float buttonMargin = 24.0f;  ///< canvas units from the screen's right edge

  void LateUpdate() override;

  /// "1234 m" for metres left (never negative).
  static std::string FormatDistance(float metres);
  /// How far (canvas units) the top band moves down on a screen of this size whose canvas has
  /// `canvasScale` pixels per unit: the layout leaves 50 units for the banner, but the banner's
  /// pixel height does not follow the canvas (50 pixels on a small screen, taller above 720).
  static float TopBandShift(int screenWidth, int screenHeight, float canvasScale);
  /// TopBandShift for the screen now, on the canvas `rect` belongs to.
  static float TopBandShiftFor(const engine::RectTransform& rect);

 private:
  void KeepTopBandClear();
  void PackTopRightButtons();

  float lastProjection_ = 0.0f;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  /// Which top-right buttons were shown at the last packing, one bit each.
  unsigned shownButtons_ = ~0u;
};

}  // namespace game
