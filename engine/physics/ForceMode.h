#pragma once

namespace engine {

/// How AddForce/AddTorque turn their argument into motion.
enum class ForceMode {
  Force,           ///< newtons, spread over the step (depends on mass)
  Acceleration,    ///< m/s², spread over the step (ignores mass)
  Impulse,         ///< N·s, applied at once (depends on mass)
  VelocityChange,  ///< m/s, applied at once (ignores mass)
};

/// Whether a query sees trigger volumes.
enum class QueryTriggerInteraction { Ignore, Collide };

/// Axes a rigid body may not move along or turn about (world axes), as bit flags.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

}  // namespace engine
