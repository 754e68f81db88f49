#pragma once

#include <optional>
#include <string_view>

namespace game {

/// Where banners go (entered for the build, copied to `AdMob_Korvel`).
enum class BannerPosition { Bottom, Top, TopLeft, TopRight, BottomLeft, BottomRight, Center };
/// Banner formats.
enum class BannerSize { Banner, SmartBanner, MediumRectangle, IABBanner, Leaderboard, Adaptive };

/// The enumerator named by `text` ("Top", "SmartBanner", ...); nothing for an unknown name.
std::optional<BannerPosition> ParseBannerPosition(std::string_view text);
std::optional<BannerSize> ParseBannerSize(std::string_view text);

}  // namespace game
