/*
 * Turns settings text into a repeating sequence of yes/no outcomes, which callers draw one at a
 * time.
 */
#include "engine/sdk/OutcomePattern.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/BuildSettings.h"
#include "engine/core/Debug.h"

namespace engine {

std::optional<OutcomePattern> OutcomePattern::Parse(std::string_view text) {
  std::string lower;
  for (const char c : text)
    lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (lower == "always") return Always();
  if (lower == "never") return Never();
  // The text is already lowercase here, so "YyN" is accepted as "yyn"; an empty string or any
  // other letter gives no pattern.
  if (lower.empty() || lower.find_first_not_of("yn") != std::string::npos) return std::nullopt;
  return OutcomePattern(std::move(lower));
}

OutcomePattern OutcomePattern::FromSettings(std::string_view path, OutcomePattern fallback) {
  const nlohmann::json* value = BuildSettings::Find(path);
  if (!value) return fallback;
  if (value->is_boolean()) return value->get<bool>() ? Always() : Never();
  if (value->is_string()) {
    // Text that does not parse falls through to the same warning and fallback as a number or
    // object.
    if (auto parsed = Parse(value->get<std::string>())) return *parsed;
  }
  Debug::LogWarning("Settings: " + std::string(path) +
                    " must be \"always\", \"never\", a y/n pattern or a bool; using \"" +
                    fallback.pattern() + "\"");
  return fallback;
}

bool OutcomePattern::Next() {
  // Returning here also keeps the modulo below from dividing by zero.
  if (pattern_.empty()) return true;
  const bool outcome = pattern_[position_] == 'y';
  // Wraps to repeat the pattern: for "yn", position 1 becomes (1 + 1) % 2 = 0.
  position_ = (position_ + 1) % pattern_.size();
  return outcome;
}

}  // namespace engine
