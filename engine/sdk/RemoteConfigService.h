#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Subsystem.h"
#include "engine/net/HttpClient.h"
#include "engine/sdk/RemoteConfigTypes.h"
#include "engine/sdk/SdkScheduler.h"

namespace engine {

/// Stand-in for the remote-configuration service. Settings ("sdk.remoteConfig"):
///   dependency       "available" (default) or a failure kind: "disabled", "invalid",
///                    "missing", "permission", "updateRequired", "updating", "other"
///   values           object of keys a fetch delivers, or
///   address          http(s) URL answering with such an object (wins over values)
///   throttleSeconds  a fetch this soon after the last successful one is throttled (default 0)
///   latency          real seconds a fetch from `values` takes (default 0: the next frame)
/// With neither values nor an address a fetch succeeds with nothing, so the defaults stay.
/// Continuations run on the main thread on a later frame, never while paused.
class RemoteConfigService final : public Subsystem {
 public:
  using DependencyCallback = std::function<void(DependencyStatus)>;
  using TaskCallback = std::function<void(TaskOutcome)>;

  RemoteConfigService();
  ~RemoteConfigService() override;

  static RemoteConfigService& Current();
  /// The current world's SDK if it exists (never creates it; for teardown paths).
  static RemoteConfigService* Find();

  int order() const override { return 8; }
  void BeginFrame() override;

  void CheckAndFixDependencies(DependencyCallback done);
  /// Replaces the defaults with the object's keys (takes effect at once; `done` runs later). A
  /// value that is not an object is logged and ignored.
  void SetDefaults(const nlohmann::json& defaults, TaskCallback done = {});
  /// Fetches unless the last successful fetch is younger than `cacheAge`. Fetched values become
  /// readable after Activate.
  void Fetch(std::chrono::seconds cacheAge, TaskCallback done);
  /// Makes the fetched values the active ones at once; `done` runs on a later frame.
  void Activate(TaskCallback done = {});
  /// Stops a fetch in flight; its continuation reports it cancelled.
  void CancelFetch();

  ConfigValue GetValue(std::string_view key) const;
  bool GetBool(std::string_view key) const { return GetValue(key).BooleanValue(); }
  std::int64_t GetLong(std::string_view key) const { return GetValue(key).LongValue(); }
  double GetDouble(std::string_view key) const { return GetValue(key).DoubleValue(); }
  std::string GetString(std::string_view key) const { return GetValue(key).StringValue(); }
  /// Keys of the active values and the defaults, sorted.
  std::vector<std::string> Keys() const;

  const ConfigInfo& info() const { return info_; }
  bool fetchPending() const { return fetching_; }

 private:
  void FinishFetch(TaskOutcome outcome, std::optional<nlohmann::json> values);

  SdkScheduler scheduler_;
  DependencyStatus dependency_ = DependencyStatus::Available;
  nlohmann::json defaults_ = nlohmann::json::object();
  nlohmann::json fetched_ = nlohmann::json::object();
  nlohmann::json active_ = nlohmann::json::object();
  ConfigInfo info_;
  bool everFetched_ = false;
  bool fetching_ = false;
  TaskCallback fetchDone_;
  std::string address_;
  nlohmann::json settingsValues_;  // null when the settings give none
  float throttleSeconds_ = 0.0f;
  float latencySeconds_ = 0.0f;
  HttpRequest request_;
  int fetchTimer_ = 0;
};

}  // namespace engine
