/*
 * Serves typed configuration reads from one JSON object that starts as the build settings and is
 * overlaid by a fetched object. The static getters go through the current world's service to the
 * stored value and then through a type conversion, and fall back to the caller's default when a
 * step fails. A fetch merges into the same object and queues the event on the scheduler, which
 * BeginFrame ticks.
 */
#include "engine/sdk/RemoteSettings.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/BuildSettings.h"
#include "engine/core/World.h"
#include "engine/net/NetworkPump.h"
#include "engine/sdk/RemoteConfigTypes.h"
#include "engine/sdk/RemoteJson.h"

namespace engine {

RemoteSettings::RemoteSettings() {
  if (World* world = World::CurrentOrNull()) world->Get<NetworkPump>();
  nlohmann::json values = sdk_detail::SettingsObject("sdk.remoteSettings.values");
  // Otherwise the empty object from the member initializer stays, so lookups and merges can rely
  // on having an object.
  if (values.is_object()) values_ = std::move(values);
  // Must come before ForceUpdate, which returns at once while the address is empty.
  address_ = BuildSettings::GetString("sdk.remoteSettings.address", "");
  ForceUpdate();
}

RemoteSettings::~RemoteSettings() {
  // The download callback captures `this`, so it must not run once the members are gone.
  request_.Cancel();
}

RemoteSettings& RemoteSettings::Current() {
  return World::Current().Get<RemoteSettings>();
}

void RemoteSettings::BeginFrame() {
  scheduler_.TickCurrentWorld();
}

void RemoteSettings::ForceUpdate() {
  if (address_.empty() || request_.IsPending()) return;
  request_ = sdk_detail::FetchJsonObject(address_, "RemoteSettings",
                                         [this](std::optional<nlohmann::json> values) {
                                           if (!values) return;  // keep what we have
                                           bool changed = false;
                                           // Only top-level keys are merged: a nested object is
                                           // replaced whole, and keys absent from the answer stay.
                                           // With {a:1, b:2} stored, the answer {b:3} leaves {a:1,
                                           // b:3}.
                                           for (const auto& item : values->items()) {
                                             const auto it = values_.find(item.key());
                                             if (it == values_.end() || *it != item.value()) {
                                               values_[item.key()] = item.value();
                                               changed = true;
                                             }
                                           }
                                           // Posting keeps listeners out of the download callback
                                           // and raises one event however many keys changed.
                                           if (changed)
                                             scheduler_.Post([this] { Updated.Invoke(); });
                                         });
}

const nlohmann::json* RemoteSettings::FindValue(std::string_view key) const {
  const auto it = values_.find(std::string(key));
  return it != values_.end() ? &*it : nullptr;
}

namespace {
const nlohmann::json* Lookup(std::string_view key) {
  World* world = World::CurrentOrNull();
  return world ? world->Get<RemoteSettings>().FindValue(key) : nullptr;
}
}  // namespace

int RemoteSettings::GetInt(std::string_view key, int defaultValue) {
  const nlohmann::json* value = Lookup(key);
  std::int64_t out = 0;
  if (!value || !ConfigValue::ToLong(*value, out)) return defaultValue;
  // The conversion gives 64 bits; 3000000000 does not fit a 32-bit int, so it reads as the
  // default.
  if (out < std::numeric_limits<int>::min() || out > std::numeric_limits<int>::max()) {
    return defaultValue;
  }
  return static_cast<int>(out);
}

bool RemoteSettings::GetBool(std::string_view key, bool defaultValue) {
  const nlohmann::json* value = Lookup(key);
  bool out = false;
  return value && ConfigValue::ToBool(*value, out) ? out : defaultValue;
}

float RemoteSettings::GetFloat(std::string_view key, float defaultValue) {
  const nlohmann::json* value = Lookup(key);
  double out = 0.0;
  return value && ConfigValue::ToDouble(*value, out) ? static_cast<float>(out) : defaultValue;
}

std::string RemoteSettings::GetString(std::string_view key, std::string_view defaultValue) {
  const nlohmann::json* value = Lookup(key);
  std::string out;
  return value && ConfigValue::ToText(*value, out) ? out : std::string(defaultValue);
}

// Looks at presence alone: a key holding null or an unconvertible value still counts, although a
// typed read of it gives the default.
bool RemoteSettings::HasKey(std::string_view key) {
  return Lookup(key) != nullptr;
}

}  // namespace engine
