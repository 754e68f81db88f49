#pragma once

#include <array>
#include <filesystem>
#include <vector>

namespace game {

/// The garage's numbers for one vehicle (its bars come from its handling, VehicleRatings).
struct GarageVehicleData {
  int price = 0;
};

/// Prices of the garage, read from assets/garage.json.
struct GarageData {
  std::vector<GarageVehicleData> vehicles;
  /// Price step per upgrade category: engine, turbo, tires, transmission, suspension, nitro.
  std::array<int, 6> upgradeBasePrices{150, 140, 100, 120, 90, 130};
  int rimPrice = 600;
  int vinylPrice = 500;
  int ledPrice = 1500;
  int stancePrice = 400;

  /// The vehicle's numbers; an index out of range gives vehicle 0's.
  const GarageVehicleData& Vehicle(int index) const;

  /// The data the game runs with: the file, read once. A missing or malformed file gives the
  /// built-in numbers and one log line naming it.
  static const GarageData& Get();
  /// Reads `file`; on a problem the built-in numbers with one log line.
  static GarageData Load(const std::filesystem::path& file);
  /// $SKYRAMP_ASSETS/garage.json, else the source tree's assets/garage.json.
  static std::filesystem::path DefaultFile();
};

}  // namespace game
