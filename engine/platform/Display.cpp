/*
 * Holds the game's own choice of fullscreen and vsync in one process-wide state; an empty optional
 * means no choice was made, so the getter asks the build settings on each call until a setter
 * fills it.
 */
#include "engine/platform/Display.h"

#include <optional>

#include "engine/core/BuildSettings.h"

namespace engine {
namespace {

struct State {
  std::optional<bool> fullScreen;
  std::optional<bool> vSync;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

bool Display::fullScreen() {
  return state().fullScreen.value_or(BuildSettings::GetBool("display.fullscreen", false));
}
void Display::SetFullScreen(bool on) {
  state().fullScreen = on;
}

bool Display::vSync() {
  return state().vSync.value_or(BuildSettings::GetBool("display.vsync", true));
}
void Display::SetVSync(bool on) {
  state().vSync = on;
}

void Display::Reset() {
  state() = State{};
}

}  // namespace engine
