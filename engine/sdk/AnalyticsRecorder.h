#pragma once

#include <string_view>
#include <vector>

#include "engine/sdk/Analytics.h"

namespace engine {

/// Records, in order, every analytics event reported while it lives (for tests).
class AnalyticsRecorder {
 public:
  AnalyticsRecorder();
  ~AnalyticsRecorder();
  AnalyticsRecorder(const AnalyticsRecorder&) = delete;
  AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

  const std::vector<AnalyticsEvent>& events() const { return events_; }
  /// Events with this name.
  int Count(std::string_view name) const;
  /// The last event with this name, or nullptr.
  const AnalyticsEvent* Last(std::string_view name) const;
  void Clear() { events_.clear(); }

 private:
  friend class Analytics;
  static void Deliver(const AnalyticsEvent& event);

  std::vector<AnalyticsEvent> events_;
};

}  // namespace engine
