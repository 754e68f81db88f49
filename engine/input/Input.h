#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// What the game reads: the current world's input for this frame. Without a current world every
/// query reads as nothing pressed.
class Input {
 public:
  /// Held this frame / went down this frame / went up this frame.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  /// Any key or mouse button held / gone down this frame.
  static bool anyKey();
  static bool anyKeyDown();

  /// Buttons 0 (left), 1 (right), 2 (middle) and up to 6.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  /// Pointer position in pixels, origin bottom-left, z = 0.
  static Vector3 mousePosition();
  static Vector2 mouseScrollDelta();
  /// The text typed this frame (UTF-8; empty when nothing was typed).
  static std::string inputString();

  /// Fingers on the screen this frame, the mouse counting as one while its left button is held.
  static int touchCount();
  static Touch GetTouch(int index);

  /// Smoothed value of a named axis ("Horizontal", "Mouse X", ...), -1..1 for key axes.
  static float GetAxis(std::string_view name);
  /// The axis without smoothing: -1, 0 or 1 for key axes.
  static float GetAxisRaw(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static void ResetInputAxes();

  /// The driving pad (see InputSystem); no pad reads as nothing pressed and axes at rest.
  static bool GetPadButton(PadButton button);
  static bool GetPadButtonDown(PadButton button);
  static float GetPadAxis(PadAxis axis);
  /// A rumble on the driving pad, where it has one.
  static void Rumble(float strength, float seconds);

  /// The current world's action bindings; nullptr without a current world.
  static InputBindings* bindings();
  /// See InputSystem::LinkAxisToActions; nothing without a current world.
  static void LinkAxisToActions(std::string_view axis, std::size_t positive,
                                std::optional<std::size_t> negative = std::nullopt);
  /// An action of those bindings held / gone down this frame; false without a world.
  static bool GetAction(std::size_t action);
  static bool GetActionDown(std::size_t action);

  /// The platform kind setting: true for `touch`, where on-screen controls drive the game.
  static bool touchSupported();
  static PlatformKind platformKind();
};

}  // namespace engine
