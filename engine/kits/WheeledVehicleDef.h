#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// Tuning of a wheeled vehicle. Plain data with defaults that drive like a light road car; the
/// vehicle files fill it per vehicle. Forces are totals over all wheels.
struct WheeledVehicleDef {
  enum class Drive { Rear, Front, All };

  float mass = 1200.0f;         ///< kg
  float engineForce = 6000.0f;  ///< N at the wheels from standstill, full throttle
  /// km/h reached at full throttle on a flat road: engine fade, air drag and rolling resistance
  /// balance there, so it is an equilibrium rather than a clamp.
  float topSpeed = 160.0f;
  float reverseSpeed = 30.0f;      ///< km/h
  float brakeForce = 11000.0f;     ///< N, full brake
  float handbrakeForce = 6000.0f;  ///< N on the handbraked (rear) wheels
  float grip = 1.4f;               ///< tyre friction coefficient
  /// Share of the rear grip left under full handbrake: below 1 the rear steps out and slides.
  float handbrakeGrip = 0.3f;
  float rollingResistance = 0.015f;  ///< coefficient, times weight
  float engineBraking = 800.0f;      ///< N when coasting (no throttle)

  float maxSteerAngle = 32.0f;       ///< degrees at standstill
  float highSpeedSteerAngle = 7.0f;  ///< degrees at top speed; steering narrows in between
  float steerRate = 200.0f;          ///< degrees per second the front wheels turn

  /// Suspension spring per wheel, per kg of vehicle (N/m/kg): 30 gives about 1.7 Hz.
  float suspensionStiffness = 30.0f;
  float suspensionDamping = 4.0f;     ///< compression damping per kg (N·s/m/kg)
  float suspensionRebound = 2.6f;     ///< rebound damping per kg
  float suspensionRestLength = 0.3f;  ///< m
  float suspensionTravel = 0.25f;     ///< m the wheel may compress from rest
  float wheelRadius = 0.36f;          ///< m
  /// Offset of the centre of mass from the object's origin, in its own frame. Low and central
  /// keeps the car on its wheels.
  Vector3 centerOfMass{0.0f, -0.35f, 0.0f};
  float antiRoll = 8000.0f;  ///< N per metre of compression difference across an axle
  /// How much of the tyres' side force rolls the body (1 real, 0 none).
  float rollInfluence = 0.08f;
  /// Rate (1/s) at which a car turning faster than its steering asks is brought back, off the
  /// handbrake: slides end instead of becoming spins. 0 turns the help off.
  float yawStability = 4.0f;

  Drive drive = Drive::Rear;

  // Layout used when the object has no wheel colliders of its own, and the chassis box.
  float wheelbase = 2.6f;           ///< m between the axles
  float track = 1.6f;               ///< m between left and right wheels
  float wheelMountHeight = -0.15f;  ///< m, suspension mounts below the origin
  Vector3 chassisSize{1.8f, 0.7f, 4.2f};
};

/// Air drag (N per (m/s)²) that makes `topSpeed` the flat-road balance of the faded engine
/// force and the rolling resistance; the vehicle core drives with it.
float AirDragCoefficient(const WheeledVehicleDef& def);

}  // namespace engine
