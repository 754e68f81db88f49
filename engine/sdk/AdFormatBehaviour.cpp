/*
 * Fills an AdFormatBehaviour from the build settings below a given path. FromSettings starts from
 * a default object and passes each field's current value as the fallback for its own key, so the
 * defaults live in the type and not here. ReadSeconds returns the fallback silently when the key
 * is missing, but logs a warning when a value is present and unusable.
 */
#include "engine/sdk/AdFormatBehaviour.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/sdk/SdkSettings.h"

namespace engine {
namespace sdk_detail {
float ReadSeconds(std::string_view pathView, float fallback) {
  const std::string path(pathView);
  const nlohmann::json* value = BuildSettings::Find(path);
  if (!value) return fallback;
  if (value->is_number()) {
    const double seconds = value->get<double>();
    // Zero and 3600 are both accepted; -1, 3601 or the text "5" ends at the warning below.
    if (std::isfinite(seconds) && seconds >= 0.0 && seconds <= 3600.0) {
      return static_cast<float>(seconds);
    }
  }
  Debug::LogWarning("Settings: " + path + " must be seconds from 0 to 3600; using " +
                    std::to_string(fallback));
  return fallback;
}
}  // namespace sdk_detail

using sdk_detail::ReadSeconds;

AdFormatBehaviour AdFormatBehaviour::FromSettings(std::string_view path) {
  const std::string base(path);
  AdFormatBehaviour b;
  b.fill = OutcomePattern::FromSettings(base + ".fill", b.fill);
  b.latencySeconds = ReadSeconds(base + ".latency", b.latencySeconds);
  b.videoSeconds = ReadSeconds(base + ".videoLength", b.videoSeconds);
  b.loadFailure = OutcomePattern::FromSettings(base + ".loadFailure", b.loadFailure);
  b.showFailure = OutcomePattern::FromSettings(base + ".showFailure", b.showFailure);
  b.holdOpen = BuildSettings::GetBool(base + ".holdOpen", b.holdOpen);
  return b;
}

}  // namespace engine
