#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"

namespace engine {

/// Result of the remote-configuration service's dependency check.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};
/// The enumerator's name ("Available", "UnavailableOther", ...).
std::string_view ToString(DependencyStatus status);

/// How the last fetch ended; Pending until one has finished.
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };
std::string_view ToString(LastFetchStatus status);
std::string_view ToString(FetchFailureReason reason);

/// The service's record of its fetches.
struct ConfigInfo {
  Time::UtcClock::time_point fetchTime{};  ///< of the last successful fetch (epoch if none)
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
  Time::UtcClock::time_point throttledEndTime{};  ///< when throttled: when fetching is allowed
};

/// How an asynchronous call of the service ended.
struct TaskOutcome {
  bool canceled = false;
  bool faulted = false;
  bool completed() const { return !canceled && !faulted; }
};

/// Where a read value came from.
enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

/// One value read by key. Typed reads convert where it makes sense ("true"/"1" as a bool, "60"
/// as a number); what does not convert gives the default's value, then the type's zero.
class ConfigValue {
 public:
  ConfigValue() = default;
  ConfigValue(nlohmann::json active, nlohmann::json fallback, ValueSource source)
      : active_(std::move(active)), fallback_(std::move(fallback)), source_(source) {}

  bool BooleanValue() const;
  std::int64_t LongValue() const;
  double DoubleValue() const;
  std::string StringValue() const;
  ValueSource source() const { return source_; }

  /// Conversions of one JSON value; false when it does not convert.
  static bool ToBool(const nlohmann::json& value, bool& out);
  static bool ToLong(const nlohmann::json& value, std::int64_t& out);
  static bool ToDouble(const nlohmann::json& value, double& out);
  static bool ToText(const nlohmann::json& value, std::string& out);

 private:
  nlohmann::json active_;    // null when absent
  nlohmann::json fallback_;  // the default, null when absent
  ValueSource source_ = ValueSource::StaticValue;
};

}  // namespace engine
