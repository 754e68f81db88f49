#include <fstream>
#include <numeric>

#include <gtest/gtest.h>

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
  const auto earnings = [](int levels) {
    int total = 0;
    for (int i = 0; i < levels; ++i) total += 300 + (3000 - 300) * i / 19 + 500;
    return total;
  };
  EXPECT_GT(data.Vehicle(1).price, earnings(3));
  EXPECT_LE(data.Vehicle(1).price, earnings(4));
  int nine = 0;
  for (int v = 1; v <= 9; ++v) nine += data.Vehicle(v).price;
  EXPECT_GT(nine, earnings(17));
  EXPECT_LE(nine, earnings(21));
}

TEST_F(GarageDataTest, AMalformedFileGivesTheBuiltInPricesWithOneLine) {
  const auto file = dataDir() / "garage.json";
  for (const char* text : {"{ not json", R"({"vehicles": [], "upgradeBasePrices": {}})"}) {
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

TEST_F(GarageDataTest, AnIndexOutOfRangeReadsVehicleZero) {
  const GarageData data = GarageData::Load(GarageData::DefaultFile());
  EXPECT_EQ(data.Vehicle(-1).price, 0);
  EXPECT_EQ(data.Vehicle(29).price, 0);
}

}  // namespace
}  // namespace game::test
