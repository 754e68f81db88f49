#pragma once

#include <array>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

/// One slice of the view, seen from the sun.
struct ShadowCascade {
  /// World to the sun's clip space (-1..1 on every axis) over this slice.
  Matrix4x4 viewProjection;
  /// View distance up to which this slice is used.
  float splitFar = 0.0f;
  /// World size of one shadow-map texel, for the receivers' normal offset.
  float texelSize = 0.0f;
};

/// The sun's shadow cameras for one view: `count` slices of [near, distance].
struct ShadowSetup {
  static constexpr int kMaxCascades = 2;
  int count = 0;          // 0: no shadows
  int resolution = 1024;  // texels along each side of one cascade
  std::array<ShadowCascade, kMaxCascades> cascades{};
};

/// What a perspective view needs from its shadows.
struct ShadowRequest {
  Vector3 eye;
  Quaternion rotation;
  float fieldOfView = 60.0f;  // vertical, degrees
  float aspect = 16.0f / 9.0f;
  float nearClip = 0.3f;
  float distance = 60.0f;                   // shadows end here
  Vector3 sunDirection{0.0f, -1.0f, 0.0f};  // the way the light travels
  int cascades = 1;
  int resolution = 1024;
  /// Room towards the sun beyond the slice, so tall casters outside it still cast into it.
  float casterReach = 80.0f;
};

/// Fits each slice in a sphere whose size depends only on the lens (so it neither grows nor
/// shrinks as the camera turns) and snaps its centre to whole texels of the sun's view (so
/// shadow edges stay put as the camera moves).
ShadowSetup ComputeShadowCascades(const ShadowRequest& request);

/// Where the slices end for `cascades` slices up to `distance` (the first slice is short, where
/// detail is seen).
float CascadeSplit(int index, int cascades, float nearClip, float distance);

}  // namespace engine
