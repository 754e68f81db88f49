/*
 * Walks a chain of asynchronous steps that begins in Start: check the dependencies, hand over the
 * defaults, fetch, then activate and copy the values into the fields. Each step is started by the
 * completion of the one before, so ReadValues runs only once the service reports a successful
 * fetch. Failed dependencies end the chain before the defaults and the fetch.
 */
#include "ads/RemoteConfigHolder.h"

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/AdLogText.h"
#include "ads/AdmobAppOpen.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/RemoteConfigService.h"

namespace game {
namespace {

void Log(std::string_view text) {
  engine::Debug::Log(text);
}

std::string TimeText(engine::Time::UtcClock::time_point time) {
  return engine::Analytics::FormatTime(time);
}

}  // namespace

void RemoteConfigHolder::Awake() {
  if (instance && instance != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void RemoteConfigHolder::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void RemoteConfigHolder::Start() {
  // A duplicate may reach Start before its destruction takes effect; without this test it would
  // run a second check and fetch.
  if (instance != this) return;
  Log("Starging");
  // The check can finish after this object is gone. A handle then tests false and the callback
  // does nothing, where a captured this would dangle.
  engine::Handle<RemoteConfigHolder> self(this);
  engine::RemoteConfigService::Current().CheckAndFixDependencies(
      [self](engine::DependencyStatus status) {
        if (self) self->DependenciesChecked(status);
      });
}

void RemoteConfigHolder::DependenciesChecked(engine::DependencyStatus status) {
  dependencyStatus = status;
  if (status != engine::DependencyStatus::Available) {
    engine::Debug::LogError("Could not resolve all RemoteConfig dependencies: " +
                            std::string(engine::ToString(status)));
    // Stopping here leaves isInitialized false and the fields at their start values, since the
    // service is neither given defaults nor asked to fetch.
    return;
  }
  Log("RemoteConfig dependencies resolved");
  InitializeRemoteConfig();
}

void RemoteConfigHolder::InitializeRemoteConfig() {
  Log("RemoteConfig !");
  // These match the initial values of the fields: three times true, and 60 for the countdown.
  // Change both together, so that a value read from the defaults agrees with the one held before
  // the fetch.
  const nlohmann::json defaults = {
      {std::string(kAppOpenNewSessionKey), true},
      {std::string(kAppOpenBackgroundKey), true},
      {std::string(kPlayInterstitialKey), true},
      {std::string(kInterstitialCountdownKey), kDefaultInterstitialCountdown},
  };
  Log("RemoteConfig configured and ready22222222!");
  engine::RemoteConfigService::Current().SetDefaults(defaults);
  Log("RemoteConfig configured and ready!");
  isInitialized = true;
  FetchDataAsync();
}

void RemoteConfigHolder::FetchDataAsync() {
  Log("Fetching data...");
  engine::Handle<RemoteConfigHolder> self(this);
  engine::RemoteConfigService::Current().Fetch(std::chrono::seconds(0),
                                               [self](engine::TaskOutcome outcome) {
                                                 if (self) self->FetchComplete(outcome);
                                               });
}

void RemoteConfigHolder::FetchComplete(const engine::TaskOutcome& outcome) {
  if (outcome.canceled) {
    Log("Fetch canceled.");
  } else if (outcome.faulted) {
    Log("Fetch encountered an error.");
  } else {
    Log("Fetch completed successfully!");
  }

  // The outcome above only selects a log line. What happens next depends on the status the service
  // itself reports for its last fetch.
  engine::RemoteConfigService& service = engine::RemoteConfigService::Current();
  const engine::ConfigInfo& info = service.info();
  switch (info.lastFetchStatus) {
    case engine::LastFetchStatus::Success:
      // Activation comes before ReadValues, so that the getters there read the newly fetched set
      // and not the earlier one.
      service.Activate();
      Log("Remote data loaded and ready (last fetch time " + TimeText(info.fetchTime) + ").");
      ReadValues();
      break;
    case engine::LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled) {
        Log("Fetch throttled until " + TimeText(info.throttledEndTime));
      } else {
        Log("Fetch failed for unknown reason");
      }
      break;
    case engine::LastFetchStatus::Pending:
      Log("Latest Fetch call still pending.");
      break;
  }

  // Placed after the switch, so a failed or pending fetch reaches it too. On success ReadValues
  // has already run, so the fields hold the new values by this point; otherwise they are
  // unchanged.
  if (AdmobAppOpen::instance) AdmobAppOpen::instance->FirstRun();
}

void RemoteConfigHolder::ReadValues() {
  const engine::RemoteConfigService& service = engine::RemoteConfigService::Current();
  AppOpenNS = service.GetBool(kAppOpenNewSessionKey);
  AppOpenBG = service.GetBool(kAppOpenBackgroundKey);
  InterVal = service.GetBool(kPlayInterstitialKey);
  // The integer is widened for the field, so 60 becomes 60.0. The log below reads the service
  // again to print "60", where std::to_string on the double would give "60.000000".
  GPIntertimer = static_cast<double>(service.GetLong(kInterstitialCountdownKey));
  Log("APPOPENNS_VAL=" + std::string(BoolText(AppOpenNS)));
  Log("APPOPENBG_VAL=" + std::string(BoolText(AppOpenBG)));
  Log("Inter_VAL=" + std::string(BoolText(InterVal)));
  Log("Inter_Timer_VAL=" + std::to_string(service.GetLong(kInterstitialCountdownKey)));
}

}  // namespace game
