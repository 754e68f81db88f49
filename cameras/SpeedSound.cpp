/*
 * Two looping sources start at zero volume in Awake and never stop here; LateUpdate alone makes
 * them heard by moving volume and pitch towards what the chase camera's speed calls for. Without a
 * live chase the speed counts as zero and the target volumes drop, so both loops fade out.
 */
#include "cameras/SpeedSound.h"

#include <algorithm>
#include <string>

#include "cameras/CamerFollow.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace game {

namespace {

/// How fast the volumes follow (full scale per second), so nothing clicks on or off.
constexpr float kFadePerSecond = 1.5f;

engine::AudioSource& LoopOn(engine::Transform& parent, const std::string& name,
                            std::string_view clip) {
  engine::GameObject& carrier = engine::GameObject::Create(name);
  carrier.transform().SetParent(&parent, false);
  auto& source = carrier.AddComponent<engine::AudioSource>();
  source.SetClip(engine::ClipLibrary::Get(clip));
  source.SetLoop(true);
  source.SetVolume(0.0f);
  source.Play();
  return source;
}

}  // namespace

void SpeedSound::Awake() {
  engine_ = &LoopOn(transform(), "Engine Sound", "engine hum");
  wind_ = &LoopOn(transform(), "Wind Sound", "wind");
}

void SpeedSound::LateUpdate() {
  // The chase stops at the finish or in its fixed mode: the sound settles to silence.
  const auto* chase = GetComponent<CamerFollow>();
  const bool live = chase && chase->target && chase->isActiveAndEnabled() &&
                    chase->mode == CamerFollow::Mode::SmoothFollow;
  const float kmh = live ? chase->speedKmh() : 0.0f;
  // Unscaled time keeps a fade equally long in real time when the game is slowed; the engine's
  // 0.35 takes about 0.23 s.
  const float step = kFadePerSecond * engine::Time::unscaledDeltaTime();
  if (engine_) {
    // With the defaults, 100 km/h gives 0.7 + 0.7 = 1.4, and the cap holds from about 214 km/h.
    engine_->SetPitch(std::min(idlePitch + pitchPerKmh * kmh, maxEnginePitch));
    engine_->SetVolume(
        engine::Mathf::MoveTowards(engine_->volume(), live ? engineVolume : 0.0f, step));
  }
  if (wind_) {
    // The test avoids dividing by zero when both speeds are equal. At 115 km/h t is 0.5, and
    // squaring it gives a quarter of `windVolume`, so the wind stays faint at low speed.
    const float t = windFullKmh > windFromKmh
                        ? engine::Mathf::Clamp01((kmh - windFromKmh) / (windFullKmh - windFromKmh))
                        : 0.0f;
    wind_->SetVolume(engine::Mathf::MoveTowards(wind_->volume(), windVolume * t * t, step));
    wind_->SetPitch(0.85f + 0.35f * t);
  }
}

}  // namespace game
