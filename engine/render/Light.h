#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Directional, Point };

/// A light: the sun (directional, shining along its object's forward) or a point light (light
/// bars, lamps). Switched on and off with SetEnabled.
class Light : public Component {
 public:
  Light() { SkipFrameHooks(); }
  LightType type = LightType::Point;
  Color color = Color::white();
  float intensity = 1.0f;
  /// Point lights reach this far in metres and fade to nothing there.
  float range = 10.0f;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
