/*
 * Gives typed access to event values and keeps parameters in insertion order with unique names.
 * Both the list constructor and later additions go through Add, which enforces the uniqueness by a
 * linear search.
 */
#include "engine/sdk/AnalyticsParameters.h"

namespace engine {

bool AnalyticsValue::asBool() const {
  const bool* v = std::get_if<bool>(&value_);
  return v && *v;
}

// No conversion takes place: a stored double 3.0 or true reads as 0 here, just as integer 3 reads
// as 0.0 from asFloat.
std::int64_t AnalyticsValue::asInt() const {
  const std::int64_t* v = std::get_if<std::int64_t>(&value_);
  return v ? *v : 0;
}

double AnalyticsValue::asFloat() const {
  const double* v = std::get_if<double>(&value_);
  return v ? *v : 0.0;
}

std::string AnalyticsValue::asString() const {
  const std::string* v = std::get_if<std::string>(&value_);
  return v ? *v : std::string();
}

AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries) {
  // A repeated name keeps its first position and takes the last value: a=1, b=2, a=3 gives a=3,
  // b=2.
  for (const Entry& entry : entries) Add(entry.first, entry.second);
}

AnalyticsParameters& AnalyticsParameters::Add(std::string_view name, AnalyticsValue value) {
  for (Entry& entry : entries_) {
    if (entry.first == name) {
      entry.second = std::move(value);
      return *this;
    }
  }
  entries_.emplace_back(std::string(name), std::move(value));
  return *this;
}

// The pointer refers into the vector, so an Add that appends a new name may invalidate it.
const AnalyticsValue* AnalyticsParameters::Find(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.first == name) return &entry.second;
  }
  return nullptr;
}

std::vector<std::string> AnalyticsParameters::names() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const Entry& entry : entries_) out.push_back(entry.first);
  return out;
}

}  // namespace engine
