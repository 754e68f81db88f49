/*
 * Turns banner position and size names into enumerators by a linear search of small compile-time
 * tables, one per enum. Matching is exact and case-sensitive, and text that matches no entry gives
 * an empty optional, so the caller chooses the fallback.
 */
#include "ads/BannerTypes.h"

#include <array>
#include <utility>

namespace game {

std::optional<BannerPosition> ParseBannerPosition(std::string_view text) {
  // The length is written out, so a new enumerator needs a new row and a higher count; a count
  // above the number of rows would leave an empty name that matches empty text.
  static constexpr std::array<std::pair<std::string_view, BannerPosition>, 7> kNames{{
      {"Bottom", BannerPosition::Bottom},
      {"Top", BannerPosition::Top},
      {"TopLeft", BannerPosition::TopLeft},
      {"TopRight", BannerPosition::TopRight},
      {"BottomLeft", BannerPosition::BottomLeft},
      {"BottomRight", BannerPosition::BottomRight},
      {"Center", BannerPosition::Center},
  }};
  for (const auto& [name, value] : kNames) {
    if (name == text) return value;
  }
  return std::nullopt;
}

std::optional<BannerSize> ParseBannerSize(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, BannerSize>, 6> kNames{{
      {"Banner", BannerSize::Banner},
      {"SmartBanner", BannerSize::SmartBanner},
      {"MediumRectangle", BannerSize::MediumRectangle},
      {"IABBanner", BannerSize::IABBanner},
      {"Leaderboard", BannerSize::Leaderboard},
      {"Adaptive", BannerSize::Adaptive},
  }};
  for (const auto& [name, value] : kNames) {
    if (name == text) return value;
  }
  return std::nullopt;
}

}  // namespace game
