/*
 * Counts down by frame time, asks the ads manager for an interstitial once the time has run out,
 * then reads the remote period again, so a changed value applies from the next round.
 */
#include "ads/remotevaluehandlerbytimer.h"

#include <string>

#include "ads/PardoAdsManager.h"
#include "ads/RemoteConfigHolder.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sdk/RemoteConfigService.h"

namespace game {

void remotevaluehandlerbytimer::Awake() {
  // The first instance keeps the slot; OnDestroy compares before clearing, so destroying a
  // duplicate leaves it intact.
  if (!Instance) Instance = this;
}

void remotevaluehandlerbytimer::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void remotevaluehandlerbytimer::Start() {
  timeRemaining = CountdownSeconds();
}

void remotevaluehandlerbytimer::Update() {
  if (rewardPanel && rewardPanel->activeInHierarchy()) return;
  if (timeRemaining > 0.0f) {
    // The frame that crosses zero still returns; the request comes on a later Update.
    timeRemaining -= engine::Time::deltaTime();
    return;
  }
  if (!interCalled) return;
  engine::Debug::Log("TMX447_interstitial_countdown");
  if (PardoAdsManager::instance) PardoAdsManager::instance->showInterstitialAd();
  // Restarts even without a manager, so the next attempt waits a full period.
  timeRemaining = CountdownSeconds();
}

float remotevaluehandlerbytimer::CountdownSeconds() {
  const std::int64_t remote =
      engine::RemoteConfigService::Current().GetLong(RemoteConfigHolder::kInterstitialCountdownKey);
  if (remote <= 0) {
    engine::Debug::Write(engine::LogLevel::Debug,
                         "remotevaluehandlerbytimer: countdown " + std::to_string(remote) +
                             " is not positive; using " +
                             std::to_string(RemoteConfigHolder::kDefaultInterstitialCountdown) +
                             " s");
    return static_cast<float>(RemoteConfigHolder::kDefaultInterstitialCountdown);
  }
  return static_cast<float>(remote);
}

}  // namespace game
