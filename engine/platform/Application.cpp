/*
 * Answers the game's questions about the running application from the build settings and from one
 * process-wide state that holds the link opener, the frame rate and the screen flag. Settings are
 * looked up again on each call, while the state lasts until Reset replaces it. A link first passes
 * ResolveOpenUrl, and the opener gets the resolved target, not the text the caller passed.
 * Functions that act on a world take it as a parameter, except Quit, which looks up the current
 * one.
 */
#include "engine/platform/Application.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/platform/UrlPolicy.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataDirectory.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

struct State {
  Application::UrlOpener opener;
  int targetFrameRate = -1;
  bool keepScreenOn = true;
};

// Built on first use, so a call made during static initialization still finds it constructed.
State& state() {
  static State s;
  return s;
}

// Log lines never carry raw control characters from a link.
std::string Printable(std::string_view text) {
  constexpr std::size_t kMax = 200;
  std::string out;
  for (const char c : text.substr(0, kMax)) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would count as below 0x20
    // without this cast.
    const auto u = static_cast<unsigned char>(c);
    out.push_back(u < 0x20 || u == 0x7f ? '?' : c);
  }
  if (text.size() > kMax) out += "...";
  return out;
}

}  // namespace

std::string Application::identifier() {
  return BuildSettings::GetString("application.identifier", "com.skyramp.stuntdriving");
}

PlatformKind Application::platformKind() {
  return ParsePlatformKind(BuildSettings::GetString("platform.kind", "desktop"))
      .value_or(PlatformKind::Desktop);
}

std::filesystem::path Application::persistentDataPath() {
  return DataDirectory::Current().root();
}

bool Application::OpenURL(std::string_view url) {
  const UrlDecision decision =
      ResolveOpenUrl(url, BuildSettings::GetString("platform.storeWebAddress"));
  if (!decision.allowed) {
    Debug::LogWarning("Application.OpenURL refused (" + decision.reason + "): " + Printable(url));
    return false;
  }
  if (!state().opener) {
    Debug::Log("Application.OpenURL: " + decision.target);
    // An allowed link counts as opened even without an opener.
    return true;
  }
  if (!state().opener(decision.target)) {
    Debug::LogWarning("Application.OpenURL could not open " + decision.target);
    return false;
  }
  return true;
}

void Application::SetUrlOpener(UrlOpener opener) {
  state().opener = std::move(opener);
}

void Application::Quit() {
  // Without a current world there is nothing to end, and the call does nothing.
  if (World* world = World::CurrentOrNull()) world->RequestQuit();
}

int Application::targetFrameRate() {
  return state().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
  // Any negative value is stored as -1, so -30 also means "use the setting".
  state().targetFrameRate = fps < 0 ? -1 : fps;
}

int Application::effectiveFrameCap() {
  if (state().targetFrameRate >= 0) return state().targetFrameRate;
  const int cap = BuildSettings::GetInt("display.fpsCap", 60);
  // With no rate set and display.fpsCap at -5 the result is 0, so callers never see a negative
  // cap.
  return cap < 0 ? 0 : cap;
}

bool Application::keepScreenOn() {
  return state().keepScreenOn;
}
void Application::SetKeepScreenOn(bool keep) {
  state().keepScreenOn = keep;
}

void Application::ApplySettings(World& world) {
  // The engine's services exist before the first frame, so no hook (a click that plays a
  // sound) creates one while the world walks its subsystems.
  world.Get<InputSystem>().SetPlatformKind(platformKind());
  world.Get<EventSystem>();
  world.Get<AudioSystem>();
  world.Get<Renderer>();  // also holds the quality level
  const int level = BuildSettings::GetInt("display.qualityLevel", 1);
  if (level >= 0 && level < QualitySettings::kLevelCount) {
    QualitySettings::SetQualityLevel(level);
  } else {
    Debug::LogWarning("display.qualityLevel " + std::to_string(level) +
                      " is not 0-2; keeping level " +
                      std::to_string(QualitySettings::GetQualityLevel()));
  }
}

void Application::SetFocused(World& world, bool focused) {
  // Held input goes before the pause is passed on; regaining focus presses nothing again.
  if (!focused) world.Get<InputSystem>().ReleaseAll();
  world.SetApplicationPaused(!focused);
}

void Application::Reset() {
  // This drops an installed opener too, so OpenURL goes back to logging.
  state() = State{};
}

}  // namespace engine
