/*
 * Turns held keys and mouse input into named axis values. DefaultAxes() supplies the definitions,
 * an AxisBank takes its own copy of them, and Update then sets a raw and a smoothed value for each
 * axis. Pointer axes are overwritten at each update, while key axes move on from the value the
 * last update left, so the result depends on the time step passed in.
 */
#include "engine/input/InputAxes.h"

#include <algorithm>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Buttons read as axes jump to their value within a frame.
constexpr float kButtonRate = 1000.0f;
// Mouse motion in pixels and wheel steps are scaled down to axis units.
constexpr float kPointerSensitivity = 0.1f;

AxisDefinition KeyAxis(std::string name, std::vector<KeyCode> positive,
                       std::vector<KeyCode> negative) {
  AxisDefinition axis;
  axis.name = std::move(name);
  axis.positive = std::move(positive);
  axis.negative = std::move(negative);
  return axis;
}

AxisDefinition ButtonAxis(std::string name, std::vector<KeyCode> keys) {
  AxisDefinition axis = KeyAxis(std::move(name), std::move(keys), {});
  // At a step of 1/60 s this allows a move of about 16.7, far more than the distance of 1, so
  // MoveTowards reaches its target in one update.
  axis.gravity = kButtonRate;
  axis.sensitivity = kButtonRate;
  axis.snap = false;
  return axis;
}

AxisDefinition PointerAxis(std::string name, AxisSource source) {
  AxisDefinition axis;
  axis.name = std::move(name);
  axis.source = source;
  // Pointer axes never reach the easing code in Update, so gravity has no effect on them.
  axis.gravity = 0.0f;
  axis.sensitivity = kPointerSensitivity;
  axis.snap = false;
  return axis;
}

bool AnyHeld(const KeyBits& held, const std::vector<KeyCode>& keys) {
  return std::any_of(keys.begin(), keys.end(),
                     [&held](KeyCode k) { return held.test(static_cast<std::size_t>(k)); });
}

}  // namespace

const std::vector<AxisDefinition>& DefaultAxes() {
  // Built once, on the first call. AxisBank takes its definitions by value, so SetKeys on one bank
  // leaves this list as it is.
  static const std::vector<AxisDefinition> axes = {
      KeyAxis("Horizontal", {KeyCode::D, KeyCode::RightArrow}, {KeyCode::A, KeyCode::LeftArrow}),
      KeyAxis("Vertical", {KeyCode::W, KeyCode::UpArrow}, {KeyCode::S, KeyCode::DownArrow}),
      ButtonAxis("Fire1", {KeyCode::LeftControl, KeyCode::Mouse0}),
      ButtonAxis("Fire2", {KeyCode::LeftAlt, KeyCode::Mouse1}),
      ButtonAxis("Fire3", {KeyCode::LeftShift, KeyCode::Mouse2}),
      ButtonAxis("Jump", {KeyCode::Space}),
      ButtonAxis("Submit", {KeyCode::Return, KeyCode::KeypadEnter}),
      ButtonAxis("Cancel", {KeyCode::Escape}),
      PointerAxis("Mouse X", AxisSource::MouseX),
      PointerAxis("Mouse Y", AxisSource::MouseY),
      PointerAxis("Mouse ScrollWheel", AxisSource::ScrollWheel),
  };
  return axes;
}

AxisBank::AxisBank(std::vector<AxisDefinition> definitions) {
  // Axes are neither added nor removed after this, so an index from Find stays good for the bank's
  // life.
  axes_.reserve(definitions.size());
  for (AxisDefinition& definition : definitions) axes_.push_back({std::move(definition)});
}

void AxisBank::Update(const KeyBits& held, Vector2 mouseDelta, Vector2 scrollDelta, float dt) {
  for (Axis& axis : axes_) {
    const AxisDefinition& d = axis.definition;
    switch (d.source) {
      case AxisSource::MouseX:
        axis.value = axis.raw = mouseDelta.x * d.sensitivity;
        continue;
      case AxisSource::MouseY:
        axis.value = axis.raw = mouseDelta.y * d.sensitivity;
        continue;
      case AxisSource::ScrollWheel:
        axis.value = axis.raw = scrollDelta.y * d.sensitivity;
        continue;
      // Only key axes go on to the easing below; the other cases continue with the next axis.
      case AxisSource::Keys:
        break;
    }
    // Both directions held cancel out, as neither is.
    const float target =
        (AnyHeld(held, d.positive) ? 1.0f : 0.0f) - (AnyHeld(held, d.negative) ? 1.0f : 0.0f);
    axis.raw = target;
    if (target == 0.0f) {
      axis.value = Mathf::MoveTowards(axis.value, 0.0f, d.gravity * dt);
    } else {
      // With sensitivity 3 and dt 0.1, an axis at 0.9 whose opposite key is pressed drops to 0 and
      // then moves to -0.3 in the same update; without snap it would only reach 0.6. Letting go
      // gives a target of 0, which eases back by gravity and doesn't snap.
      if (d.snap && axis.value * target < 0.0f) axis.value = 0.0f;
      axis.value = Mathf::MoveTowards(axis.value, target, d.sensitivity * dt);
    }
  }
}

void AxisBank::Reset() {
  // Held keys aren't forgotten: a key still down at the next Update starts its axis rising again
  // from 0.
  for (Axis& axis : axes_) axis.value = axis.raw = 0.0f;
}

void AxisBank::SetKeys(int index, std::vector<KeyCode> positive, std::vector<KeyCode> negative) {
  // The index isn't checked, so a -1 from Find must be caught by the caller.
  AxisDefinition& definition = axes_[static_cast<std::size_t>(index)].definition;
  definition.positive = std::move(positive);
  definition.negative = std::move(negative);
}

int AxisBank::Find(std::string_view name) const {
  for (std::size_t i = 0; i < axes_.size(); ++i) {
    if (axes_[i].definition.name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
