/*
 * Keeps a process-wide list of live recorders, which join on construction and leave on
 * destruction, and copies each delivered event into all of them.
 */
#include "engine/sdk/AnalyticsRecorder.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<AnalyticsRecorder*>& Recorders() {
  // Created on first use, so a recorder built during static initialisation finds the list ready.
  static std::vector<AnalyticsRecorder*> recorders;
  return recorders;
}
}  // namespace

AnalyticsRecorder::AnalyticsRecorder() {
  Recorders().push_back(this);
}

AnalyticsRecorder::~AnalyticsRecorder() {
  std::erase(Recorders(), this);
}

void AnalyticsRecorder::Deliver(const AnalyticsEvent& event) {
  for (AnalyticsRecorder* recorder : Recorders()) recorder->events_.push_back(event);
}

int AnalyticsRecorder::Count(std::string_view name) const {
  return static_cast<int>(std::count_if(
      events_.begin(), events_.end(), [name](const AnalyticsEvent& e) { return e.name == name; }));
}

const AnalyticsEvent* AnalyticsRecorder::Last(std::string_view name) const {
  // Searches from the newest event backwards. The returned pointer is good only until the next
  // delivery or Clear.
  for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
    if (it->name == name) return &*it;
  }
  return nullptr;
}

}  // namespace engine
