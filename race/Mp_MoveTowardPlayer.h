#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// Homes in on the player's vehicle (a camera drone over the race) until it is within
/// `distance`, then stays where it is for good.
class Mp_MoveTowardPlayer : public engine::Component {
 public:
  engine::Handle<engine::GameObject> target;
  float distance = 10.0f;
  bool isStop = false;

  void Start() override;
  void Update() override;
};

}  // namespace game
