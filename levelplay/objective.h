#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

/// The level's objective text shown during the intro; when the intro ends it releases the
/// vehicle and starts the countdown.
class objective : public engine::Component {
 public:
  float time = 3.0f;  ///< intro length when the level's own delay is not used
  /// Objective texts: 0 free mode, 1 career/race/kids, 2 kids with "CoinsMode" 1.
  std::array<engine::Handle<engine::GameObject>, 3> text;
  engine::Handle<engine::GameObject> counterOn;    ///< carries the countdown
  engine::Handle<engine::GameObject> FirstCamera;  ///< hidden when the intro ends; may be empty

  objective();

  void Start() override;

 private:
  void wait();
  bool careerLevel() const;
};

}  // namespace game
