/*
 * Holds the specs of all garage and kids' vehicles: class, paint, names and handling. Built-in
 * values are laid down first, then the tuning file is read over them, class handling before each
 * vehicle's own entry, so the more specific value wins. Values are checked one by one, and a bad
 * one costs only itself, while a file that can't be read leaves the built-in set complete. The
 * catalog is created on first use and lives in fixed arrays that a reload rewrites in place, so
 * references handed out earlier stay valid but show the new values.
 */
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/storage/AssetDirectory.h"
#include "engine/storage/DataFile.h"
#include "engine/storage/NumberRange.h"
#include "vehicles/VehicleLayout.h"
#include "vehicles/VehiclePrefabs.h"

namespace game {

namespace {

using engine::Color;
using engine::WheeledVehicleDef;

// The position is the garage index, and record names such as "vehicle3Data" are derived from it.
// Inserting or reordering entries therefore gives an existing record name another class. The list
// must also be as long as the count: missing entries would compile and silently become the enum's
// zero value.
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

// Classes without a case share the "PlayerCar" prefix, and the number keeps their names apart.
// Garage index 2 is a monster truck, so it becomes "Monster Truck3".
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
  return engine::AssetPath("vehicles.json");
}

// A vehicles.json larger or deeper than this is not a tuning file.
constexpr std::uintmax_t kMaxTuningBytes = 1u << 20;
constexpr int kMaxTuningDepth = 16;

/// A handling value a tuning entry may set (geometry stays with the body layout), and the range
/// in which a car still drives: outside it the field keeps its built-in value.
struct TuningField {
  // The range's key is also the JSON key looked up in a tuning entry.
  engine::NumberRange range;
  // A pointer to member lets one loop check and set any float of the definition, so a new tunable
  // value needs only a new row in the table.
  float WheeledVehicleDef::*field;
};

// Each row gives key, lower limit, upper limit and, where there is one, the unit. A "topSpeed" of
// 600 lies above 500, so it is logged and skipped while the rest of its entry still applies.
constexpr TuningField kTuningFields[] = {
    {{"mass", 100, 50000, "kg"}, &WheeledVehicleDef::mass},
    {{"engineForce", 100, 500000, "N"}, &WheeledVehicleDef::engineForce},
    {{"topSpeed", 10, 500, "km/h"}, &WheeledVehicleDef::topSpeed},
    {{"reverseSpeed", 1, 200, "km/h"}, &WheeledVehicleDef::reverseSpeed},
    {{"brakeForce", 100, 1000000, "N"}, &WheeledVehicleDef::brakeForce},
    {{"handbrakeForce", 0, 1000000, "N"}, &WheeledVehicleDef::handbrakeForce},
    {{"grip", 0.1, 5}, &WheeledVehicleDef::grip},
    {{"handbrakeGrip", 0, 1.5}, &WheeledVehicleDef::handbrakeGrip},
    {{"rollingResistance", 0, 0.5}, &WheeledVehicleDef::rollingResistance},
    {{"engineBraking", 0, 100000, "N"}, &WheeledVehicleDef::engineBraking},
    {{"maxSteerAngle", 1, 60, "degrees"}, &WheeledVehicleDef::maxSteerAngle},
    {{"highSpeedSteerAngle", 0, 60, "degrees"}, &WheeledVehicleDef::highSpeedSteerAngle},
    {{"steerRate", 1, 2000, "degrees/s"}, &WheeledVehicleDef::steerRate},
    {{"suspensionStiffness", 1, 500, "N/m/kg"}, &WheeledVehicleDef::suspensionStiffness},
    {{"suspensionDamping", 0, 100}, &WheeledVehicleDef::suspensionDamping},
    {{"suspensionRebound", 0, 100}, &WheeledVehicleDef::suspensionRebound},
    {{"antiRoll", 0, 1000000, "N/m"}, &WheeledVehicleDef::antiRoll},
    {{"rollInfluence", 0, 1}, &WheeledVehicleDef::rollInfluence},
    {{"yawStability", 0, 50, "1/s"}, &WheeledVehicleDef::yawStability},
};

constexpr engine::NumberRange kColorComponent{"color", 0, 1};

/// Says which value of the tuning file is ignored, so the built-in one stays.
void LogIgnored(const std::filesystem::path& file, const std::string& where,
                const std::string& problem) {
  engine::Debug::LogWarning("Vehicle tuning " + file.string() + ": " + where + " " + problem +
                            "; using the built-in value");
}

/// The usable values of one tuning entry, checked once (with one line per ignored value) and
/// applied to every vehicle the entry covers.
struct Tuning {
  // Only values that passed their check are kept here, each with the field it belongs to.
  std::vector<std::pair<float WheeledVehicleDef::*, float>> values;
  std::optional<WheeledVehicleDef::Drive> drive;

  // Fields without a stored value are left alone, which is what lets a vehicle's tuning be laid
  // over its class tuning.
  void ApplyTo(WheeledVehicleDef& def) const {
    for (const auto& [field, value] : values) def.*field = value;
    if (drive) def.drive = *drive;
  }
};

// Walks the table rather than the JSON, so keys the table doesn't know have no effect, and absent
// keys leave the field as it was.
Tuning ReadTuning(const nlohmann::json& entry, const std::filesystem::path& file,
                  const std::string& where) {
  Tuning tuning;
  for (const TuningField& field : kTuningFields) {
    const auto it = entry.find(field.range.key);
    if (it == entry.end()) continue;
    const engine::CheckedNumber checked = engine::CheckNumber(*it, field.range);
    if (checked.value) {
      tuning.values.emplace_back(field.field, static_cast<float>(*checked.value));
    } else {
      LogIgnored(file, where, checked.problem);
    }
  }
  if (const auto it = entry.find("drive"); it != entry.end() && it->is_string()) {
    const std::string drive = it->get<std::string>();
    // Any other string leaves the optional empty, and ApplyTo then keeps the drive the definition
    // already has.
    if (drive == "front") tuning.drive = WheeledVehicleDef::Drive::Front;
    if (drive == "rear") tuning.drive = WheeledVehicleDef::Drive::Rear;
    if (drive == "all") tuning.drive = WheeledVehicleDef::Drive::All;
  }
  return tuning;
}

// All or nothing: one bad component drops the whole colour, so [0.2, 0.5, 2] gives the fallback
// and not a mixture. Alpha is not read from the file; a colour that is accepted is opaque.
Color ReadColor(const nlohmann::json& entry, const Color& fallback,
                const std::filesystem::path& file, const std::string& where) {
  const auto it = entry.find("color");
  if (it == entry.end()) return fallback;
  if (!it->is_array() || it->size() != 3) {
    LogIgnored(file, where, "\"color\" is not three numbers");
    return fallback;
  }
  float rgb[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const engine::CheckedNumber checked = engine::CheckNumber((*it)[i], kColorComponent);
    if (!checked.value) {
      LogIgnored(file, where, checked.problem);
      return fallback;
    }
    rgb[i] = static_cast<float>(*checked.value);
  }
  return Color{rgb[0], rgb[1], rgb[2], 1.0f};
}

struct Catalog {
  std::array<VehicleSpec, kGarageVehicleCount> garage;
  std::array<VehicleSpec, kKidsVehicleCount> kids;

  Catalog() { Load(); }

  // Overwrites each definition whole, so a reload starts from the class geometry again and tuning
  // from an earlier load can't linger.
  void Defaults() {
    for (int i = 0; i < kGarageVehicleCount; ++i) {
      VehicleSpec& spec = garage[static_cast<std::size_t>(i)];
      spec.vehicleClass = kGarageClasses[static_cast<std::size_t>(i)];
      // Twelve paints are shared by index remainder, so vehicle 12 wears the colour of vehicle 0
      // again.
      spec.bodyColor = kPalette[static_cast<std::size_t>(i) % kPalette.size()];
      spec.objectName = ObjectName(spec.vehicleClass, i + 1);
      spec.recordName = "vehicle" + std::to_string(i + 1) + "Data";
      spec.displayName = "VEHICLE " + std::to_string(i + 1);
      spec.def = ClassGeometry(spec.vehicleClass);
    }
    for (int i = 0; i < kKidsVehicleCount; ++i) {
      VehicleSpec& spec = kids[static_cast<std::size_t>(i)];
      spec.vehicleClass = VehicleClass::KidsCar;
      // Steps through the odd palette entries, 1, 3, 5 and so on, so neighbouring toys differ in
      // colour.
      spec.bodyColor = kPalette[static_cast<std::size_t>(i * 2 + 1) % kPalette.size()];
      spec.objectName = ObjectName(VehicleClass::KidsCar, i + 1);
      spec.displayName = "TOY CAR " + std::to_string(i + 1);
      spec.def = ClassGeometry(VehicleClass::KidsCar);
    }
  }

  // Defaults must come first: both early returns below rely on the arrays already being complete.
  void Load() {
    Defaults();
    const std::filesystem::path file = TuningFile();
    const engine::JsonFileRead read = engine::ReadJsonFile(file, kMaxTuningBytes, kMaxTuningDepth);
    if (!read.problem.empty()) {
      engine::Debug::LogWarning("Vehicle tuning " + file.string() + " " +
                                (read.missing ? "cannot be read" : read.problem) +
                                ": using the built-in handling");
      return;
    }
    const nlohmann::json& root = read.value;
    if (!root.is_object()) {
      engine::Debug::LogError("Vehicle tuning " + file.string() +
                              " is not a JSON object: using the built-in handling");
      return;
    }
    // Class handling first, then each vehicle's own overrides and colour.
    std::map<std::string, Tuning> classTunings;
    if (const auto classes = root.find("classes"); classes != root.end() && classes->is_object()) {
      for (const auto& [key, entry] : classes->items()) {
        // Parsing each class once, ahead of the vehicles, logs a bad class value once and not
        // again for each vehicle of that class.
        if (entry.is_object()) classTunings[key] = ReadTuning(entry, file, "class " + key);
      }
    }
    // Class tuning is applied before the check for a missing entry, so vehicles the file doesn't
    // list still get it. If "truck" sets mass 5000 and one truck's own tuning sets 6000, that
    // truck ends at 6000 and the others at 5000.
    const auto apply = [&](VehicleSpec& spec, const nlohmann::json* entry,
                           const std::string& where) {
      if (const auto it = classTunings.find(VehicleClassKey(spec.vehicleClass));
          it != classTunings.end()) {
        it->second.ApplyTo(spec.def);
      }
      if (!entry || !entry->is_object()) return;
      // The fallback is the palette colour set by Defaults, so an entry without a usable colour
      // keeps it.
      spec.bodyColor = ReadColor(*entry, spec.bodyColor, file, where);
      if (const auto it = entry->find("name"); it != entry->end() && it->is_string()) {
        spec.displayName = it->get<std::string>();
      }
      if (const auto it = entry->find("tuning"); it != entry->end() && it->is_object()) {
        ReadTuning(*it, file, where).ApplyTo(spec.def);
      }
    };
    // Returns null for a missing key, a non-array or a list that is too short, so the file may
    // describe just the first few vehicles. The pointer leads into the parsed document and is
    // valid only during this load.
    const auto list = [&root](const char* key, std::size_t i) -> const nlohmann::json* {
      const auto it = root.find(key);
      if (it == root.end() || !it->is_array() || i >= it->size()) return nullptr;
      return &(*it)[i];
    };
    for (std::size_t i = 0; i < garage.size(); ++i) {
      // Log positions count from 0: "garage 0" is the vehicle displayed as "VEHICLE 1" by default.
      apply(garage[i], list("garage", i), "garage " + std::to_string(i));
    }
    for (std::size_t i = 0; i < kids.size(); ++i) {
      apply(kids[i], list("kids", i), "kids " + std::to_string(i));
    }
  }
};

// The first call builds the catalog and so reads the tuning file; later calls return the same
// object.
Catalog& TheCatalog() {
  static Catalog catalog;
  return catalog;
}

// A bad index is logged and answered with vehicle 0, so callers always get a usable spec. The size
// is cast to int to keep the comparison signed, and an index equal to N is already out of range.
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

// These strings are the keys expected under "classes" in the tuning file, so changing one
// disconnects the existing entries for that class. The last return serves values outside the
// enumerators.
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

// Rewrites the specs in place: a held reference sees the new values, while a copied definition
// keeps the old ones until it is fetched again.
void ReloadVehicleSpecs() {
  TheCatalog().Load();
}

}  // namespace game
