#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

/// The bicycle of the bike kit as its rider animation reads it: speed and the gear it is in.
/// Both follow the object's motion, whatever moves it (its rigid body, a path, a script).
class BikeKit final : public Component {
 public:
  /// Speed in km/h, never negative.
  float speed = 0.0f;
  /// 1…N while rolling forwards (by `gearTopSpeeds`), 0 when standing or rolling backwards.
  int currentGear = 0;
  /// Speed in km/h at which each gear hands over to the next; one entry fewer than gears.
  std::vector<float> gearTopSpeeds{10.0f, 18.0f, 26.0f, 34.0f};

  void Start() override;
  void FixedUpdate() override;

 private:
  Vector3 lastPosition_;
};

}  // namespace engine
