#pragma once

#include <array>
#include <filesystem>
#include <vector>

namespace game {

/// The garage's numbers for one vehicle.
struct GarageVehicleData {
  int price = 0;
  /// Rating bars (speed, handling, ...) of the vehicle selection, 0–1.
  float race = 0.5f;
  float brake = 0.5f;
  float handling = 0.5f;
  /// Base values of the upgrade readouts, in percent.
  float speed = 40.0f;
  float specBrake = 30.0f;
  float specHandling = 30.0f;
};

/// Prices and specifications of the garage, read from assets/garage.json.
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
