#include "garage/GarageData.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "common/PrefKeys.h"
#include "engine/core/Debug.h"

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

}  // namespace

const GarageVehicleData& GarageData::Vehicle(int index) const {
  if (index < 0 || index >= static_cast<int>(vehicles.size())) return vehicles.front();
  return vehicles[index];
}

std::filesystem::path GarageData::DefaultFile() {
  if (const char* assets = std::getenv("SKYRAMP_ASSETS")) {
    return std::filesystem::path(assets) / "garage.json";
  }
  return SKYRAMP_GARAGE_DATA;
}

GarageData GarageData::Load(const std::filesystem::path& file) {
  GarageData data = Defaults();
  std::ifstream in(file);
  const auto fail = [&file](const std::string& problem) {
    engine::Debug::LogError("Garage data " + file.string() + ": " + problem +
                            "; using the built-in prices");
    return Defaults();
  };
  if (!in) return fail("cannot be read");
  try {
    const nlohmann::json j = nlohmann::json::parse(in);
    const auto& list = j.at("vehicles");
    if (!list.is_array() || list.size() != static_cast<std::size_t>(kGarageVehicleCount)) {
      return fail("\"vehicles\" must list " + std::to_string(kGarageVehicleCount) + " vehicles");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto& v = list[i];
      GarageVehicleData& out = data.vehicles[i];
      out.price = v.at("price").get<int>();
      if (out.price < 0) return fail("vehicle " + std::to_string(i) + " has a negative price");
    }
    data.vehicles[0].price = 0;  // vehicle 0 is always open
    const char* categories[] = {"engine", "turbo", "tires", "transmission", "suspension", "nitro"};
    const auto& base = j.at("upgradeBasePrices");
    for (int c = 0; c < 6; ++c) {
      data.upgradeBasePrices[c] = base.at(categories[c]).get<int>();
      if (data.upgradeBasePrices[c] <= 0) {
        return fail(std::string("upgrade price of ") + categories[c] + " must be positive");
      }
    }
    data.rimPrice = j.value("rimPrice", data.rimPrice);
    data.vinylPrice = j.value("vinylPrice", data.vinylPrice);
    data.ledPrice = j.value("ledPrice", data.ledPrice);
    data.stancePrice = j.value("stancePrice", data.stancePrice);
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
