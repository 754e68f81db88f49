/*
 * Runs a load, show and reload cycle for app-open ads. SDK initialisation and the end of an ad
 * raise the `thread` flag, the next Update turns it into a load, and the load callback stores the
 * ad with its arrival time. The first ad is shown by a coroutine that waits for that load; later
 * ones are shown when the application resumes. The flags `startAppopen` and `isshowingad` decide
 * whether a resume may show an ad.
 */
#include "ads/AdmobAppOpen.h"

#include <string>

#include "ads/AdLogText.h"
#include "ads/RemoteConfigHolder.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/sdk/AppOpenAdSdk.h"

namespace game {
namespace {

// Until the remote configuration exists its switches keep their defaults (true).
bool RemoteAppOpenNS() {
  return RemoteConfigHolder::instance ? RemoteConfigHolder::instance->AppOpenNS : true;
}
bool RemoteAppOpenBG() {
  return RemoteConfigHolder::instance ? RemoteConfigHolder::instance->AppOpenBG : true;
}

}  // namespace

void AdmobAppOpen::Awake() {
  // A duplicate removes its whole object and leaves the first instance registered.
  if (instance && instance != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void AdmobAppOpen::OnDestroy() {
  // The test matters for duplicates: destroying one must not clear the pointer to the surviving
  // instance.
  if (instance == this) instance = nullptr;
}

void AdmobAppOpen::Start() {
  // A duplicate marked for destruction must not initialise the SDK either, hence the second
  // instance check.
  if (instance != this || !sameinit) return;
  engine::Handle<AdmobAppOpen> self(this);
  // The callback only raises a flag, leaving the load itself to Update. The handle covers a
  // callback that arrives after the component is gone.
  engine::AppOpenAdSdk::Current().Initialize([self] {
    if (self) self->thread = true;
  });
  if (!useRemoteConfig) StartStartupSequence();
}

void AdmobAppOpen::Update() {
  if (!thread) return;
  // Cleared before loading, so several requests raised before one Update result in a single load.
  thread = false;
  LoadAd();
}

void AdmobAppOpen::LoadAd() {
  engine::Debug::Log("LOADING THE AD");
  const std::string unit = isTesting ? std::string(TEST_APPOPEN_AD_UNIT_ID) : APPOPEN_AD_UNIT_ID;
  engine::Handle<AdmobAppOpen> self(this);
  engine::AppOpenAdSdk::Current().Load(
      unit, engine::ScreenOrientation::Landscape, engine::AdRequest{},
      [self](std::shared_ptr<engine::AppOpenAd> ad, const engine::AdError* error) {
        if (!self) return;
        // A failed load changes no state: an earlier ad, its time and the flags stay as they were,
        // and `thread` is not raised.
        if (error || !ad) {
          engine::Debug::Log("Failed to load the ad. (reason: " +
                             (error ? error->GetMessage() : std::string("no ad")) + ")");
          return;
        }
        self->appOpenAd = std::move(ad);
        self->isAppOpenAdLoaded = true;
        // The lifetime counts from the arrival of the ad, not from the request.
        self->appOpenAdLoadedTime = engine::Time::UtcNow();
      });
}

// Repeated fetches are harmless because StartStartupSequence runs once. If the remote switch is
// off, no start-up ad is scheduled, so `startAppopen` must be set here; otherwise
// ShowAdIfAvailable sets it at the first show.
void AdmobAppOpen::FirstRun() {
  if (!useRemoteConfig || RemoteAppOpenNS()) {
    StartStartupSequence();
  } else {
    startAppopen = true;
  }
}

void AdmobAppOpen::StartStartupSequence() {
  // With useRemoteConfig false, Start and FirstRun would both start one; a second would show a
  // second start-up ad as soon as the next one loads.
  if (startupStarted_) return;
  startupStarted_ = true;
  StartCoroutine(StartupSequence());
}

engine::Sequence AdmobAppOpen::StartupSequence() {
  while (!isAppOpenAdLoaded) co_await engine::NextFrame{};
  ShowAdIfAvailable();
}

bool AdmobAppOpen::IsAdAvailable() const {
  // The comparison is strict: an ad aged 3 h 59 min is usable, one aged exactly 4 h is not.
  return appOpenAd && engine::Time::UtcNow() - appOpenAdLoadedTime < kAdLifetime;
}

void AdmobAppOpen::ShowAdIfAvailable() {
  engine::Debug::Log("ShowADifAvailable");
  if (!IsAdAvailable() || isAppOpenAdShown) return;
  AttachHandlers(*appOpenAd);
  startAppopen = true;
  appOpenAd->Show();
  // The switch is made after the first show and repeated harmlessly later. The reload waits for an
  // Update, so it already uses the background unit.
  APPOPEN_AD_UNIT_ID = APPOPEN_Background_AD_UNIT_ID;
}

void AdmobAppOpen::AttachHandlers(engine::AppOpenAd& ad) {
  const engine::Component& owner = *this;
  ad.OnAdFullScreenContentClosed.Add(owner, [this] {
    engine::Debug::Log("Closedappopenad");
    appOpenAd.reset();
    isAppOpenAdShown = false;
    thread = true;
  });
  // The ad is dropped and a new load requested, as after closing. `isAppOpenAdShown` needs no
  // reset because the opened handler is what sets it.
  ad.OnAdFullScreenContentFailed.Add(owner, [this](const engine::AdError& error) {
    engine::Debug::Log("Failedtopresenttheadreason: " + error.GetMessage() + ")");
    appOpenAd.reset();
    thread = true;
  });
  ad.OnAdFullScreenContentOpened.Add(owner, [this] {
    isshowingad = true;
    engine::Debug::Log("Displayedappopenad");
    isAppOpenAdShown = true;
  });
  ad.OnAdImpressionRecorded.Add(owner, [] { engine::Debug::Log("Recorded ad impression"); });
  ad.OnAdPaid.Add(owner, [](const engine::AdValue& value) {
    engine::Debug::Log("Received paid event. (currency: " + value.currencyCode +
                       ", value: " + std::to_string(value.valueMicros));
  });
}

// Shows an ad on resume unless that resume comes from an ad. For example, an opened ad sets
// `isshowingad`; the next resume only clears it, and the one after that may show an ad. Calls with
// `paused` true return before the flag is touched, so going to the background does not use it up.
void AdmobAppOpen::OnApplicationPause(bool paused) {
  engine::Debug::Log("EnterApplicationPause" + std::string(BoolText(isshowingad)));
  const bool appOpenBG = RemoteAppOpenBG();
  engine::Debug::Log("AppOpenBG: " + std::string(BoolText(appOpenBG)));
  if (!appOpenBG || !startAppopen) return;
  engine::Debug::Log("OnApplicationPause");
  if (paused) return;
  if (!isshowingad) {
    engine::Debug::Log("OnApplicationPause1");
    engine::Debug::Log("OnApplicationPause2");
    ShowAdIfAvailable();
  } else {
    engine::Debug::Log("EnterApplicationPause1");
    isshowingad = false;
  }
}

}  // namespace game
