#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

/// What drives a named axis: held keys, or this frame's mouse motion or wheel.
enum class AxisSource { Keys, MouseX, MouseY, ScrollWheel };

/// One named axis. Key axes move their value towards the held direction at `sensitivity` units
/// per second and back to rest at `gravity`; with `snap`, pressing the opposite direction jumps
/// to 0 first. Mouse axes are this frame's motion times `sensitivity`.
struct AxisDefinition {
  std::string name;
  AxisSource source = AxisSource::Keys;
  std::vector<KeyCode> positive;
  std::vector<KeyCode> negative;
  float gravity = 3.0f;
  float sensitivity = 3.0f;
  bool snap = true;
};

/// The axes every world starts with: "Horizontal", "Vertical", "Fire1", "Fire2", "Fire3",
/// "Jump", "Submit", "Cancel", "Mouse X", "Mouse Y", "Mouse ScrollWheel".
const std::vector<AxisDefinition>& DefaultAxes();

using KeyBits = std::bitset<kKeyCodeCount>;

/// The current values of a set of named axes.
class AxisBank {
 public:
  explicit AxisBank(std::vector<AxisDefinition> definitions);

  /// Advances every axis by `dt` real seconds from the held keys and this frame's mouse input.
  void Update(const KeyBits& held, Vector2 mouseDelta, Vector2 scrollDelta, float dt);
  /// Every axis back to 0 at once.
  void Reset();

  /// Index of the axis, or -1.
  int Find(std::string_view name) const;
  /// New keys for a key axis; its value carries on from where it is.
  void SetKeys(int index, std::vector<KeyCode> positive, std::vector<KeyCode> negative);
  float value(int index) const { return axes_[static_cast<std::size_t>(index)].value; }
  float raw(int index) const { return axes_[static_cast<std::size_t>(index)].raw; }
  const AxisDefinition& definition(int index) const {
    return axes_[static_cast<std::size_t>(index)].definition;
  }

 private:
  struct Axis {
    AxisDefinition definition;
    float value = 0.0f;
    float raw = 0.0f;
  };

  std::vector<Axis> axes_;
};

}  // namespace engine
