#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A repeating sequence of yes/no outcomes for a simulated SDK: "always", "never", or a pattern
/// of 'y' and 'n' such as "yyn" (yes, yes, no, yes, yes, no, ...). Settings may also give a bool.
class OutcomePattern {
 public:
  OutcomePattern() = default;  // always
  static OutcomePattern Always() { return OutcomePattern("y"); }
  static OutcomePattern Never() { return OutcomePattern("n"); }
  /// Nothing for text that is neither a keyword nor a non-empty y/n pattern (case ignored).
  static std::optional<OutcomePattern> Parse(std::string_view text);
  /// The setting at `path` (pattern text or bool); absent gives `fallback`, bad gives `fallback`
  /// with a log line naming the path.
  static OutcomePattern FromSettings(std::string_view path, OutcomePattern fallback);

  /// The next outcome; advances the pattern.
  bool Next();
  /// The pattern as 'y'/'n' text.
  const std::string& pattern() const { return pattern_; }

 private:
  explicit OutcomePattern(std::string pattern) : pattern_(std::move(pattern)) {}

  std::string pattern_ = "y";
  std::size_t position_ = 0;
};

}  // namespace engine
