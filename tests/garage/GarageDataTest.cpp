#include <fstream>
#include <numeric>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "garage/GarageData.h"
#include "tests/garage/GarageFixture.h"

namespace game::test {
namespace {

class GarageDataTest : public GarageTest {};

TEST_F(GarageDataTest, TheShippedFileReadsWithoutComplaint) {
  const GarageData data = GarageData::Load(GarageData::DefaultFile());
  EXPECT_EQ(w.log().CountContaining("Garage data"), 0);
  ASSERT_EQ(data.vehicles.size(), static_cast<std::size_t>(kGarageVehicleCount));
  EXPECT_EQ(data.Vehicle(0).price, 0);
}

// Levels pay about 300 at level 0 rising to about 3000 at level 19, plus about five rings of
// 100: the second vehicle should be in reach after about four levels, the tenth after about
// twenty, without a single advertisement.
TEST_F(GarageDataTest, PricesAreFairToAPlayerWhoWatchesNoAds) {
  const GarageData data = GarageData::Load(GarageData::DefaultFile());
  // Integer arithmetic per level: level 0 pays 300 + 0 + 500 = 800, level 1 pays 942, level 2 pays
  // 1084 and level 3 pays 1226. So earnings(3) is 2826 and earnings(4) is 4052, and the second
  // vehicle's price must lie above the first and at most at the second.
  const auto earnings = [](int levels) {
    int total = 0;
    for (int i = 0; i < levels; ++i) total += 300 + (3000 - 300) * i / 19 + 500;
    return total;
  };
  EXPECT_GT(data.Vehicle(1).price, earnings(3));
  EXPECT_LE(data.Vehicle(1).price, earnings(4));
  int nine = 0;
  // Sums the nine vehicles after the free one, because reaching the tenth means having bought
  // those before it.
  for (int v = 1; v <= 9; ++v) nine += data.Vehicle(v).price;
  EXPECT_GT(nine, earnings(17));
  EXPECT_LE(nine, earnings(21));
}

TEST_F(GarageDataTest, AMalformedFileGivesTheBuiltInPricesWithOneLine) {
  const auto file = dataDir() / "garage.json";
  // The first text fails to parse; the second is valid JSON but has no vehicles. Both must end in
  // the same fallback.
  for (const char* text : {"{ not json", R"({"vehicles": [], "upgradeBasePrices": {}})"}) {
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it, and the second round overwrites the first.
    std::ofstream(file) << text;
    w.log().Clear();
    const GarageData data = GarageData::Load(file);
    EXPECT_EQ(w.log().CountContaining("Garage data"), 1) << text;
    EXPECT_EQ(data.vehicles.size(), static_cast<std::size_t>(kGarageVehicleCount));
    EXPECT_EQ(data.Vehicle(0).price, 0);
    EXPECT_GT(data.Vehicle(1).price, 0);
  }
  EXPECT_EQ(GarageData::Load(dataDir() / "missing.json").vehicles.size(),
            static_cast<std::size_t>(kGarageVehicleCount));
}

// A price out of range would give a part away or pay the player for buying it: that one value
// keeps its built-in number, with one line naming the file and the field.
TEST_F(GarageDataTest, AnOutOfRangeNumberKeepsItsBuiltInValueWithOneLine) {
  struct Case {
    const char* where;  // "top" for the garage-wide prices, "upgrade", or "vehicle"
    const char* key;
    const char* value;
    const char* problem;
  };
  const Case cases[] = {
      {"top", "rimPrice", "-5000", "\"rimPrice\" -5000 is outside 1–1000000 coins"},
      {"top", "ledPrice", "0", "\"ledPrice\" 0 is outside"},
      {"top", "vinylPrice", "4294967796", "\"vinylPrice\" 4.29497e+09 is outside"},
      {"top", "stancePrice", "12.5", "\"stancePrice\" is not a whole number"},
      {"upgrade", "turbo", "-140", "upgrade \"turbo\" -140 is outside"},
      {"vehicle", "price", "1e39", "vehicle 3 \"price\" is not a whole number"},
      {"vehicle", "price", "-1", "vehicle 3 \"price\" -1 is outside"},
  };
  const GarageData shipped = GarageData::Load(GarageData::DefaultFile());
  const GarageData builtIn = GarageData::Load(dataDir() / "absent.json");
  std::ifstream in(GarageData::DefaultFile());
  const nlohmann::json original = nlohmann::json::parse(in);
  const auto file = dataDir() / "garage.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value);
    nlohmann::json j = original;
    const nlohmann::json value = nlohmann::json::parse(c.value);
    const std::string where = c.where;
    if (where == "top") j[c.key] = value;
    if (where == "upgrade") j["upgradeBasePrices"][c.key] = value;
    if (where == "vehicle") j["vehicles"][3][c.key] = value;
    std::ofstream(file) << j.dump();
    w.log().Clear();
    const GarageData data = GarageData::Load(file);
    ASSERT_EQ(w.log().lines().size(), 1u);
    EXPECT_NE(w.log().lines()[0].text.find("Garage data " + file.string() + ": " + c.problem),
              std::string::npos)
        << w.log().lines()[0].text;
    // The field keeps the built-in value; the rest of the file still applies.
    const std::string key = c.key;
    if (key == "rimPrice") {
      EXPECT_EQ(data.rimPrice, builtIn.rimPrice);
    } else if (key == "turbo") {
      EXPECT_EQ(data.upgradeBasePrices[1], builtIn.upgradeBasePrices[1]);
    } else if (key == "price") {
      EXPECT_EQ(data.Vehicle(3).price, builtIn.Vehicle(3).price);
    }
    EXPECT_EQ(data.Vehicle(4).price, shipped.Vehicle(4).price);
  }
}

TEST_F(GarageDataTest, AnIndexOutOfRangeReadsVehicleZero) {
  const GarageData data = GarageData::Load(GarageData::DefaultFile());
  // Valid indices run from 0 to 28, so -1 and 29 are the nearest misses on either side; price 0
  // identifies vehicle 0.
  EXPECT_EQ(data.Vehicle(-1).price, 0);
  EXPECT_EQ(data.Vehicle(29).price, 0);
}

}  // namespace
}  // namespace game::test
