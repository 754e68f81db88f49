#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputAxes.h"
#include "engine/input/InputBindings.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchSet.h"
#include "engine/math/Vector2.h"

namespace engine {

/// How the player controls the game: keyboard and mouse, or on-screen controls as on a phone.
enum class PlatformKind { Desktop, Touch };

/// "desktop" or "touch"; nullopt for anything else.
std::optional<PlatformKind> ParsePlatformKind(std::string_view text);
std::string_view PlatformKindName(PlatformKind kind);

/// The world's keyboard, mouse and touch state. Everything that produces input (the SDL
/// platform, scripts, tests) injects events here; they queue and are applied in order at the
/// start of the next frame. A change that would hide another made in the same frame (a key
/// released in the frame it went down) waits for the following frame, so every press is seen
/// for at least one frame.
class InputSystem final : public Subsystem {
 public:
  /// The platform kind starts from the "platform.kind" build setting (desktop when absent).
  InputSystem();

  int order() const override { return 0; }
  void BeginFrame() override;

  // Injection.
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  /// The pointer moved to this screen position (pixels, origin bottom-left); the movement also
  /// counts as mouse motion for "Mouse X"/"Mouse Y".
  void PointerMove(Vector2 position);
  void PointerDown(int button);
  void PointerUp(int button);
  void Scroll(Vector2 delta);
  /// Text the keyboard typed (UTF-8, as the platform composed it: shift, layout, dead keys).
  void TextInput(std::string_view text);
  /// Mouse motion that does not move the pointer (relative mouse mode).
  void MouseDelta(Vector2 delta);
  void TouchBegin(int fingerId, Vector2 position);
  void TouchMove(int fingerId, Vector2 position);
  void TouchEnd(int fingerId, Vector2 position);
  void TouchCancel(int fingerId);
  /// The driving pad's button / axis (sticks −1..1 right and up positive, triggers 0..1; values
  /// outside are clamped). The platform sends only the pad that drives.
  void PadButtonDown(PadButton button);
  void PadButtonUp(PadButton button);
  void PadAxisMotion(PadAxis axis, float value);
  /// Releases every held key and button and cancels every touch (focus loss).
  void ReleaseAll();
  std::size_t pendingEventCount() const { return queue_.size(); }

  // State of the current frame.
  bool GetKey(KeyCode key) const { return Test(held_, key); }
  bool GetKeyDown(KeyCode key) const { return Test(down_, key); }
  bool GetKeyUp(KeyCode key) const { return Test(up_, key); }
  bool anyKey() const { return held_.any(); }
  bool anyKeyDown() const { return down_.any(); }
  Vector2 mousePosition() const { return mouse_; }
  Vector2 mouseDelta() const { return mouseDelta_; }
  Vector2 mouseScrollDelta() const { return scroll_; }
  /// The text typed this frame.
  const std::string& inputString() const { return typed_; }
  int touchCount() const { return static_cast<int>(touches_.count()); }
  /// The i-th touch in landing order; an out-of-range index logs and gives an empty touch.
  Touch GetTouch(int index) const;

  bool GetPadButton(PadButton button) const { return PadTest(pad_.held, button); }
  bool GetPadButtonDown(PadButton button) const { return PadTest(pad_.down, button); }
  bool GetPadButtonUp(PadButton button) const { return PadTest(pad_.up, button); }
  float GetPadAxis(PadAxis axis) const;

  /// Asks the driving pad to rumble; a stronger or longer request already waiting is kept.
  void Rumble(float strength, float seconds);
  /// The waiting rumble, for the platform to play; taking it clears it.
  std::optional<RumbleRequest> TakeRumble();

  /// Named axes; an unknown name logs once and reads 0 / false.
  float GetAxis(std::string_view name) const;
  float GetAxisRaw(std::string_view name) const;
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  /// Axes read 0 and this frame's presses, releases and motion are forgotten; held keys stay
  /// held and their axes start again from 0.
  void ResetAxes();

  /// Makes a named key axis follow the bindings: from the next frame on its positive keys are
  /// those bound to `positive` and its negative keys those bound to `negative`, re-read every
  /// frame, so a remapped key moves the axis. An unknown axis logs and is left alone.
  void LinkAxisToActions(std::string_view axis, std::size_t positive,
                         std::optional<std::size_t> negative = std::nullopt);

  /// The player's action bindings; empty until the game installs its actions.
  InputBindings& bindings() { return bindings_; }
  const InputBindings& bindings() const { return bindings_; }

  void SetPlatformKind(PlatformKind kind) { platform_ = kind; }
  PlatformKind platformKind() const { return platform_; }

 private:
  struct Event {
    enum class Type {
      KeyDown,
      KeyUp,
      PointerMove,
      Scroll,
      TextInput,
      MouseDelta,
      TouchBegin,
      TouchMove,
      TouchEnd,
      TouchCancel,
      ReleaseAll,
      PadButtonDown,
      PadButtonUp,
      PadAxis
    };
    Type type;
    int code = 0;  // key code or finger id
    Vector2 value;
    std::string text = {};  // typed text
  };

  static bool Test(const KeyBits& bits, KeyCode key);
  static bool PadTest(const std::bitset<kPadButtonCount>& bits, PadButton button);
  void Queue(const Event& event);
  bool ApplyPadButton(std::size_t button, bool down);
  void QueueKey(Event::Type type, KeyCode key);
  /// False when the event must wait for the next frame.
  bool Apply(const Event& event);
  bool ApplyReleaseAll();
  int AxisIndex(std::string_view name) const;
  void RefreshLinkedAxes();
  bool AnyPositive(const KeyBits& bits, std::string_view name) const;

  std::vector<Event> queue_;
  KeyBits held_;
  KeyBits down_;
  KeyBits up_;
  KeyBits changed_;  // keys whose state changed in this frame's events
  Vector2 mouse_;
  bool pointerKnown_ = false;
  Vector2 mouseDelta_;
  Vector2 scroll_;
  std::string typed_;
  TouchSet touches_;
  PadState pad_;
  std::optional<RumbleRequest> rumble_;
  AxisBank axes_;
  InputBindings bindings_;
  struct AxisLink {
    int axis;
    std::size_t positive;
    std::optional<std::size_t> negative;
  };
  std::vector<AxisLink> axisLinks_;
  PlatformKind platform_ = PlatformKind::Desktop;
  mutable std::vector<std::string> reportedAxes_;  // unknown names already logged
};

}  // namespace engine
