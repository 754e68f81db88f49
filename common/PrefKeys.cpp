/*
 * Builds the numbered preference keys by plain concatenation, with no padding and no range check
 * on the numbers. Saved values are found only by these exact strings, so changing a literal
 * orphans what players have already stored.
 */
#include "common/PrefKeys.h"

namespace game::PrefKeys {

// BestTime(2, 7) gives "Mode2Level7BestTime".
std::string BestTime(int mode, int level) {
  return "Mode" + std::to_string(mode) + "Level" + std::to_string(level) + "BestTime";
}

std::string BestMedal(int mode, int level) {
  return "Mode" + std::to_string(mode) + "Level" + std::to_string(level) + "Medal";
}

// The name goes in unchanged, so a renamed level file starts without its old record.
std::string FileBestTime(std::string_view fileName) {
  return "LevelFile" + std::string(fileName) + "BestTime";
}

std::string FileBestMedal(std::string_view fileName) {
  return "LevelFile" + std::string(fileName) + "Medal";
}

// The mode is fixed at 3, so level 4 gives "Mode3Level4BestPlace", beside BestTime(3, 4) under the
// same prefix.
std::string BestRacePlace(int level) {
  return "Mode3Level" + std::to_string(level) + "BestPlace";
}

std::string ModeLevelsUnlocked(int mode) {
  return "Mode" + std::to_string(mode) + "LevelsUnlocked";
}

std::string VehicleUnlocked(int vehicle) {
  return "Vehicle" + std::to_string(vehicle);
}

std::string VehicleRims(std::string_view fileName, int rim) {
  return "Vehicle" + std::string(fileName) + "Rims" + std::to_string(rim);
}

std::string VehicleVinyl(std::string_view fileName, int vinyl) {
  return "Vehicle" + std::string(fileName) + "Vinyl" + std::to_string(vinyl);
}

std::string AchievementAvailable(int achievement) {
  return "Achievement" + std::to_string(achievement) + "Available";
}

std::string AchievementClaimed(int achievement) {
  return "Achievement" + std::to_string(achievement) + "Claimed";
}

}  // namespace game::PrefKeys
