#pragma once

#include <string>
#include <string_view>

namespace game {

/// Every preferences key of the game in one place. Plain keys are constants; the built ones are
/// a literal prefix, a decimal number and, for some, a literal suffix.
namespace PrefKeys {

inline constexpr std::string_view Coins = "Coins";
inline constexpr std::string_view Mode = "Mode";
inline constexpr std::string_view LevelNo = "LevelNo";
inline constexpr std::string_view CurrentVehicle = "CurrentVehicle";
inline constexpr std::string_view GameTime = "GameTime";
inline constexpr std::string_view GameEarnings = "GameEarnings";
inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view Music = "MUSIC";
inline constexpr std::string_view QualityLevel = "QualityLevel";
inline constexpr std::string_view PrivacyPolicy = "PRIVACYPOLICEY";
inline constexpr std::string_view Tutorial = "Tutorial";
inline constexpr std::string_view CarControl = "carcontrol";
/// Set once the keyboard layout hint has shown on desktop.
inline constexpr std::string_view KeyboardHintShown = "KeyboardHintShown";
/// The display choices of the settings panel: 1 fullscreen / 0 a window; the 3D views' share of
/// the window in percent (50-100); 1 vsync on / 0 off; the frame cap (30, 60, 120; 0 none).
inline constexpr std::string_view Fullscreen = "Fullscreen";
inline constexpr std::string_view ResolutionScale = "ResolutionScale";
inline constexpr std::string_view VSync = "VSync";
inline constexpr std::string_view FrameCap = "FrameCap";
inline constexpr std::string_view WatchAdCount = "watchadcount";
inline constexpr std::string_view Video2Count = "Video2Count";
inline constexpr std::string_view Video3Count = "Video3Count";
inline constexpr std::string_view CoinsMode = "CoinsMode";
/// 1 hides the ghost of the best run (settings); absent or 0 shows it.
inline constexpr std::string_view GhostsOff = "GhostsOff";
/// Initial value of the coin cache's current vehicle; no component writes it.
inline constexpr std::string_view Vehicle = "Vehicle";

// Written and never read back.
inline constexpr std::string_view SceneNo = "Sceneno";
inline constexpr std::string_view DoubleReward = "doublereward";
inline constexpr std::string_view GameOverReward = "gameoverreward";
inline constexpr std::string_view WatchVideoAdToNewCar = "WatchVideoADToNewCar";
inline constexpr std::string_view WatchAdToContinue = "WatchADtoContiou";
inline constexpr std::string_view WatchAd = "watchad";
inline constexpr std::string_view WatchAdVehicle = "watchadvehicle";
inline constexpr std::string_view CarSelectionPanel = "carselectionpanel";
inline constexpr std::string_view AdsShow = "AdsShow";
inline constexpr std::string_view RateUsCounter = "RATEUSCONTER";
inline constexpr std::string_view RateUs = "Rate US";
/// The one string key.
inline constexpr std::string_view RewardedAdNote = "a";

/// "Mode" + m + "LevelsUnlocked": highest unlocked level index of mode m.
std::string ModeLevelsUnlocked(int mode);
/// "Vehicle" + v: 1 when garage vehicle v is unlocked.
std::string VehicleUnlocked(int vehicle);
/// "Vehicle" + f + "Rims" + j, f being the vehicle's data-file name.
std::string VehicleRims(std::string_view fileName, int rim);
/// "Vehicle" + f + "Vinyl" + j.
std::string VehicleVinyl(std::string_view fileName, int vinyl);
/// "Achievement" + i + "Available".
std::string AchievementAvailable(int achievement);
/// "Achievement" + i + "Claimed".
std::string AchievementClaimed(int achievement);
/// "Mode" + m + "Level" + l + "BestTime": the fastest finish of level l of mode m, in
/// milliseconds (absent: never finished).
std::string BestTime(int mode, int level);
/// "Mode" + m + "Level" + l + "Medal": the best medal earned there (0 none … 4 author).
std::string BestMedal(int mode, int level);
/// "LevelFile" + name + "BestTime" / "Medal": the same for a player's level file, by its name.
std::string FileBestTime(std::string_view fileName);
std::string FileBestMedal(std::string_view fileName);
/// "Mode3Level" + l + "BestPlace": the best finish in race level l, 1 for first (absent: never
/// finished).
std::string BestRacePlace(int level);

}  // namespace PrefKeys

/// Sizes of the numbered sets the keys rest on.
inline constexpr int kModeCount = 4;           ///< "Mode": 0 career, 1 free, 2 kids, 3 race
inline constexpr int kControlLayoutCount = 2;  ///< "carcontrol": 0 arrows, 1 steering wheel
inline constexpr int kGarageVehicleCount = 29;
inline constexpr int kKidsVehicleCount = 5;
inline constexpr int kCareerLevelCount = 20;
inline constexpr int kKidsLevelCount = 10;
inline constexpr int kRaceLevelCount = 10;
inline constexpr int kFreeModeLevelSlot = 20;
/// The achievements list: the original seven, then gold (or better) on every career and kids
/// level, which pays nothing (medals are for pride).
inline constexpr int kAchievementCount = 8;
inline constexpr int kAllGoldAchievement = 7;

}  // namespace game
