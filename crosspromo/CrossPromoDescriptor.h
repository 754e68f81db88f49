#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One promoted game of a downloaded descriptor.
struct AppItem {
  std::string AppTitle;
  std::string IconUrl;
  /// The game's store application identifier.
  std::string Id;
};

/// A cross-promotion descriptor: a versioned list of promoted games.
struct CrossPromoDescriptor {
  /// Number of entries (the size of Items).
  int AppsCount = 0;
  int Version = 0;
  /// In descriptor order; the position is the entry's picture index.
  std::vector<AppItem> Items;
};

/// Keys of the descriptor JSON.
inline constexpr std::string_view KEY_APPLIST = "AppsList";
inline constexpr std::string_view KEY_ANDROID = "-Android";
/// Names the list of another platform; not read here.
inline constexpr std::string_view KEY_IOS = "-iOS";
inline constexpr std::string_view KEY_VERSION = "Version";

/// Entries read from a descriptor; a tile shows one of them, and a longer list only costs
/// downloads.
inline constexpr std::size_t kMaxCrossPromoEntries = 50;

/// Reads a descriptor: "Version" as an integer (0 when absent or not a number) and the first
/// kMaxCrossPromoEntries entries of the array under "AppsList-Android" (the rest are ignored).
/// Malformed text or a missing array gives nothing and sets `error`. Non-string entry fields read
/// as empty.
std::optional<CrossPromoDescriptor> ParseCrossPromoDescriptor(std::string_view text,
                                                              std::string& error);

}  // namespace game
