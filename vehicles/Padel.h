#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/kits/BikeKit.h"

namespace game {

/// Turns a bicycle's crank (its own object) and pedals with the bike's speed: forwards in a
/// gear, backwards faster when freewheeling.
class Padel final : public engine::Component {
 public:
  engine::Handle<engine::BikeKit> linkToBike;
  engine::Handle<engine::GameObject> pedalLeft;
  engine::Handle<engine::GameObject> pedalRight;

  void FixedUpdate() override;
};

}  // namespace game
