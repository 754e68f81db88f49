/*
 * Turns raw device events into the input state of one frame. The injection calls check their
 * arguments and append to a single queue; BeginFrame clears the per-frame bits and sums, then
 * applies events from the front until one refuses, leaving that one and those behind it for the
 * next frame. Queries read applied state only, so an injected event stays invisible until
 * BeginFrame has run. A key or pad button may change state once per frame, which the changed bits
 * enforce. The mouse touch and the named axes are derived last, from the finished key state.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Far more than one frame of real input; only a world that stopped stepping gets here.
constexpr std::size_t kMaxQueuedEvents = 4096;
}  // namespace

// The match is exact and case-sensitive, so "Touch" gives nullopt.
std::optional<PlatformKind> ParsePlatformKind(std::string_view text) {
  if (text == "desktop") return PlatformKind::Desktop;
  if (text == "touch") return PlatformKind::Touch;
  return std::nullopt;
}

std::string_view PlatformKindName(PlatformKind kind) {
  return kind == PlatformKind::Touch ? "touch" : "desktop";
}

// An unrecognised setting leaves platform_ at its member initialiser, Desktop, and only logs.
InputSystem::InputSystem() : axes_(DefaultAxes()) {
  const std::string setting = BuildSettings::GetString("platform.kind", "desktop");
  if (auto kind = ParsePlatformKind(setting)) {
    platform_ = *kind;
  } else {
    Debug::LogWarning("Input: unknown platform \"" + setting + "\", using desktop");
  }
}

// The range check comes first because bitset::test throws on an index past its end; a code outside
// the table reads as not set.
bool InputSystem::Test(const KeyBits& bits, KeyCode key) {
  const int code = static_cast<int>(key);
  return code >= 0 && code < kKeyCodeCount && bits.test(static_cast<std::size_t>(code));
}

bool InputSystem::PadTest(const std::bitset<kPadButtonCount>& bits, PadButton button) {
  const auto index = static_cast<std::size_t>(button);
  return index < kPadButtonCount && bits.test(index);
}

// Only what describes a single frame is cleared here. Held bits, the pointer position and the pad
// axes carry over, since devices report changes and not steady state.
void InputSystem::BeginFrame() {
  pad_.down.reset();
  pad_.up.reset();
  pad_.changed.reset();
  down_.reset();
  up_.reset();
  changed_.reset();
  mouseDelta_ = Vector2::zero();
  scroll_ = Vector2::zero();
  typed_.clear();
  touches_.BeginFrame();
  // Kept so the mouse touch moves by the pointer's own travel; mouseDelta_ would also include
  // relative motion that leaves the pointer in place.
  const Vector2 mouseBefore = mouse_;

  // Stopping at the first refusal, not skipping it, keeps the order across devices. With W down, W
  // up and a scroll queued together, the down applies, the up is refused because W already
  // changed, and applied ends at 1; the up and the scroll both land in the next frame.
  std::size_t applied = 0;
  while (applied < queue_.size() && Apply(queue_[applied])) ++applied;
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));

  const auto left = static_cast<std::size_t>(KeyCode::Mouse0);
  touches_.UpdateMouse(down_.test(left), held_.test(left), up_.test(left), mouse_,
                       mouse_ - mouseBefore);
  // Must precede the axis update, or a remapped key would move its axis one frame late.
  RefreshLinkedAxes();
  axes_.Update(held_, mouseDelta_, scroll_, Time::unscaledDeltaTime());
}

void InputSystem::LinkAxisToActions(std::string_view axis, std::size_t positive,
                                    std::optional<std::size_t> negative) {
  const int index = axes_.Find(axis);
  if (index < 0) {
    Debug::LogWarning("Input: no axis \"" + std::string(axis) + "\" to link to an action");
    return;
  }
  // An axis has at most one link. Linking it again replaces the old one, so two links never
  // compete to set the same keys.
  std::erase_if(axisLinks_, [index](const AxisLink& link) { return link.axis == index; });
  axisLinks_.push_back({index, positive, negative});
}

void InputSystem::RefreshLinkedAxes() {
  for (const AxisLink& link : axisLinks_) {
    axes_.SetKeys(link.axis, bindings_.BoundKeys(link.positive),
                  link.negative ? bindings_.BoundKeys(*link.negative) : std::vector<KeyCode>{});
  }
}

// True means the event is used up, including when it had no effect; false leaves it at the head of
// the queue.
bool InputSystem::Apply(const Event& event) {
  const auto key = static_cast<std::size_t>(event.code);
  switch (event.type) {
    case Event::Type::KeyDown:
      // Tested before changed_ so that a repeated down for a held key is swallowed. In the other
      // order, a repeat in the frame of the press would block the queue.
      if (held_.test(key)) return true;
      // The key is up but changed, so it was released this frame; pressing it now would put its
      // release and new press in the same frame.
      if (changed_.test(key)) return false;
      held_.set(key);
      down_.set(key);
      changed_.set(key);
      return true;
    case Event::Type::KeyUp:
      if (!held_.test(key)) return true;
      if (changed_.test(key)) return false;
      held_.reset(key);
      up_.set(key);
      changed_.set(key);
      return true;
    case Event::Type::PointerMove:
      // The first position the platform reports is where the pointer entered, not a motion.
      if (pointerKnown_) mouseDelta_ += event.value - mouse_;
      pointerKnown_ = true;
      mouse_ = event.value;
      return true;
    case Event::Type::Scroll:
      scroll_ += event.value;
      return true;
    case Event::Type::TextInput:
      typed_ += event.text;
      return true;
    case Event::Type::MouseDelta:
      mouseDelta_ += event.value;
      return true;
    case Event::Type::TouchBegin:
      return touches_.Begin(event.code, event.value);
    case Event::Type::TouchMove:
      return touches_.Move(event.code, event.value);
    case Event::Type::TouchEnd:
      return touches_.End(event.code, event.value, TouchPhase::Ended);
    case Event::Type::TouchCancel:
      return touches_.Cancel(event.code);
    case Event::Type::ReleaseAll:
      return ApplyReleaseAll();
    case Event::Type::PadButtonDown:
      return ApplyPadButton(key, true);
    case Event::Type::PadButtonUp:
      return ApplyPadButton(key, false);
    case Event::Type::PadAxis:
      // Axis motion never waits: of several values in one frame the last wins. PadAxisMotion has
      // already checked the index.
      pad_.axes[key] = event.value.x;
      return true;
  }
  return true;
}

// Follows the same rule as keys: a repeat is consumed, and a second change in one frame waits.
bool InputSystem::ApplyPadButton(std::size_t button, bool down) {
  if (pad_.held.test(button) == down) return true;
  if (pad_.changed.test(button)) return false;
  pad_.held.set(button, down);
  (down ? pad_.down : pad_.up).set(button);
  pad_.changed.set(button);
  return true;
}

bool InputSystem::ApplyReleaseAll() {
  // A key both held and changed went down this frame, and releasing it now would hide the press.
  // Every refusal comes before the first write to key or pad state, so the retry next frame starts
  // from intact state.
  if ((held_ & changed_).any() || (pad_.held & pad_.changed).any()) return false;
  if (!touches_.CancelAll()) return false;
  // The held bits are copied into up_ and changed_ before being cleared, so each key reports its
  // release. Marking them changed also makes a new press later in the queue wait a frame.
  up_ |= held_;
  changed_ |= held_;
  held_.reset();
  pad_.up |= pad_.held;
  pad_.changed |= pad_.held;
  pad_.held.reset();
  pad_.axes.fill(0.0f);
  return true;
}

void InputSystem::Queue(const Event& event) {
  if (queue_.size() < kMaxQueuedEvents) queue_.push_back(event);
}

void InputSystem::PadButtonDown(PadButton button) {
  if (static_cast<std::size_t>(button) >= kPadButtonCount) return;
  Queue({Event::Type::PadButtonDown, static_cast<int>(button), {}});
}
void InputSystem::PadButtonUp(PadButton button) {
  if (static_cast<std::size_t>(button) >= kPadButtonCount) return;
  Queue({Event::Type::PadButtonUp, static_cast<int>(button), {}});
}
void InputSystem::PadAxisMotion(PadAxis axis, float value) {
  if (static_cast<std::size_t>(axis) >= kPadAxisCount) return;
  const bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
  // Triggers have no negative half: -0.2 becomes 0 on a trigger but stays -0.2 on a stick, while
  // -1.3 on a stick becomes -1.
  const float clamped = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
  Queue({Event::Type::PadAxis, static_cast<int>(axis), {clamped, 0.0f}});
}

float InputSystem::GetPadAxis(PadAxis axis) const {
  const auto index = static_cast<std::size_t>(axis);
  return index < kPadAxisCount ? pad_.axes[index] : 0.0f;
}

void InputSystem::Rumble(float strength, float seconds) {
  // Clamping first turns negative arguments into 0, and the next line drops those, so an empty
  // request cannot displace a waiting one.
  const RumbleRequest request{std::clamp(strength, 0.0f, 1.0f), std::max(0.0f, seconds)};
  if (request.strength <= 0.0f || request.seconds <= 0.0f) return;
  if (rumble_ && rumble_->strength >= request.strength && rumble_->seconds >= request.seconds) {
    return;
  }
  rumble_ = request;
}

std::optional<RumbleRequest> InputSystem::TakeRumble() {
  auto taken = rumble_;
  rumble_.reset();
  return taken;
}

void InputSystem::QueueKey(Event::Type type, KeyCode key) {
  // Apply uses the code as a bitset index without checking it again, so bad codes must be stopped
  // here. None is ruled out separately because it stands for no key.
  if (!IsKnownKeyCode(key) || key == KeyCode::None) {
    Debug::LogWarning("Input: ignored unknown key code " + std::to_string(static_cast<int>(key)));
    return;
  }
  if (queue_.size() >= kMaxQueuedEvents) return;
  queue_.push_back({type, static_cast<int>(key), {}});
}

void InputSystem::KeyDown(KeyCode key) {
  QueueKey(Event::Type::KeyDown, key);
}
void InputSystem::KeyUp(KeyCode key) {
  QueueKey(Event::Type::KeyUp, key);
}

// Mouse buttons travel as ordinary keys: button 0 becomes Mouse0, shares the key bits and their
// one-change rule, and is what BeginFrame reads to drive the mouse touch.
void InputSystem::PointerDown(int button) {
  if (auto key = MouseButtonKey(button)) {
    QueueKey(Event::Type::KeyDown, *key);
  } else {
    Debug::LogWarning("Input: ignored unknown mouse button " + std::to_string(button));
  }
}

void InputSystem::PointerUp(int button) {
  if (auto key = MouseButtonKey(button)) {
    QueueKey(Event::Type::KeyUp, *key);
  } else {
    Debug::LogWarning("Input: ignored unknown mouse button " + std::to_string(button));
  }
}

void InputSystem::PointerMove(Vector2 position) {
  if (queue_.size() < kMaxQueuedEvents) queue_.push_back({Event::Type::PointerMove, 0, position});
}
void InputSystem::Scroll(Vector2 delta) {
  if (queue_.size() < kMaxQueuedEvents) queue_.push_back({Event::Type::Scroll, 0, delta});
}
void InputSystem::TextInput(std::string_view text) {
  // A frame's typing is a few characters; more is not a person typing.
  constexpr std::size_t kMaxText = 256;
  if (queue_.size() < kMaxQueuedEvents && !text.empty()) {
    queue_.push_back({Event::Type::TextInput, 0, {}, std::string(text.substr(0, kMaxText))});
  }
}
void InputSystem::MouseDelta(Vector2 delta) {
  if (queue_.size() < kMaxQueuedEvents) queue_.push_back({Event::Type::MouseDelta, 0, delta});
}
void InputSystem::TouchBegin(int fingerId, Vector2 position) {
  if (queue_.size() < kMaxQueuedEvents) {
    queue_.push_back({Event::Type::TouchBegin, fingerId, position});
  }
}
void InputSystem::TouchMove(int fingerId, Vector2 position) {
  if (queue_.size() < kMaxQueuedEvents) {
    queue_.push_back({Event::Type::TouchMove, fingerId, position});
  }
}
void InputSystem::TouchEnd(int fingerId, Vector2 position) {
  if (queue_.size() < kMaxQueuedEvents) {
    queue_.push_back({Event::Type::TouchEnd, fingerId, position});
  }
}
void InputSystem::TouchCancel(int fingerId) {
  if (queue_.size() < kMaxQueuedEvents) queue_.push_back({Event::Type::TouchCancel, fingerId, {}});
}
// Queued like other input, so presses injected earlier still get their frame before being
// released.
void InputSystem::ReleaseAll() {
  if (queue_.size() < kMaxQueuedEvents) queue_.push_back({Event::Type::ReleaseAll, 0, {}});
}

Touch InputSystem::GetTouch(int index) const {
  // The negative test must come before the cast to size_t, which would wrap it to a huge index.
  if (index < 0 || index >= touchCount()) {
    Debug::LogError("Input: touch index " + std::to_string(index) + " out of range (" +
                    std::to_string(touchCount()) + " touches)");
    return {};
  }
  return touches_.at(static_cast<std::size_t>(index));
}

int InputSystem::AxisIndex(std::string_view name) const {
  const int index = axes_.Find(name);
  // Axis queries tend to run every frame, so a missing name is remembered and logged once. The
  // list is searched only when the lookup fails.
  if (index < 0 &&
      std::find(reportedAxes_.begin(), reportedAxes_.end(), name) == reportedAxes_.end()) {
    reportedAxes_.emplace_back(name);
    Debug::LogError("Input axis \"" + std::string(name) + "\" is not set up");
  }
  return index;
}

float InputSystem::GetAxis(std::string_view name) const {
  const int index = AxisIndex(name);
  return index < 0 ? 0.0f : axes_.value(index);
}

float InputSystem::GetAxisRaw(std::string_view name) const {
  const int index = AxisIndex(name);
  return index < 0 ? 0.0f : axes_.raw(index);
}

bool InputSystem::AnyPositive(const KeyBits& bits, std::string_view name) const {
  const int index = AxisIndex(name);
  if (index < 0) return false;
  // Only positive keys count as the button; an axis's negative keys move it but do not press it.
  const auto& keys = axes_.definition(index).positive;
  return std::any_of(keys.begin(), keys.end(), [&bits](KeyCode k) { return Test(bits, k); });
}

bool InputSystem::GetButton(std::string_view name) const {
  return AnyPositive(held_, name);
}
bool InputSystem::GetButtonDown(std::string_view name) const {
  return AnyPositive(down_, name);
}
bool InputSystem::GetButtonUp(std::string_view name) const {
  // Up only once the last of the button's keys is released.
  return AnyPositive(up_, name) && !AnyPositive(held_, name);
}

// The queue and held_ are untouched, so waiting events still apply next frame and a key that is
// still down needs no new press to drive its axis.
void InputSystem::ResetAxes() {
  axes_.Reset();
  down_.reset();
  up_.reset();
  mouseDelta_ = Vector2::zero();
  scroll_ = Vector2::zero();
}

}  // namespace engine
