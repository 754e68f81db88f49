#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class CentreLine;

/// The heads-up numbers the level controller does not own: speed with its dial and the distance
/// left to the end of the track.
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

  void LateUpdate() override;

  /// "1234 m" for metres left (never negative).
  static std::string FormatDistance(float metres);
  /// How far (canvas units) the top band moves down on a screen `screenHeight` pixels high: a
  /// banner is 50 pixels high however small the screen, so below 720 pixels it covers more of
  /// the 720-unit canvas than the band leaves free.
  static float TopBandShift(int screenHeight);

 private:
  void KeepTopBandClear();

  float lastProjection_ = 0.0f;
  int screenHeight_ = 0;
};

}  // namespace game
