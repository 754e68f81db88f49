/*
 * Keeps the connected controllers open and forwards the input of one of them, the driving pad, to
 * the input system. Handle opens and closes pads on device events, and lets button and axis events
 * through Use, which switches driving to the pad that sent them. Whenever driving changes or the
 * driving pad is pulled, ReleaseAll clears the pad state first, so nothing held on the old pad
 * stays pressed. Pads are keyed by SDL instance id, which differs from the device index used to
 * open them.
 */
#include "engine/platform/SdlGamepads.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

// Maps a raw axis to about -1 to 1: 32767 gives 1, and the lowest raw value, -32768, lands a hair
// below -1.
constexpr float kAxisScale = 1.0f / 32767.0f;

// Buttons not listed, such as the left stick click, give nullopt, and Handle then drops them.
std::optional<PadButton> ToPadButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::DPadRight;
    default:
      return std::nullopt;
  }
}

// The right stick has no counterpart here, so moving it neither reaches the game nor makes its pad
// the driving one.
std::optional<PadAxis> ToPadAxis(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return PadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return PadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return PadAxis::RightTrigger;
    default:
      return std::nullopt;
  }
}

}  // namespace

SdlGamepads::SdlGamepads() {
  ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  // A failed start is only logged; the object stays usable and simply has no pads.
  if (!ready_) {
    Debug::LogWarning(std::string("Gamepads unavailable: ") + SDL_GetError());
  }
}

SdlGamepads::~SdlGamepads() {
  // The pads must close while the subsystem is still up. Left to the member's own destructor, they
  // would close after SDL_QuitSubSystem.
  pads_.clear();
  if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::Open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  // Owns the handle from here on, so the early returns below close it. For a pad already in the
  // map, SDL counts the second open and this close only undoes it.
  Pad pad(SDL_GameControllerOpen(deviceIndex));
  if (!pad) {
    Debug::LogWarning(std::string("Gamepad could not be opened: ") + SDL_GetError());
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get()));
  if (pads_.count(id)) return;  // SDL reports pads present at start twice
  const char* name = SDL_GameControllerName(pad.get());
  Debug::Log(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
  pads_.emplace(id, std::move(pad));
}

void SdlGamepads::Remove(SDL_JoystickID id, InputSystem& input) {
  const auto found = pads_.find(id);
  if (found == pads_.end()) return;
  // Read before the erase, which closes the controller that the name belongs to.
  const char* name = SDL_GameControllerName(found->second.get());
  Debug::Log(std::string("Gamepad disconnected: ") + (name ? name : "unnamed"));
  pads_.erase(found);
  if (id == driving_) {
    // A pulled pad must not leave the car on full throttle.
    ReleaseAll(input);
    driving_ = -1;
  }
}

// Sends a release for each button and zero for each axis, held or not, so no record of what is
// pressed is needed. The casts rely on both enums counting from 0 without gaps.
void SdlGamepads::ReleaseAll(InputSystem& input) {
  for (std::size_t b = 0; b < kPadButtonCount; ++b) input.PadButtonUp(static_cast<PadButton>(b));
  for (std::size_t a = 0; a < kPadAxisCount; ++a) input.PadAxisMotion(static_cast<PadAxis>(a), 0);
}

bool SdlGamepads::Use(SDL_JoystickID id, InputSystem& input) {
  if (!pads_.count(id)) return false;
  // If pad 3 holds the throttle and a button goes down on pad 5, the throttle returns to 0 before
  // that button is delivered. An id that is not open changes nothing.
  if (id != driving_) {
    ReleaseAll(input);
    driving_ = id;
  }
  return true;
}

bool SdlGamepads::Handle(const SDL_Event& event, InputSystem& input) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Here "which" is a device index; in the other controller events it is the instance id that
      // pads_ uses.
      Open(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Remove(event.cdevice.which, input);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const auto button = ToPadButton(event.cbutton.button);
      // Still true, since the event was a controller's even if ignored. An unmapped button is
      // dropped before Use and so does not switch pads.
      if (!button || !Use(event.cbutton.which, input)) return true;
      if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        input.PadButtonDown(*button);
      } else {
        input.PadButtonUp(*button);
      }
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const auto axis = ToPadAxis(event.caxis.axis);
      if (!axis) return true;
      // Resting sticks jitter; only a pad moved past the jitter takes over driving.
      const bool moved = std::abs(event.caxis.value) > 8000;
      if (event.caxis.which != driving_ && !moved) return true;
      if (!Use(event.caxis.which, input)) return true;
      float value = static_cast<float>(event.caxis.value) * kAxisScale;
      if (*axis == PadAxis::LeftY) value = -value;  // SDL's stick reads down as positive
      input.PadAxisMotion(*axis, value);
      return true;
    }
    default:
      return false;
  }
}

void SdlGamepads::PlayRumble(InputSystem& input) {
  const auto request = input.TakeRumble();
  if (!request || driving_ < 0) return;
  const auto found = pads_.find(driving_);
  if (found == pads_.end()) return;
  // Strength is expected within 0 to 1, as a float outside the Uint16 range has no defined
  // conversion. Both motors get the same value: strength 0.5 for 0.25 s becomes 32767 for 250 ms.
  const auto strength = static_cast<Uint16>(request->strength * 65535.0f);
  const auto ms = static_cast<Uint32>(request->seconds * 1000.0f);
  // Pads without motors refuse; that is not worth a line.
  SDL_GameControllerRumble(found->second.get(), strength, strength, ms);
}

}  // namespace engine
