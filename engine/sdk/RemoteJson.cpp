/*
 * Turns downloaded text and build settings into JSON objects, so that callers need not deal with
 * malformed text, arrays or bare values. A download reports through its callback, with nothing for
 * each kind of failure, while a settings read returns its object directly or a JSON null.
 */
#include "engine/sdk/RemoteJson.h"

#include <string>
#include <utility>

#include "engine/core/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/net/NetworkPump.h"

namespace engine::sdk_detail {

HttpRequest FetchJsonObject(std::string_view url, std::string_view what,
                            std::function<void(std::optional<nlohmann::json>)> done) {
  if (World* world = World::CurrentOrNull()) world->Get<NetworkPump>();
  HttpRequestOptions options;
  options.maxBytes = kMaxRemoteJsonBytes;
  // The text behind `what` may be gone when the answer arrives, so the callback owns a copy.
  return HttpClient::Shared().Get(
      url, HttpKind::Text,
      [label = std::string(what), done = std::move(done)](HttpResult result) {
        if (!result.ok) {
          Debug::LogWarning(label + ": download failed: " + result.error);
          done(std::nullopt);
          return;
        }
        // With exceptions off, malformed text yields a discarded value; valid JSON such as `[1]`
        // fails the object test instead.
        nlohmann::json parsed = nlohmann::json::parse(result.text, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) {
          Debug::LogWarning(label + ": the answer is not a JSON object; ignored");
          done(std::nullopt);
          return;
        }
        done(std::move(parsed));
      },
      options);
}

nlohmann::json SettingsObject(std::string_view path) {
  const nlohmann::json* value = BuildSettings::Find(path);
  if (!value || value->is_null()) return nullptr;
  if (!value->is_object()) {
    Debug::LogWarning("Settings: " + std::string(path) + " must be an object of keys; ignored");
    return nullptr;
  }
  return *value;
}

}  // namespace engine::sdk_detail
