/*
 * Serves configuration values by key from three JSON objects: defaults_, fetched_ and active_.
 * Fetch fills fetched_ from an address or from the settings, Activate copies it to active_, and
 * GetValue reads active_ first and defaults_ second, so fetched values stay invisible until
 * Activate. One fetch runs at a time, and success, failure and cancellation of a started fetch all
 * end in FinishFetch. Continuations go through scheduler_ instead of being called directly, so a
 * caller's callback does not run inside the call that took it.
 */
#include "engine/sdk/RemoteConfigService.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/net/NetworkPump.h"
#include "engine/sdk/RemoteJson.h"
#include "engine/sdk/SdkSettings.h"

namespace engine {
namespace {
DependencyStatus ParseDependency(const std::string& text) {
  static const std::pair<const char*, DependencyStatus> kNames[] = {
      {"available", DependencyStatus::Available},
      {"disabled", DependencyStatus::UnavailableDisabled},
      {"invalid", DependencyStatus::UnavailableInvalid},
      {"missing", DependencyStatus::UnavailableMissing},
      {"permission", DependencyStatus::UnavailablePermission},
      {"updateRequired", DependencyStatus::UnavailableUpdateRequired},
      {"updating", DependencyStatus::UnavailableUpdating},
      {"other", DependencyStatus::UnavailableOther},
  };
  // The match is exact, including case, so "Disabled" is unknown and ends in the warning.
  for (const auto& [name, status] : kNames) {
    if (text == name) return status;
  }
  Debug::LogWarning("Settings: sdk.remoteConfig.dependency \"" + text +
                    "\" is not a known status; using \"available\"");
  return DependencyStatus::Available;
}
}  // namespace

RemoteConfigService::RemoteConfigService() {
  if (World* world = World::CurrentOrNull()) world->Get<NetworkPump>();
  dependency_ =
      ParseDependency(BuildSettings::GetString("sdk.remoteConfig.dependency", "available"));
  address_ = BuildSettings::GetString("sdk.remoteConfig.address", "");
  settingsValues_ = sdk_detail::SettingsObject("sdk.remoteConfig.values");
  throttleSeconds_ = sdk_detail::ReadSeconds("sdk.remoteConfig.throttleSeconds", 0.0f);
  latencySeconds_ = sdk_detail::ReadSeconds("sdk.remoteConfig.latency", 0.0f);
}

RemoteConfigService::~RemoteConfigService() {
  // The shared client outlives this world; its callback must never reach a dead service.
  request_.Cancel();
}

RemoteConfigService& RemoteConfigService::Current() {
  return World::Current().Get<RemoteConfigService>();
}

RemoteConfigService* RemoteConfigService::Find() {
  World* world = World::CurrentOrNull();
  return world ? world->Find<RemoteConfigService>() : nullptr;
}

void RemoteConfigService::BeginFrame() {
  // Drives the scheduler that holds both the posted continuations and the latency timer of a fetch
  // from the settings.
  scheduler_.TickCurrentWorld();
}

void RemoteConfigService::CheckAndFixDependencies(DependencyCallback done) {
  scheduler_.Post([this, done = std::move(done)] {
    if (done) done(dependency_);
  });
}

void RemoteConfigService::SetDefaults(const nlohmann::json& defaults, TaskCallback done) {
  TaskOutcome outcome;
  // A value that is refused leaves the earlier defaults in place and reports a faulted outcome to
  // the continuation.
  if (defaults.is_object()) {
    defaults_ = defaults;
  } else {
    Debug::LogWarning("RemoteConfigService: defaults must be an object of keys; ignored");
    outcome.faulted = true;
  }
  if (done) scheduler_.Post([done = std::move(done), outcome] { done(outcome); });
}

// Checks run in a fixed order: a running fetch, the dependency, the cache age, then the throttle.
// Each early exit still posts the continuation, so a caller gets an answer even when nothing is
// fetched.
void RemoteConfigService::Fetch(std::chrono::seconds cacheAge, TaskCallback done) {
  const auto post = [this](TaskCallback callback, TaskOutcome outcome) {
    if (callback) scheduler_.Post([callback = std::move(callback), outcome] { callback(outcome); });
  };
  // The refused call leaves info_ and fetchDone_ alone, since they belong to the fetch in flight.
  if (fetching_) {
    Debug::Write(LogLevel::Debug, "RemoteConfigService: a fetch is already running");
    post(std::move(done), {.faulted = true});
    return;
  }
  const auto now = Time::UtcNow();
  if (dependency_ != DependencyStatus::Available) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FetchFailureReason::Error;
    post(std::move(done), {.faulted = true});
    return;
  }
  // A cache age of zero skips this check. With 60 seconds, a call 40 seconds after the last
  // success completes without fetching, while one at exactly 60 seconds goes on.
  if (everFetched_ && cacheAge.count() > 0 && now - info_.fetchTime < cacheAge) {
    post(std::move(done), {});  // the cached values are young enough
    return;
  }
  const auto throttle = std::chrono::duration_cast<Time::UtcClock::duration>(
      std::chrono::duration<double>(throttleSeconds_));
  // Counts from the last success, so failed fetches do not extend the wait. With a throttle of 30
  // seconds and a success at 12:00:00, a call at 12:00:10 fails and records 12:00:30 as the end; a
  // call at 12:00:30 passes.
  if (everFetched_ && throttleSeconds_ > 0.0f && now < info_.fetchTime + throttle) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FetchFailureReason::Throttled;
    info_.throttledEndTime = info_.fetchTime + throttle;
    post(std::move(done), {.faulted = true});
    return;
  }

  // The flag and the continuation are stored before the work starts because FinishFetch reads and
  // clears them.
  fetching_ = true;
  fetchDone_ = std::move(done);
  if (!address_.empty()) {
    request_ = sdk_detail::FetchJsonObject(address_, "RemoteConfigService",
                                           [this](std::optional<nlohmann::json> values) {
                                             TaskOutcome outcome;
                                             // No object from the request means the fetch failed.
                                             outcome.faulted = !values.has_value();
                                             FinishFetch(outcome, std::move(values));
                                           });
    return;
  }
  fetchTimer_ = scheduler_.After(latencySeconds_, [this] {
    // Without an address the settings' values are the remote ones; with none, nothing changes.
    FinishFetch({}, settingsValues_.is_object() ? settingsValues_ : nlohmann::json::object());
  });
}

void RemoteConfigService::FinishFetch(TaskOutcome outcome, std::optional<nlohmann::json> values) {
  fetching_ = false;
  fetchTimer_ = 0;
  // The continuation is moved out and the member cleared explicitly, because a moved-from
  // std::function is not guaranteed to be empty.
  TaskCallback done = std::move(fetchDone_);
  fetchDone_ = nullptr;
  // A cancelled outcome matches neither branch, so the fetched values and info_ keep what the
  // previous fetch left.
  if (outcome.completed()) {
    // Replaces the whole object instead of merging, so a key missing from the new values is gone
    // after the next Activate.
    fetched_ = values ? std::move(*values) : nlohmann::json::object();
    everFetched_ = true;
    info_.fetchTime = Time::UtcNow();
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.lastFetchFailureReason = FetchFailureReason::None;
  } else if (outcome.faulted) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FetchFailureReason::Error;
  }
  if (done) scheduler_.Post([done = std::move(done), outcome] { done(outcome); });
}

void RemoteConfigService::CancelFetch() {
  if (!fetching_) return;
  // The source must be stopped before FinishFetch, which resets fetchTimer_ and would lose the
  // timer's id. Zero means no timer is running, as in a fetch from an address.
  request_.Cancel();
  if (fetchTimer_ != 0) scheduler_.Cancel(fetchTimer_);
  FinishFetch({.canceled = true}, std::nullopt);
}

void RemoteConfigService::Activate(TaskCallback done) {
  // A copy, so activating twice gives the same values. Before the first successful fetch this
  // activates an empty object and reads give the defaults.
  active_ = fetched_;
  if (done) scheduler_.Post([done = std::move(done)] { done({}); });
}

ConfigValue RemoteConfigService::GetValue(std::string_view key) const {
  const std::string k(key);
  const auto def = defaults_.find(k);
  // A default of JSON null is treated the same as a missing one.
  nlohmann::json fallback = def != defaults_.end() ? *def : nlohmann::json();
  // The default travels along with the active value, so a typed read can fall back to it when the
  // active value does not convert. The source stays RemoteValue even then.
  if (const auto it = active_.find(k); it != active_.end()) {
    return ConfigValue(*it, std::move(fallback), ValueSource::RemoteValue);
  }
  if (!fallback.is_null())
    return ConfigValue(std::move(fallback), nullptr, ValueSource::DefaultValue);
  return ConfigValue();
}

std::vector<std::string> RemoteConfigService::Keys() const {
  // The set both sorts and removes duplicates: active keys b and a with defaults b and c give a,
  // b, c.
  std::set<std::string> keys;
  for (const auto& item : active_.items()) keys.insert(item.key());
  for (const auto& item : defaults_.items()) keys.insert(item.key());
  return {keys.begin(), keys.end()};
}

}  // namespace engine
