#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "vehicles/VehicleLayout.h"
#include "vehicles/VehiclePrefabs.h"

namespace game {

namespace {

using engine::Color;
using engine::WheeledVehicleDef;

constexpr std::array<VehicleClass, kGarageVehicleCount> kGarageClasses = {
    VehicleClass::Car,          VehicleClass::MuscleCar,    VehicleClass::MonsterTruck,
    VehicleClass::Car,          VehicleClass::Truck,        VehicleClass::MuscleCar,
    VehicleClass::OffRoader,    VehicleClass::Car,          VehicleClass::Car,
    VehicleClass::MuscleCar,    VehicleClass::Car,          VehicleClass::MonsterTruck,
    VehicleClass::Truck,        VehicleClass::MuscleCar,    VehicleClass::Car,
    VehicleClass::MonsterTruck, VehicleClass::OffRoader,    VehicleClass::Truck,
    VehicleClass::MuscleCar,    VehicleClass::MonsterTruck, VehicleClass::Car,
    VehicleClass::OffRoader,    VehicleClass::OffRoader,    VehicleClass::MonsterTruck,
    VehicleClass::MuscleCar,    VehicleClass::Car,          VehicleClass::OffRoader,
    VehicleClass::Truck,        VehicleClass::Car};

// Bright paints that read against sky, track and the world below.
constexpr std::array<Color, 12> kPalette = {
    Color{0.95f, 0.26f, 0.21f, 1.0f}, Color{0.13f, 0.59f, 0.95f, 1.0f},
    Color{1.00f, 0.76f, 0.03f, 1.0f}, Color{0.30f, 0.69f, 0.31f, 1.0f},
    Color{0.61f, 0.15f, 0.69f, 1.0f}, Color{1.00f, 0.50f, 0.10f, 1.0f},
    Color{0.00f, 0.74f, 0.83f, 1.0f}, Color{0.91f, 0.12f, 0.39f, 1.0f},
    Color{0.96f, 0.96f, 0.96f, 1.0f}, Color{0.20f, 0.22f, 0.26f, 1.0f},
    Color{0.55f, 0.76f, 0.29f, 1.0f}, Color{0.25f, 0.32f, 0.71f, 1.0f}};

std::string ObjectName(VehicleClass c, int number) {
  switch (c) {
    case VehicleClass::Truck:
      return "Truck" + std::to_string(number);
    case VehicleClass::MonsterTruck:
      return "Monster Truck" + std::to_string(number);
    case VehicleClass::KidsCar:
      return "KidsCar" + std::to_string(number);
    default:
      return "PlayerCar" + std::to_string(number);
  }
}

std::filesystem::path TuningFile() {
  if (const char* assets = std::getenv("SKYRAMP_ASSETS")) {
    return std::filesystem::path(assets) / "vehicles.json";
  }
  return std::filesystem::path(SKYRAMP_ASSET_DIR) / "vehicles.json";
}

/// Handling values a tuning entry may set; geometry stays with the body layout.
void ApplyTuning(const nlohmann::json& tuning, WheeledVehicleDef& def) {
  const auto read = [&tuning](const char* key, float& field) {
    if (const auto it = tuning.find(key); it != tuning.end() && it->is_number()) {
      field = it->get<float>();
    }
  };
  read("mass", def.mass);
  read("engineForce", def.engineForce);
  read("topSpeed", def.topSpeed);
  read("reverseSpeed", def.reverseSpeed);
  read("brakeForce", def.brakeForce);
  read("handbrakeForce", def.handbrakeForce);
  read("grip", def.grip);
  read("handbrakeGrip", def.handbrakeGrip);
  read("rollingResistance", def.rollingResistance);
  read("engineBraking", def.engineBraking);
  read("maxSteerAngle", def.maxSteerAngle);
  read("highSpeedSteerAngle", def.highSpeedSteerAngle);
  read("steerRate", def.steerRate);
  read("suspensionStiffness", def.suspensionStiffness);
  read("suspensionDamping", def.suspensionDamping);
  read("suspensionRebound", def.suspensionRebound);
  read("antiRoll", def.antiRoll);
  read("rollInfluence", def.rollInfluence);
  read("yawStability", def.yawStability);
  if (const auto it = tuning.find("drive"); it != tuning.end() && it->is_string()) {
    const std::string drive = it->get<std::string>();
    if (drive == "front") def.drive = WheeledVehicleDef::Drive::Front;
    if (drive == "rear") def.drive = WheeledVehicleDef::Drive::Rear;
    if (drive == "all") def.drive = WheeledVehicleDef::Drive::All;
  }
}

Color ReadColor(const nlohmann::json& entry, const Color& fallback) {
  const auto it = entry.find("color");
  if (it == entry.end() || !it->is_array() || it->size() != 3) return fallback;
  for (const auto& v : *it) {
    if (!v.is_number()) return fallback;
  }
  return Color{(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), 1.0f};
}

struct Catalog {
  std::array<VehicleSpec, kGarageVehicleCount> garage;
  std::array<VehicleSpec, kKidsVehicleCount> kids;

  Catalog() { Load(); }

  void Defaults() {
    for (int i = 0; i < kGarageVehicleCount; ++i) {
      VehicleSpec& spec = garage[static_cast<std::size_t>(i)];
      spec.vehicleClass = kGarageClasses[static_cast<std::size_t>(i)];
      spec.bodyColor = kPalette[static_cast<std::size_t>(i) % kPalette.size()];
      spec.objectName = ObjectName(spec.vehicleClass, i + 1);
      spec.recordName = "vehicle" + std::to_string(i + 1) + "Data";
      spec.displayName = "VEHICLE " + std::to_string(i + 1);
      spec.def = ClassGeometry(spec.vehicleClass);
    }
    for (int i = 0; i < kKidsVehicleCount; ++i) {
      VehicleSpec& spec = kids[static_cast<std::size_t>(i)];
      spec.vehicleClass = VehicleClass::KidsCar;
      spec.bodyColor = kPalette[static_cast<std::size_t>(i * 2 + 1) % kPalette.size()];
      spec.objectName = ObjectName(VehicleClass::KidsCar, i + 1);
      spec.displayName = "TOY CAR " + std::to_string(i + 1);
      spec.def = ClassGeometry(VehicleClass::KidsCar);
    }
  }

  void Load() {
    Defaults();
    const std::filesystem::path file = TuningFile();
    std::ifstream in(file);
    if (!in) {
      engine::Debug::LogWarning("Vehicle tuning " + file.string() +
                                " cannot be read: using the built-in handling");
      return;
    }
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (!root.is_object()) {
      engine::Debug::LogError("Vehicle tuning " + file.string() +
                              " is not a JSON object: using the built-in handling");
      return;
    }
    // Class handling first, then each vehicle's own overrides and colour.
    const nlohmann::json* classes = root.contains("classes") ? &root["classes"] : nullptr;
    const auto apply = [&](VehicleSpec& spec, const nlohmann::json* entry) {
      if (classes && classes->is_object()) {
        if (const auto it = classes->find(VehicleClassKey(spec.vehicleClass));
            it != classes->end()) {
          if (it->is_object()) ApplyTuning(*it, spec.def);
        }
      }
      if (!entry || !entry->is_object()) return;
      spec.bodyColor = ReadColor(*entry, spec.bodyColor);
      if (const auto it = entry->find("name"); it != entry->end() && it->is_string()) {
        spec.displayName = it->get<std::string>();
      }
      if (const auto it = entry->find("tuning"); it != entry->end() && it->is_object()) {
        ApplyTuning(*it, spec.def);
      }
    };
    const auto list = [&root](const char* key, std::size_t i) -> const nlohmann::json* {
      const auto it = root.find(key);
      if (it == root.end() || !it->is_array() || i >= it->size()) return nullptr;
      return &(*it)[i];
    };
    for (std::size_t i = 0; i < garage.size(); ++i) apply(garage[i], list("garage", i));
    for (std::size_t i = 0; i < kids.size(); ++i) apply(kids[i], list("kids", i));
  }
};

Catalog& TheCatalog() {
  static Catalog catalog;
  return catalog;
}

template <std::size_t N>
const VehicleSpec& Pick(const std::array<VehicleSpec, N>& specs, int index, const char* what) {
  if (index < 0 || index >= static_cast<int>(N)) {
    engine::Debug::LogWarning(std::string(what) + " index " + std::to_string(index) +
                              " is out of range: using vehicle 0");
    return specs[0];
  }
  return specs[static_cast<std::size_t>(index)];
}

}  // namespace

const char* VehicleClassKey(VehicleClass c) {
  switch (c) {
    case VehicleClass::Car:
      return "car";
    case VehicleClass::MuscleCar:
      return "muscle";
    case VehicleClass::OffRoader:
      return "offroad";
    case VehicleClass::Truck:
      return "truck";
    case VehicleClass::MonsterTruck:
      return "monster";
    case VehicleClass::KidsCar:
      return "kids";
  }
  return "car";
}

const VehicleSpec& GarageVehicleSpec(int index) {
  return Pick(TheCatalog().garage, index, "Garage vehicle");
}

const VehicleSpec& KidsVehicleSpec(int index) {
  return Pick(TheCatalog().kids, index, "Kids vehicle");
}

void ReloadVehicleSpecs() {
  TheCatalog().Load();
}

}  // namespace game
