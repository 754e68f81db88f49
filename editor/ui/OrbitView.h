#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

/// A view that circles a pivot, as in a modelling tool: yaw and pitch about the pivot, a
/// distance from it, and a pivot that pans in the view plane.
struct OrbitView {
  engine::Vector3 pivot;
  float yaw = 0.0f;     ///< degrees about y; 0 looks along +z
  float pitch = 35.0f;  ///< degrees the view looks down
  float distance = 150.0f;

  static constexpr float kMinPitch = -80.0f;
  static constexpr float kMaxPitch = 89.0f;
  static constexpr float kMinDistance = 2.0f;
  static constexpr float kMaxDistance = 6000.0f;

  engine::Quaternion Rotation() const;
  engine::Vector3 Eye() const;

  /// Turns the view by degrees: yaw to the right, pitch down; pitch stays short of the poles.
  void Orbit(float yawDegrees, float pitchDegrees);
  /// Moves the pivot so that what lies under the pointer at the pivot's depth follows a drag of
  /// `pixels` (x right, y up) in a view `viewportHeight` pixels tall.
  void Pan(engine::Vector2 pixels, float viewportHeight, float fieldOfView);
  /// Each step closes in by a fixed share of the distance (negative steps back off), so zooming
  /// feels the same close up and far away.
  void Zoom(float steps);
  /// Centres the pivot on the box and backs off until the box's sphere fills the view.
  void Frame(const engine::Bounds& box, float fieldOfView, float aspect);
};

}  // namespace game
