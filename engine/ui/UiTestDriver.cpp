/*
 * Finds widgets by name, works out where they are on screen and feeds pointer events there into
 * the input system. Presses aimed at an object pass through Target, which needs a visible centre
 * and compares the object with what the event system finds at that point. Widgets are not called
 * directly, so a covered widget is not forced to react.
 */
#include "engine/ui/UiTestDriver.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

InputSystem& Input() {
  return World::Current().Get<InputSystem>();
}

// Walks up through the parents as well, because a zero scale on an ancestor hides the object even
// when its own scale is 1.
bool Collapsed(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const Vector3& s = t->localScale();
    if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return true;
  }
  return false;
}

// Depth first, so among equal names the first in child order wins, and a parent wins over its
// descendants.
GameObject* FindIn(Transform& t, std::string_view name) {
  if (t.gameObject().name() == name) return &t.gameObject();
  for (int i = 0; i < t.childCount(); ++i) {
    if (GameObject* found = FindIn(*t.GetChild(i), name)) return found;
  }
  return nullptr;
}

}  // namespace

GameObject* UiTestDriver::FindByName(std::string_view name) {
  return GameObject::Find(name);
}

GameObject* UiTestDriver::FindByNameIncludingInactive(std::string_view name) {
  // An active object is preferred over an inactive one of the same name, wherever they stand.
  // FindIn compares whole object names, so path lookup depends on this first call.
  if (GameObject* active = GameObject::Find(name)) return active;
  for (GameObject* root : World::Current().RootObjects()) {
    if (GameObject* found = FindIn(root->transform(), name)) return found;
  }
  return nullptr;
}

std::optional<Vector2> UiTestDriver::ScreenCenter(const GameObject& object) {
  const auto* rect = object.GetComponent<RectTransform>();
  if (!rect || !object.activeInHierarchy() || Collapsed(object)) return std::nullopt;
  const Canvas* canvas = nullptr;
  // The search begins at the object itself and stops at the nearest canvas, whose camera is used
  // for the projection.
  for (const Transform* t = &object.transform(); t && !canvas; t = t->parent()) {
    canvas = t->gameObject().GetComponent<Canvas>();
  }
  const Rect r =
      RectTransformUtility::RectToScreenRect(*rect, canvas ? canvas->eventCamera() : nullptr);
  const Vector2 c = r.center();
  // Only the centre has to be on screen, so a partly visible widget still counts. The far edges
  // are exclusive: on a screen 800 wide, x = 799.5 passes and 800 does not.
  if (r.width <= 0.0f || r.height <= 0.0f || c.x < 0.0f || c.y < 0.0f ||
      c.x >= static_cast<float>(Screen::width()) || c.y >= static_cast<float>(Screen::height())) {
    return std::nullopt;
  }
  return c;
}

namespace {

std::optional<Vector2> Target(GameObject& object, const char* action) {
  const auto centre = UiTestDriver::ScreenCenter(object);
  if (!centre) {
    Debug::LogWarning(std::string("UI ") + action + ": '" + object.name() + "' is not shown");
    return std::nullopt;
  }
  GameObject* top = EventSystem::ObjectAt(*centre);
  // A hit on a descendant, such as a button's label, or on an ancestor counts as the object
  // itself; only unrelated objects count as covering it.
  const bool ours = top && (top == &object || top->transform().IsChildOf(object.transform()) ||
                            object.transform().IsChildOf(top->transform()));
  if (!ours) {
    Debug::LogWarning(std::string("UI ") + action + ": '" + object.name() + "' is covered by '" +
                      (top ? top->name() : std::string("nothing")) + "'");
  }
  // The point is returned even after the warning, so the press goes ahead and lands on whatever is
  // on top.
  return centre;
}

}  // namespace

bool UiTestDriver::Click(GameObject& object) {
  const auto centre = Target(object, "click");
  if (!centre) return false;
  PressAt(*centre);
  return true;
}

bool UiTestDriver::Click(std::string_view name) {
  GameObject* object = FindByName(name);
  if (!object) {
    Debug::LogWarning("UI click: no active object named '" + std::string(name) + "'");
    return false;
  }
  return Click(*object);
}

bool UiTestDriver::Press(GameObject& object) {
  const auto centre = Target(object, "press");
  if (!centre) return false;
  PointerDownAt(*centre);
  return true;
}

bool UiTestDriver::Release(GameObject& object) {
  const auto centre = ScreenCenter(object);
  // Releasing where the object was is still a release, even if it has just been hidden.
  PointerUpAt(centre ? *centre : Input().mousePosition());
  return true;
}

void UiTestDriver::PressAt(Vector2 screen) {
  PointerDownAt(screen);
  PointerUpAt(screen);
}

void UiTestDriver::PointerDownAt(Vector2 screen) {
  InputSystem& input = Input();
  // The move goes first so the button event takes place at this point and not where the pointer
  // was last left.
  input.PointerMove(screen);
  input.PointerDown(0);
}

void UiTestDriver::PointerMoveTo(Vector2 screen) {
  Input().PointerMove(screen);
}

void UiTestDriver::PointerUpAt(Vector2 screen) {
  InputSystem& input = Input();
  input.PointerMove(screen);
  input.PointerUp(0);
}

}  // namespace engine
