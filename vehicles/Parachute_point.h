#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

/// A trigger that deploys the parachute of the vehicle driving in, and packs it away 5 s later.
class Parachute_point : public engine::Component {
 public:
  Parachute_point();
  void OnTriggerEnter(engine::Collider& other) override;

  engine::GameObject* parachute() const { return parachute_.get(); }

 private:
  void CheckGameWin();

  engine::Handle<engine::GameObject> parachute_;
};

}  // namespace game
