#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

/// Works the UI as a person does, for tests and scripted runs: pointer events are injected into
/// the input system and reach widgets through hit testing. Events apply at the start of the
/// next frames (a press and its release land on consecutive frames), so step the world after
/// injecting.
class UiTestDriver {
 public:
  /// The active object with this name (a path "a/b" walks children), or nullptr.
  static GameObject* FindByName(std::string_view name);
  /// The object with this name even when it is inactive, or nullptr.
  static GameObject* FindByNameIncludingInactive(std::string_view name);

  /// Screen centre of the object's rectangle; nullopt when it is not shown (inactive, without a
  /// rectangle, scaled to zero, or off screen).
  static std::optional<Vector2> ScreenCenter(const GameObject& object);

  /// Pointer down and up at the object's screen centre. False, with a log line, when the object
  /// is not shown; a warning is logged when something else lies on top there (the click goes
  /// to whatever is on top, as it would for a person).
  static bool Click(GameObject& object);
  static bool Click(std::string_view name);
  /// Pointer down (and held) at the object's centre / up again at its centre.
  static bool Press(GameObject& object);
  static bool Release(GameObject& object);

  /// Pointer down and up at a screen point.
  static void PressAt(Vector2 screen);
  static void PointerDownAt(Vector2 screen);
  static void PointerMoveTo(Vector2 screen);
  static void PointerUpAt(Vector2 screen);
};

}  // namespace engine
