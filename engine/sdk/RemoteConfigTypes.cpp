/*
 * Names the service's status enums and converts loosely typed JSON values into bool, integer,
 * double or text. The static converters return false when a value does not fit and write their
 * output only on success. The typed reads of ConfigValue rely on this: they try the active value,
 * then the default, and then give the type's zero, so a read does not report a failed conversion.
 */
#include "engine/sdk/RemoteConfigTypes.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

std::string_view ToString(DependencyStatus status) {
  // There is no default case, so compilers that check enum switches can point out a new
  // enumerator. A value outside the enum gets the name returned at the end.
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      break;
  }
  return "UnavailableOther";
}

std::string_view ToString(LastFetchStatus status) {
  switch (status) {
    case LastFetchStatus::Success:
      return "Success";
    case LastFetchStatus::Failure:
      return "Failure";
    case LastFetchStatus::Pending:
      break;
  }
  return "Pending";
}

std::string_view ToString(FetchFailureReason reason) {
  switch (reason) {
    case FetchFailureReason::None:
      return "None";
    case FetchFailureReason::Throttled:
      return "Throttled";
    case FetchFailureReason::Error:
      break;
  }
  return "Error";
}

namespace {
// The cast to unsigned char is needed because std::tolower is undefined for negative char values
// other than EOF.
std::string Lower(std::string_view text) {
  std::string out;
  for (const char c : text)
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return out;
}
}  // namespace

bool ConfigValue::ToBool(const nlohmann::json& value, bool& out) {
  if (value.is_boolean()) {
    out = value.get<bool>();
    return true;
  }
  if (value.is_number()) {
    out = value.get<double>() != 0.0;
    return true;
  }
  if (!value.is_string()) return false;
  const std::string text = Lower(value.get<std::string>());
  for (const char* yes : {"1", "true", "t", "yes", "y", "on"}) {
    if (text == yes) {
      out = true;
      return true;
    }
  }
  for (const char* no : {"0", "false", "f", "no", "n", "off", ""}) {
    if (text == no) {
      out = false;
      return true;
    }
  }
  // Other text, such as "maybe", is not taken as false; it counts as not converting, so the
  // default gets its turn.
  return false;
}

bool ConfigValue::ToLong(const nlohmann::json& value, std::int64_t& out) {
  // The library's is_number_integer is also true for unsigned numbers, which need the range check
  // below.
  if (value.is_number_integer() && !value.is_number_unsigned()) {
    out = value.get<std::int64_t>();
    return true;
  }
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    // A larger number would turn negative in the cast, so it is refused.
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
    out = static_cast<std::int64_t>(u);
    return true;
  }
  double d = 0.0;
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    std::int64_t parsed = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    if (ec == std::errc() && ptr == end && !text.empty()) {
      out = parsed;
      return true;
    }
    if (!ToDouble(value, d)) return false;
  } else if (value.is_number_float()) {
    d = value.get<double>();
  } else {
    return false;
  }
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0) return false;
  // The cast drops the fraction towards zero, so 2.9 gives 2 and -2.9 gives -2. It is undefined
  // for values out of range, hence the check before it.
  out = static_cast<std::int64_t>(d);
  return true;
}

bool ConfigValue::ToDouble(const nlohmann::json& value, double& out) {
  if (value.is_number()) {
    out = value.get<double>();
    return true;
  }
  if (!value.is_string()) return false;
  const std::string text = value.get<std::string>();
  // strtod skips leading white space, so " 5" has to be turned away here.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
  char* end = nullptr;
  const double parsed = std::strtod(text.c_str(), &end);
  // Requires strtod to have used all of the text, which rejects "12abc", and a finite result,
  // which rejects "1e999" and "inf".
  if (end != text.c_str() + text.size() || !std::isfinite(parsed)) return false;
  out = parsed;
  return true;
}

bool ConfigValue::ToText(const nlohmann::json& value, std::string& out) {
  if (value.is_string()) {
    out = value.get<std::string>();
    return true;
  }
  if (value.is_boolean() || value.is_number()) {
    // dump gives the JSON spelling, so true reads as "true" and 60 as "60". Objects, arrays and
    // null do not convert.
    out = value.dump();
    return true;
  }
  return false;
}

bool ConfigValue::BooleanValue() const {
  bool out = false;
  if (ToBool(active_, out) || ToBool(fallback_, out)) return out;
  return false;
}

std::int64_t ConfigValue::LongValue() const {
  std::int64_t out = 0;
  // With an active value of "abc" and a default of 60 the first conversion fails and the result is
  // 60.
  if (ToLong(active_, out) || ToLong(fallback_, out)) return out;
  return 0;
}

double ConfigValue::DoubleValue() const {
  double out = 0.0;
  if (ToDouble(active_, out) || ToDouble(fallback_, out)) return out;
  return 0.0;
}

std::string ConfigValue::StringValue() const {
  std::string out;
  if (ToText(active_, out) || ToText(fallback_, out)) return out;
  return {};
}

}  // namespace engine
