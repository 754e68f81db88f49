#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class GearedCar;
}  // namespace engine

namespace game {

class M_VehicleController;
class M_VehicleControllerAI;
class M_VehicleControllerSplash;
class PoliceLights1;

/// Who drives a lane car.
enum class LaneDriver { Computer, Player, Backdrop };

/// A geared car with a garage vehicle's body. Its first child is the visible body; a computer
/// car carries its four ray sensors, its spin target and its collision sparks.
struct LaneCar {
  engine::GameObject* root = nullptr;
  engine::GearedCar* car = nullptr;
  M_VehicleControllerAI* ai = nullptr;
  M_VehicleController* player = nullptr;
  M_VehicleControllerSplash* backdrop = nullptr;
  PoliceLights1* lightBar = nullptr;
};

/// Builds a lane car of garage model `model` at `position` heading `heading` degrees: tagged
/// "Opponent" for the computer, "Player" for the player. `policeBar` puts a light bar with a
/// siren (switched off at first) on its roof.
LaneCar BuildLaneCar(int model, LaneDriver driver, const engine::Vector3& position, float heading,
                     bool policeBar = false);

}  // namespace game
