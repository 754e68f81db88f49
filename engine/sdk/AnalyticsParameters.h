#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// One parameter value of an analytics event: absent, a bool, an integer, a float or a string.
class AnalyticsValue {
 public:
  using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

  AnalyticsValue() = default;  // absent
  AnalyticsValue(bool value) : value_(value) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) AnalyticsValue(T value)
      : value_(static_cast<std::int64_t>(value)) {}
  AnalyticsValue(float value) : value_(static_cast<double>(value)) {}
  AnalyticsValue(double value) : value_(value) {}
  AnalyticsValue(std::string value) : value_(std::move(value)) {}
  AnalyticsValue(std::string_view value) : value_(std::string(value)) {}
  /// A null pointer is an absent value.
  AnalyticsValue(const char* value) {
    if (value) value_ = std::string(value);
  }
  AnalyticsValue(const std::optional<std::string>& value) {
    if (value) value_ = *value;
  }

  bool absent() const { return std::holds_alternative<std::monostate>(value_); }
  bool isBool() const { return std::holds_alternative<bool>(value_); }
  bool isInt() const { return std::holds_alternative<std::int64_t>(value_); }
  bool isFloat() const { return std::holds_alternative<double>(value_); }
  bool isString() const { return std::holds_alternative<std::string>(value_); }
  /// The value when it has that type, else the type's zero.
  bool asBool() const;
  std::int64_t asInt() const;
  double asFloat() const;
  std::string asString() const;
  const Storage& storage() const { return value_; }

  friend bool operator==(const AnalyticsValue&, const AnalyticsValue&) = default;

 private:
  Storage value_;
};

/// The parameters of one analytics event, in the order they were added. Adding a name again
/// replaces its value in place.
class AnalyticsParameters {
 public:
  using Entry = std::pair<std::string, AnalyticsValue>;

  AnalyticsParameters() = default;
  AnalyticsParameters(std::initializer_list<Entry> entries);

  AnalyticsParameters& Add(std::string_view name, AnalyticsValue value);
  const std::vector<Entry>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  /// The value under `name`, or nullptr.
  const AnalyticsValue* Find(std::string_view name) const;
  /// The parameter names in order.
  std::vector<std::string> names() const;

  friend bool operator==(const AnalyticsParameters&, const AnalyticsParameters&) = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
