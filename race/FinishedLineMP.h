#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace game {

/// The race's finish line: the player's crossing, or the second opponent's, decides the race;
/// the player's car then coasts to a stop and the result stage follows.
class FinishedLineMP : public engine::Component {
 public:
  engine::Handle<engine::Rigidbody> rig;  ///< the player's body once it has crossed
  int aICount = 0;                        ///< opponents that have crossed
  engine::Handle<engine::GameObject> parachute;
  bool isParachutePoint = true;
  bool IsPlayer = false;  ///< the player is braking after the line
  bool isFinishedPointActive = false;

  FinishedLineMP();

  void OnTriggerEnter(engine::Collider& other) override;
  void Update() override;

 private:
  void FinishedPointOn();
  /// Gives the racer of `car` its crossing place once, and logs it.
  void RecordCrossing(engine::GameObject& car);

  int crossings_ = 0;
};

}  // namespace game
