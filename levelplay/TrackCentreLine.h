#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "levelplay/CentreLine.h"

namespace game {

/// Carries the level's centre line on the track root, where the autopilot and the heads-up
/// distance find it.
class TrackCentreLine final : public engine::Component {
 public:
  std::shared_ptr<const CentreLine> line;  ///< set by the track builder
};

}  // namespace game
