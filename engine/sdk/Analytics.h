#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/sdk/AnalyticsParameters.h"

namespace engine {

/// One reported event.
struct AnalyticsEvent {
  std::string name;
  AnalyticsParameters params;
  Time::UtcClock::time_point time;
};

/// Stand-in for the analytics SDK and the engine's custom-event call. Every event becomes one
/// JSON line {"name", "params" (in order), "time" (UTC ISO 8601)} appended to `analytics.jsonl`
/// in the data directory, and is shown to the live AnalyticsRecorders. Works without a world;
/// writing is synchronous (one append of a whole line) and never throws. At kMaxFileBytes the
/// file becomes `analytics.jsonl.1` (replacing the older one) and a new file is started, so the
/// two never hold much more than twice the cap.
class Analytics {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

  /// The analytics SDK's report-event call.
  static void ReportEvent(std::string_view name, const AnalyticsParameters& params);
  /// The engine's simple custom event: a name without parameters.
  static void CustomEvent(std::string_view name);

  /// Whether events are written to the file ("sdk.analytics.writeFile", default true).
  static bool FileEnabled();

  /// The JSON line written for an event, without the newline.
  static std::string FormatLine(const AnalyticsEvent& event);
  /// "2026-01-01T00:00:00.000Z"
  static std::string FormatTime(Time::UtcClock::time_point time);
  /// Appends `line` plus a newline to `path` in one write, first moving a file that would grow
  /// past `maxBytes` to "<path>.1"; false (logged) on failure.
  static bool AppendLine(const std::filesystem::path& path, std::string_view line,
                         std::uintmax_t maxBytes = kMaxFileBytes);
};

}  // namespace engine
