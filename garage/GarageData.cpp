#include "garage/GarageData.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "common/PrefKeys.h"
#include "engine/core/Debug.h"
#include "engine/storage/AssetDirectory.h"
#include "engine/storage/DataFile.h"
#include "engine/storage/NumberRange.h"

namespace game {
namespace {

/// Built in: prices rising from 3500 to about 44600.
GarageData Defaults() {
  GarageData data;
  int price = 3500;
  for (int i = 0; i < kGarageVehicleCount; ++i) {
    GarageVehicleData v;
    v.price = i == 0 ? 0 : price;
    if (i > 0) price = i < 9 ? price + 300 : price * 111 / 100;
    data.vehicles.push_back(v);
  }
  return data;
}

// A garage.json larger or deeper than this is not a price list.
constexpr std::uintmax_t kMaxGarageBytes = 1u << 20;
constexpr int kMaxGarageDepth = 16;

using engine::NumberRange;

/// A vehicle's price; outside its range the built-in one stays.
constexpr NumberRange kVehiclePrice{"price", 0, 10000000, "coins", true};

/// The garage-wide prices. A price of 0 would give the part away, a negative one would pay the
/// player for buying it.
struct PriceField {
  NumberRange range;
  int GarageData::*field;
};
constexpr PriceField kPriceFields[] = {
    {{"rimPrice", 1, 1000000, "coins", true}, &GarageData::rimPrice},
    {{"vinylPrice", 1, 1000000, "coins", true}, &GarageData::vinylPrice},
    {{"ledPrice", 1, 1000000, "coins", true}, &GarageData::ledPrice},
    {{"stancePrice", 1, 1000000, "coins", true}, &GarageData::stancePrice},
};
/// The price steps of the upgrade categories, in the order of GarageData::upgradeBasePrices.
constexpr NumberRange kUpgradeSteps[] = {
    {"engine", 1, 1000000, "coins", true},     {"turbo", 1, 1000000, "coins", true},
    {"tires", 1, 1000000, "coins", true},      {"transmission", 1, 1000000, "coins", true},
    {"suspension", 1, 1000000, "coins", true}, {"nitro", 1, 1000000, "coins", true},
};
static_assert(std::size(kUpgradeSteps) ==
              std::tuple_size_v<decltype(GarageData::upgradeBasePrices)>);

/// Reads `key` of `object` into `out` when it is within `range`; otherwise says so in one line
/// and leaves `out` (the built-in value). An absent key keeps it silently.
template <typename T>
void ReadChecked(const nlohmann::json& object, const NumberRange& range, T& out,
                 const std::filesystem::path& file, const std::string& where) {
  const auto it = object.find(range.key);
  if (it == object.end()) return;
  const engine::CheckedNumber checked = engine::CheckNumber(*it, range);
  if (checked.value) {
    out = static_cast<T>(*checked.value);
    return;
  }
  engine::Debug::LogWarning("Garage data " + file.string() + ": " + where +
                            (where.empty() ? "" : " ") + checked.problem +
                            "; using the built-in value");
}

}  // namespace

// Needs a non-empty list, which Load guarantees, because the fallback is itself an element.
const GarageVehicleData& GarageData::Vehicle(int index) const {
  if (index < 0 || index >= static_cast<int>(vehicles.size())) return vehicles.front();
  return vehicles[index];
}

std::filesystem::path GarageData::DefaultFile() {
  return engine::AssetPath("garage.json");
}

GarageData GarageData::Load(const std::filesystem::path& file) {
  GarageData data = Defaults();
  const auto fail = [&file](const std::string& problem) {
    engine::Debug::LogError("Garage data " + file.string() + ": " + problem +
                            "; using the built-in prices");
    return Defaults();
  };
  const engine::JsonFileRead read = engine::ReadJsonFile(file, kMaxGarageBytes, kMaxGarageDepth);
  if (!read.problem.empty()) return fail(read.missing ? "cannot be read" : read.problem);
  try {
    const nlohmann::json& j = read.value;
    const auto& list = j.at("vehicles");
    if (!list.is_array() || list.size() != static_cast<std::size_t>(kGarageVehicleCount)) {
      return fail("\"vehicles\" must list " + std::to_string(kGarageVehicleCount) + " vehicles");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto& v = list[i];
      const std::string where = "vehicle " + std::to_string(i);
      if (!v.is_object() || !v.contains("price")) return fail(where + " has no \"price\"");
      GarageVehicleData& out = data.vehicles[i];
      ReadChecked(v, kVehiclePrice, out.price, file, where);
    }
    data.vehicles[0].price = 0;  // vehicle 0 is always open
    const auto& base = j.at("upgradeBasePrices");
    for (std::size_t c = 0; c < std::size(kUpgradeSteps); ++c) {
      const NumberRange& step = kUpgradeSteps[c];
      if (!base.is_object() || !base.contains(step.key)) {
        return fail("\"upgradeBasePrices\" has no \"" + std::string(step.key) + "\"");
      }
      ReadChecked(base, step, data.upgradeBasePrices[c], file, "upgrade");
    }
    for (const PriceField& price : kPriceFields) {
      ReadChecked(j, price.range, data.*price.field, file, "");
    }
  } catch (const nlohmann::json::exception& e) {
    return fail(e.what());
  }
  return data;
}

const GarageData& GarageData::Get() {
  static const GarageData data = Load(DefaultFile());
  return data;
}

}  // namespace game
