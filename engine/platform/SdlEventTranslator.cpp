/*
 * Feeds SDL events into the input system and turns the window's top-left coordinates into
 * bottom-left pixels. Handle offers an event to the gamepads first and translates what they leave;
 * its return value names the work the window owner has to do. Positions depend on the sizes last
 * given to SetSizes, which Handle does not update itself when it reports Resized. Focus changes
 * and finger ids are remembered between events, so that repeated reports collapse and a touch
 * keeps one id until it is lifted.
 */
#include "engine/platform/SdlEventTranslator.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_touch.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/SdlKeyMap.h"

namespace engine {

void SdlEventTranslator::SetSizes(int windowWidth, int windowHeight, int drawableWidth,
                                  int drawableHeight) {
  // At least 1, because ToScreen divides by the window size and a window can report 0.
  windowWidth_ = std::max(1, windowWidth);
  windowHeight_ = std::max(1, windowHeight);
  drawableWidth_ = std::max(1, drawableWidth);
  drawableHeight_ = std::max(1, drawableHeight);
}

Vector2 SdlEventTranslator::ToScreen(float windowX, float windowY) const {
  // Pixel centres, so a click on the top-left point lands inside the top-left pixel.
  const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
  const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
  return {(windowX + 0.5f) * sx, static_cast<float>(drawableHeight_) - (windowY + 0.5f) * sy};
}

void SdlEventTranslator::Focus(bool focused) {
  // Going to the background and losing focus can both be reported for one switch; only the first
  // reaches Application.
  if (focused == focused_) return;
  focused_ = focused;
  // Fingers held at this moment lose their ids, so their later motion and lift events are ignored
  // until a new touch down.
  fingers_.clear();
  Application::SetFocused(world_, focused);
}

// Only a touch down may create an id; for an unknown finger the others get -1. Ids count up from 1
// and are not reused: a finger lifted and put down again gets a fresh one.
int SdlEventTranslator::FingerId(std::int64_t sdlFinger, bool create) {
  const auto found = fingers_.find(sdlFinger);
  if (found != fingers_.end()) return found->second;
  if (!create) return -1;
  const int id = nextFinger_++;
  fingers_.emplace(sdlFinger, id);
  return id;
}

void SdlEventTranslator::PlayRumble() {
  pads_.PlayRumble(world_.Get<InputSystem>());
}

SdlEventTranslator::Action SdlEventTranslator::Handle(const SDL_Event& event) {
  InputSystem& input = world_.Get<InputSystem>();
  if (pads_.Handle(event, input)) return Action::None;
  switch (event.type) {
    case SDL_QUIT:
      world_.RequestQuit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      Focus(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      Focus(true);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          Focus(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          Focus(true);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          return Action::Resized;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat != 0) break;  // a held key is one press
      const auto key = KeyCodeFromSdl(event.key.keysym.sym);
      if (!key) break;
      if (event.type == SDL_KEYDOWN) {
        input.KeyDown(*key);
        // The game receives the F11 press as well as the window.
        if (*key == KeyCode::F11) return Action::ToggleFullscreen;
      } else {
        input.KeyUp(*key);
      }
      break;
    }
    case SDL_TEXTINPUT:
      input.TextInput(event.text.text);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers arrive as touches
      input.PointerMove(
          ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also reports touches as mouse events under this id; taking both would deliver one tap
      // twice.
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      const auto button = MouseButtonFromSdl(event.button.button);
      if (!button) break;
      // The pointer moves first, so the press or release lands at the event's own position even
      // when no motion event came before it.
      input.PointerMove(
          ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        input.PointerDown(*button);
      } else {
        input.PointerUp(*button);
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      // SDL negates the wheel values when the system scrolls in the flipped direction; this turns
      // them back.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      input.Scroll({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as 0 to 1 from the top-left. On a 2560x1440 drawable, (0.25,
      // 0.75) becomes (640, 360) from the bottom-left.
      const Vector2 position{event.tfinger.x * static_cast<float>(drawableWidth_),
                             (1.0f - event.tfinger.y) * static_cast<float>(drawableHeight_)};
      if (event.type == SDL_FINGERDOWN) {
        input.TouchBegin(FingerId(event.tfinger.fingerId, true), position);
      } else if (const int id = FingerId(event.tfinger.fingerId, false); id >= 0) {
        if (event.type == SDL_FINGERMOTION) {
          input.TouchMove(id, position);
        } else {
          input.TouchEnd(id, position);
          // Forgotten only after the end is delivered, so an SDL finger id that comes back starts
          // a new touch.
          fingers_.erase(event.tfinger.fingerId);
        }
      }
      break;
    }
    default:
      break;
  }
  return Action::None;
}

}  // namespace engine
