#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// On a computer car: its water splash shows while it drives through "water" faster than 5.
class enemyhealth : public engine::Component {
 public:
  engine::Handle<engine::GameObject> watersplash;

  void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game
