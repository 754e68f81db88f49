#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"

namespace engine::sdk_detail {

/// Largest answer a remote-values address may send.
inline constexpr std::size_t kMaxRemoteJsonBytes = 256u << 10;

/// Starts a non-blocking download of a JSON object of remote values from an http(s) address and
/// makes sure the shared client is polled. The callback gets the object, or nothing after a
/// failure that `what` names in one log line (the address itself is not logged: it may carry a
/// key).
HttpRequest FetchJsonObject(std::string_view url, std::string_view what,
                            std::function<void(std::optional<nlohmann::json>)> done);

/// The settings object at `path`, or null (a value that is not an object is logged).
nlohmann::json SettingsObject(std::string_view path);

}  // namespace engine::sdk_detail
