#include "garage/GarageData.h"

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "common/PrefKeys.h"
#include "engine/core/Debug.h"
#include "engine/storage/AssetDirectory.h"

namespace game {
namespace {

/// Built in: prices rising from 3500 to about 44600, bars rising with the index.
GarageData Defaults() {
  GarageData data;
  int price = 3500;
  for (int i = 0; i < kGarageVehicleCount; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(kGarageVehicleCount - 1);
    GarageVehicleData v;
    v.price = i == 0 ? 0 : price;
    if (i > 0) price = i < 9 ? price + 300 : price * 111 / 100;
    v.race = 0.3f + 0.6f * t;
    v.brake = 0.35f + 0.5f * t;
    v.handling = 0.4f + 0.5f * t;
    v.speed = 30.0f + 35.0f * t;
    v.specBrake = 25.0f + 35.0f * t;
    v.specHandling = 28.0f + 35.0f * t;
    data.vehicles.push_back(v);
  }
  return data;
}

float Fraction(const nlohmann::json& j, const char* key, float fallback) {
  const float v = j.value(key, fallback);
  return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

}  // namespace

const GarageVehicleData& GarageData::Vehicle(int index) const {
  if (index < 0 || index >= static_cast<int>(vehicles.size())) return vehicles.front();
  return vehicles[index];
}

std::filesystem::path GarageData::DefaultFile() {
  return engine::AssetPath("garage.json");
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
      out.race = Fraction(v, "race", out.race);
      out.brake = Fraction(v, "brake", out.brake);
      out.handling = Fraction(v, "handling", out.handling);
      out.speed = v.value("speed", out.speed);
      out.specBrake = v.value("specBrake", out.specBrake);
      out.specHandling = v.value("specHandling", out.specHandling);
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
