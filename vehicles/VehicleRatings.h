#pragma once

namespace engine {
struct WheeledVehicleDef;
}

namespace game {

/// The garage's three bars of a vehicle (speed, brake, handling), 0–1, read off its handling so
/// that a higher bar is a vehicle that does better on the road.
struct VehicleRatings {
  float race = 0.0f;   ///< pull (engine force per kg) and top speed, half each
  float brake = 0.0f;  ///< stopping from 100 km/h: brakes as far as the tyres hold, engine and air
  float handling = 0.0f;  ///< tyre grip and the steering left at speed
};

VehicleRatings RateVehicle(const engine::WheeledVehicleDef& def);

/// A rating on the upgrade panel's percent scale (0.57 → 57).
float RatingPercent(float rating);

}  // namespace game
