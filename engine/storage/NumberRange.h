#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// The values a number in a data file may take for its meaning. Data files keep one table of
/// these per kind of object, so every number read is checked the same way.
struct NumberRange {
  std::string_view key;
  double min;
  double max;
  std::string_view unit = "";  ///< shown after the bounds ("s", "m", "kg")
  bool integer = false;        ///< whole numbers only (counts, prices, indices)

  bool Allows(double value) const;
  /// "\"mass\" -1200 is outside 50–30000 kg"
  std::string Describe(double value) const;
};

/// The entry for `key`, or nullptr when the table has none.
const NumberRange* FindRange(std::span<const NumberRange> table, std::string_view key);

/// A checked JSON number: its value within `range`, or the one problem with it ("is not a
/// number", "is not a whole number", "... is outside ..."). Checked before any narrowing, so a
/// huge value never wraps around or turns into infinity.
struct CheckedNumber {
  std::optional<double> value;
  std::string problem;
};
CheckedNumber CheckNumber(const nlohmann::json& value, const NumberRange& range);

}  // namespace engine
