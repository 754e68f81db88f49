/*
 * Turns the text of a promotion list into a CrossPromoDescriptor, or into nothing plus an error
 * text. ParseCrossPromoDescriptor checks the outer structure first and gives up at the first
 * fault, while ReadVersion and ReadText replace a missing or mistyped value by 0 or an empty
 * string. A returned list can therefore hold entries with empty fields.
 */
#include "crosspromo/CrossPromoDescriptor.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace game {
namespace {

int ReadVersion(const nlohmann::json& root) {
  const auto it = root.find(KEY_VERSION);
  if (it == root.end() || !it->is_number()) return 0;
  if (it->is_number_integer()) {
    const auto value = it->get<long long>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
      return 0;
    return static_cast<int>(value);
  }
  if (it->is_number_unsigned()) return 0;  // beyond the signed range
  const double value = it->get<double>();
  // The range is tested before the cast, because converting a double that int cannot hold is
  // undefined. A version of 2.7 reads as 2, and 3e9 reads as 0.
  if (!std::isfinite(value) || value < std::numeric_limits<int>::min() ||
      value > std::numeric_limits<int>::max())
    return 0;
  return static_cast<int>(value);
}

std::string ReadText(const nlohmann::json& entry, const char* key) {
  const auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<CrossPromoDescriptor> ParseCrossPromoDescriptor(std::string_view text,
                                                              std::string& error) {
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    error = "malformed JSON";
    return std::nullopt;
  }
  if (!root.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  const std::string listKey = std::string(KEY_APPLIST) + std::string(KEY_ANDROID);
  const auto list = root.find(listKey);
  if (list == root.end() || !list->is_array()) {
    error = "no array under \"" + listKey + "\"";
    return std::nullopt;
  }

  CrossPromoDescriptor descriptor;
  descriptor.Version = ReadVersion(root);
  for (const nlohmann::json& entry : *list) {
    // The cap is tested before the entry's type, so a non-object in 51st place is not looked at,
    // while one among the first 50 rejects the whole list.
    if (descriptor.Items.size() == kMaxCrossPromoEntries) break;
    if (!entry.is_object()) {
      error = "an entry of \"" + listKey + "\" is not an object";
      return std::nullopt;
    }
    descriptor.Items.push_back(
        {ReadText(entry, "AppTitle"), ReadText(entry, "IconUrl"), ReadText(entry, "Id")});
  }
  descriptor.AppsCount = static_cast<int>(descriptor.Items.size());
  return descriptor;
}

}  // namespace game
