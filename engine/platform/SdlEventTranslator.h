#pragma once

#include <cstdint>
#include <map>

#include "engine/math/Vector2.h"
#include "engine/platform/SdlGamepads.h"

union SDL_Event;

namespace engine {

class World;

/// Turns SDL events into what the game sees, exactly as a person produces them: keys, the mouse
/// as the pointer (and as one touch while its left button is held), fingers as touches, game
/// controllers as the driving pad, wheel
/// and motion for the mouse axes, focus loss and regain as application pause, and the close
/// button as a quit request. Call it between frames.
class SdlEventTranslator {
 public:
  /// What the window must do after an event.
  enum class Action { None, ToggleFullscreen, Resized };

  explicit SdlEventTranslator(World& world) : world_(world) {}

  /// The window's size in points and its drawable size in pixels; pointer positions are
  /// converted to drawable pixels with the origin at the bottom-left.
  void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

  Action Handle(const SDL_Event& event);

  /// Window points (origin top-left) to screen pixels (origin bottom-left).
  Vector2 ToScreen(float windowX, float windowY) const;
  bool focused() const { return focused_; }
  /// Plays the rumble the game asked for this frame; call after the frame.
  void PlayRumble();
  const SdlGamepads& gamepads() const { return pads_; }

 private:
  void Focus(bool focused);
  int FingerId(std::int64_t sdlFinger, bool create);

  World& world_;
  int windowWidth_ = 1280;
  int windowHeight_ = 720;
  int drawableWidth_ = 1280;
  int drawableHeight_ = 720;
  bool focused_ = true;
  std::map<std::int64_t, int> fingers_;
  SdlGamepads pads_;
  int nextFinger_ = 1;  // 0 is the mouse's touch
};

}  // namespace engine
