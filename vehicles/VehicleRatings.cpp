#include "vehicles/VehicleRatings.h"

#include <algorithm>
#include <cmath>

#include "engine/kits/WheeledVehicleDef.h"

namespace game {

namespace {

constexpr float kGravity = 9.81f;
// Braking is rated from 100 km/h (m/s), where air drag still helps the brakes.
constexpr float kBrakeFrom = 27.8f;

/// Where `value` lies between `low` (0) and `high` (1), clamped; NaN reads as 0.
float Scale(float value, float low, float high) {
  const float t = (value - low) / (high - low);
  return std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

VehicleRatings RateVehicle(const engine::WheeledVehicleDef& def) {
  // The spans cover the garage from its slowest to its fastest vehicle, so the bars spread;
  // the kids' toys, never shown in the garage, may sit at an end.
  const float mass = std::max(def.mass, 1.0f);
  const float pull = def.engineForce / mass;
  // Brakes as far as the tyres hold, plus what the engine, the tyres' rolling and the air
  // take off on the way down (the drag averaged over a steady stop from kBrakeFrom).
  const float drag = engine::AirDragCoefficient(def) * kBrakeFrom * kBrakeFrom / 3.0f;
  const float deceleration = std::min(def.brakeForce / mass, def.grip * kGravity) +
                             (def.engineBraking + drag) / mass + def.rollingResistance * kGravity;
  VehicleRatings r;
  r.race = 0.5f * Scale(def.topSpeed, 110.0f, 230.0f) + 0.5f * Scale(pull, 4.0f, 9.5f);
  r.brake = Scale(deceleration, 7.0f, 14.5f);
  r.handling =
      0.7f * Scale(def.grip, 1.2f, 1.9f) + 0.3f * Scale(def.highSpeedSteerAngle, 3.0f, 10.0f);
  return r;
}

float RatingPercent(float rating) {
  return std::round(rating * 100.0f);
}

}  // namespace game
