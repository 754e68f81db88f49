#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// On a chase car: a splash and paddling wheels (and no skid marks) while in "water", and a
/// push forward and up while on a "ramp".
class chaseenemy : public engine::Component {
 public:
  static constexpr float kRampForward = 10000.0f;
  static constexpr float kRampUp = 3000.0f;

  engine::Handle<engine::GameObject> watersplash;
  std::vector<engine::Handle<engine::GameObject>> carwheels;  ///< wheels with paddle animators
  bool wait = false;

  void Start() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void ok() { wait = false; }

 private:
  /// Shows or hides the scene's skid-mark mesh.
  static void SkidMarksShown(bool shown);
};

}  // namespace game
