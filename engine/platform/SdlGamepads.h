#pragma once

#include <SDL2/SDL_gamecontroller.h>

#include <map>
#include <memory>
#include <string>

union SDL_Event;

namespace engine {

class InputSystem;

/// The game controllers SDL knows (its mapping database names their buttons): opened as they
/// are plugged in, closed as they are pulled, each with a one-line notice. Of several pads the
/// last one used drives; only its buttons and axes reach the input system.
class SdlGamepads {
 public:
  SdlGamepads();
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  /// False when the event is not a controller event.
  bool Handle(const SDL_Event& event, InputSystem& input);
  /// Plays the rumble the game asked for on the driving pad, where it has one.
  void PlayRumble(InputSystem& input);

  int count() const { return static_cast<int>(pads_.size()); }
  /// Instance id of the pad that drives, or -1.
  SDL_JoystickID driving() const { return driving_; }

 private:
  struct Close {
    void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
  };
  using Pad = std::unique_ptr<SDL_GameController, Close>;

  void Open(int deviceIndex);
  void Remove(SDL_JoystickID id, InputSystem& input);
  /// True when the event's pad may drive: it becomes the driving pad when it was not.
  bool Use(SDL_JoystickID id, InputSystem& input);
  static void ReleaseAll(InputSystem& input);

  bool ready_ = false;
  std::map<SDL_JoystickID, Pad> pads_;
  SDL_JoystickID driving_ = -1;
};

}  // namespace engine
