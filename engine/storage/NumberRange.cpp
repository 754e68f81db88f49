/*
 * Checks numbers from data files against a table of named ranges and words the complaint when one
 * does not fit. A caller looks up the entry with FindRange and passes it to CheckNumber, which
 * tests the JSON type first and the bounds after.
 */
#include "engine/storage/NumberRange.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Bounds and values as a person wrote them: 1000000, 0.5, 1e+39.
std::string Format(double value) {
  char text[32];
  // %g alone would print 1000000 as 1e+06; infinity and NaN fail this test and go to %g.
  if (std::abs(value) < 1e9 && value == std::floor(value)) {
    std::snprintf(text, sizeof text, "%.0f", value);
  } else {
    std::snprintf(text, sizeof text, "%g", value);
  }
  return text;
}

}  // namespace

bool NumberRange::Allows(double value) const {
  // Both bounds are inclusive.
  return std::isfinite(value) && value >= min && value <= max &&
         (!integer || value == std::floor(value));
}

std::string NumberRange::Describe(double value) const {
  std::string text = "\"" + std::string(key) + "\" " + Format(value) + " is outside " +
                     Format(min) + "–" + Format(max);
  if (!unit.empty()) text += " " + std::string(unit);
  return text;
}

// The result points into the caller's table, and the first of several equal keys wins.
const NumberRange* FindRange(std::span<const NumberRange> table, std::string_view key) {
  const auto it = std::find_if(table.begin(), table.end(),
                               [key](const NumberRange& range) { return range.key == key; });
  return it == table.end() ? nullptr : &*it;
}

CheckedNumber CheckNumber(const nlohmann::json& value, const NumberRange& range) {
  const std::string name = "\"" + std::string(range.key) + "\"";
  if (!value.is_number()) return {std::nullopt, name + " is not a number"};
  // Goes by how the number was parsed: 3.0 is stored as a float and refused here, although Allows
  // would accept it.
  if (range.integer && !value.is_number_integer()) {
    return {std::nullopt, name + " is not a whole number"};
  }
  const double number = value.get<double>();
  if (!range.Allows(number)) return {std::nullopt, range.Describe(number)};
  return {number, ""};
}

}  // namespace engine
