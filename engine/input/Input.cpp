/*
 * Static front through which game code reads input. Each call finds the current world's
 * InputSystem through System() and forwards to it, so no state is kept here and a change of
 * current world shows at the next call. Mouse buttons are first turned into key codes and then
 * read as keys. Actions go through the bindings, which question the same InputSystem in turn.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"

namespace engine {

namespace {
// Looked up afresh on each call rather than cached, as the current world can change. Null means
// there is no world, and each caller then supplies its own resting value.
InputSystem* System() {
  World* world = World::CurrentOrNull();
  return world ? &world->Get<InputSystem>() : nullptr;
}
}  // namespace

bool Input::GetKey(KeyCode key) {
  const InputSystem* s = System();
  return s && s->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
  const InputSystem* s = System();
  return s && s->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
  const InputSystem* s = System();
  return s && s->GetKeyUp(key);
}
bool Input::anyKey() {
  const InputSystem* s = System();
  return s && s->anyKey();
}
bool Input::anyKeyDown() {
  const InputSystem* s = System();
  return s && s->anyKeyDown();
}

bool Input::GetPadButton(PadButton button) {
  const InputSystem* s = System();
  return s && s->GetPadButton(button);
}
bool Input::GetPadButtonDown(PadButton button) {
  const InputSystem* s = System();
  return s && s->GetPadButtonDown(button);
}
float Input::GetPadAxis(PadAxis axis) {
  const InputSystem* s = System();
  return s ? s->GetPadAxis(axis) : 0.0f;
}
void Input::Rumble(float strength, float seconds) {
  if (InputSystem* s = System()) s->Rumble(strength, seconds);
}

// An empty result from MouseButtonKey ends the test before the dereference, so such a button
// number reads as not pressed. GetKey covers the case without a world.
bool Input::GetMouseButton(int button) {
  const auto key = MouseButtonKey(button);
  return key && GetKey(*key);
}
bool Input::GetMouseButtonDown(int button) {
  const auto key = MouseButtonKey(button);
  return key && GetKeyDown(*key);
}
bool Input::GetMouseButtonUp(int button) {
  const auto key = MouseButtonKey(button);
  return key && GetKeyUp(*key);
}
Vector3 Input::mousePosition() {
  const InputSystem* s = System();
  return s ? ToVector3(s->mousePosition()) : Vector3::zero();
}
std::string Input::inputString() {
  const InputSystem* s = System();
  return s ? s->inputString() : std::string();
}
Vector2 Input::mouseScrollDelta() {
  const InputSystem* s = System();
  return s ? s->mouseScrollDelta() : Vector2::zero();
}

int Input::touchCount() {
  const InputSystem* s = System();
  return s ? s->touchCount() : 0;
}
Touch Input::GetTouch(int index) {
  const InputSystem* s = System();
  return s ? s->GetTouch(index) : Touch{};
}

float Input::GetAxis(std::string_view name) {
  const InputSystem* s = System();
  return s ? s->GetAxis(name) : 0.0f;
}
float Input::GetAxisRaw(std::string_view name) {
  const InputSystem* s = System();
  return s ? s->GetAxisRaw(name) : 0.0f;
}
bool Input::GetButton(std::string_view name) {
  const InputSystem* s = System();
  return s && s->GetButton(name);
}
bool Input::GetButtonDown(std::string_view name) {
  const InputSystem* s = System();
  return s && s->GetButtonDown(name);
}
bool Input::GetButtonUp(std::string_view name) {
  const InputSystem* s = System();
  return s && s->GetButtonUp(name);
}
void Input::ResetInputAxes() {
  if (InputSystem* s = System()) s->ResetAxes();
}

// Without a world platformKind() falls back to Desktop, so this is false then.
bool Input::touchSupported() {
  return platformKind() == PlatformKind::Touch;
}
PlatformKind Input::platformKind() {
  const InputSystem* s = System();
  return s ? s->platformKind() : PlatformKind::Desktop;
}

// Hands out the address of the bindings themselves, not a copy: check it for null and don't keep
// it across a change of world.
InputBindings* Input::bindings() {
  InputSystem* s = System();
  return s ? &s->bindings() : nullptr;
}
void Input::LinkAxisToActions(std::string_view axis, std::size_t positive,
                              std::optional<std::size_t> negative) {
  if (InputSystem* s = System()) s->LinkAxisToActions(axis, positive, negative);
}

// The bindings hold no key state of their own, so the system is passed in for them to query. An
// action index out of range reads as false.
bool Input::GetAction(std::size_t action) {
  const InputSystem* s = System();
  return s && s->bindings().Held(action, *s);
}
bool Input::GetActionDown(std::size_t action) {
  const InputSystem* s = System();
  return s && s->bindings().Down(action, *s);
}

}  // namespace engine
