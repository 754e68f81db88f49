#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Subsystem.h"
#include "engine/net/HttpClient.h"
#include "engine/sdk/SdkEvent.h"
#include "engine/sdk/SdkScheduler.h"

namespace engine {

/// The engine's remote settings: typed reads by key with the caller's default. Values come from
/// the settings ("sdk.remoteSettings.values"), replaced key by key by the object an http(s)
/// address answers with ("sdk.remoteSettings.address"), fetched once without blocking when the
/// service starts. A value of the wrong type reads as the default.
class RemoteSettings final : public Subsystem {
 public:
  RemoteSettings();
  ~RemoteSettings() override;

  static RemoteSettings& Current();

  int order() const override { return 8; }
  void BeginFrame() override;

  // Reads of the current world's service; without a world every read gives its default.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static bool HasKey(std::string_view key);

  /// Fetches the address again (no effect without one or while a fetch runs).
  void ForceUpdate();
  /// Raised on a later frame after a fetch changed the values.
  SdkEvent<> Updated;
  bool fetchPending() const { return request_.IsPending(); }
  const nlohmann::json& values() const { return values_; }
  /// The raw value under `key`, or nullptr.
  const nlohmann::json* FindValue(std::string_view key) const;

 private:
  SdkScheduler scheduler_;
  nlohmann::json values_ = nlohmann::json::object();
  std::string address_;
  HttpRequest request_;
};

}  // namespace engine
