/*
 * Checks the vehicle catalog and what is built from it. The first group reads names and handling,
 * rewriting the tuning file and reloading to see which values are taken and which fall back to the
 * built-in ones. The next compares display models with drivable vehicles, and the last drives
 * every garage and kids vehicle over a ramp. The catalog is shared by the whole process, so a test
 * that points it at its own file has to restore the environment and reload before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/kits/WheelCollider.h"
#include "engine/render/Material.h"
#include "levelplay/camerhight.h"
#include "levelplay/moneyadd.h"
#include "tests/vehicles/VehicleFixture.h"
#include "vehicles/VehicleLayout.h"

namespace game::test {
namespace {

// Indices count from zero and names from one, in a single series across the classes: index 2 is
// "Monster Truck3" and index 3 is "PlayerCar4". The saved record carries the same number.
TEST(VehicleCatalogTest, NamesCountFromOne) {
  struct Case {
    int index;
    const char* object;
    const char* record;
  };
  const Case cases[] = {
      {0, "PlayerCar1", "vehicle1Data"},        {2, "Monster Truck3", "vehicle3Data"},
      {3, "PlayerCar4", "vehicle4Data"},        {4, "Truck5", "vehicle5Data"},
      {11, "Monster Truck12", "vehicle12Data"}, {19, "Monster Truck20", "vehicle20Data"},
      {22, "PlayerCar23", "vehicle23Data"},     {26, "PlayerCar27", "vehicle27Data"},
      {27, "Truck28", "vehicle28Data"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(GarageVehicleSpec(c.index).objectName, c.object);
    EXPECT_EQ(GarageVehicleSpec(c.index).recordName, c.record);
  }
  EXPECT_EQ(KidsVehicleSpec(4).objectName, "KidsCar5");
  // Every car a free-mode offer names is a vehicle of that name.
  for (const char* name :
       {"PlayerCar4", "PlayerCar8", "PlayerCar9", "PlayerCar11", "PlayerCar14", "PlayerCar15",
        "PlayerCar23", "PlayerCar27", "Monster Truck12", "Monster Truck20", "Truck5", "Truck28"}) {
    // The offer must overwrite this -1 with a valid index; left as it is, the lookup would fall
    // back to vehicle 0 and the name would not match.
    int index = -1;
    int picture = -1;
    ASSERT_TRUE(camerhight::OfferForName(name, index, picture)) << name;
    EXPECT_EQ(GarageVehicleSpec(index).objectName, name);
  }
}

TEST(VehicleCatalogTest, AnIndexOutOfRangeFallsBackToVehicleZeroWithOneLine) {
  engine::test::TestWorld world;
  // Both sides are covered: one index past the last garage vehicle and, below, one under zero.
  // Neither fails; each gives vehicle 0 and a single warning.
  EXPECT_EQ(GarageVehicleSpec(29).objectName, "PlayerCar1");
  EXPECT_EQ(KidsVehicleSpec(-1).objectName, "KidsCar1");
  EXPECT_EQ(world.log().Count("Garage vehicle index 29 is out of range: using vehicle 0"), 1);
  EXPECT_EQ(world.log().Count("Kids vehicle index -1 is out of range: using vehicle 0"), 1);
}

TEST(VehicleCatalogTest, TheTuningFileSetsHandlingAndABrokenOneKeepsTheDefaults) {
  engine::test::TestWorld world;
  const std::filesystem::path dir = world.dataDirectory() / "assets";
  std::filesystem::create_directories(dir);
  const auto reload = [&dir](const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the reload reads it.
    std::ofstream(dir / "vehicles.json") << text;
    ::setenv("SKYRAMP_ASSETS", dir.c_str(), 1);
    ReloadVehicleSpecs();
  };
  // The class entry reaches every car, while the first garage entry adds to vehicle 0 alone.
  // Vehicle 3 therefore shares the top speed but not the grip.
  reload(R"({"classes": {"car": {"topSpeed": 123}},
             "garage": [{"color": [0, 1, 0], "tuning": {"grip": 2.5}}]})");
  EXPECT_FLOAT_EQ(GarageVehicleSpec(0).def.topSpeed, 123.0f);
  EXPECT_FLOAT_EQ(GarageVehicleSpec(0).def.grip, 2.5f);
  EXPECT_FLOAT_EQ(GarageVehicleSpec(0).bodyColor.g, 1.0f);
  EXPECT_FLOAT_EQ(GarageVehicleSpec(3).def.topSpeed, 123.0f);  // same class

  reload("{ not json");
  // The 123 of the previous load must not survive: a file that cannot be parsed drops back to the
  // built-in handling, not to the last good values. Byte 4 is the "o" after "n", where JSON would
  // need the "u" of null.
  EXPECT_EQ(GarageVehicleSpec(0).def.topSpeed, ClassGeometry(VehicleClass::Car).topSpeed);
  EXPECT_EQ(world.log().Count("Vehicle tuning " + (dir / "vehicles.json").string() +
                              " is not valid JSON (byte 4): using the built-in handling"),
            1);
  ::unsetenv("SKYRAMP_ASSETS");
  // The variable is cleared first, so this reload leaves later tests without the test's own
  // values.
  ReloadVehicleSpecs();
}

// Every number of the shipped tuning lies within its range: a value the reader refuses would
// quietly drive with the built-in one.
TEST(VehicleCatalogTest, TheShippedTuningReadsWithoutComplaint) {
  // The world has to exist before the reload, because the complaints are counted in its log.
  engine::test::TestWorld world;
  ReloadVehicleSpecs();
  EXPECT_EQ(world.log().CountContaining("Vehicle tuning"), 0);
}

// A value that would make every level unwinnable keeps the built-in value of that field only,
// with one line; the other fields of the entry still apply.
TEST(VehicleCatalogTest, AnOutOfRangeTuningValueKeepsTheBuiltInValueWithOneLine) {
  // `value` is raw JSON text, so a case can hold a number or a quoted string. `field` is a pointer
  // to member, which lets one loop compare whichever field the case is about.
  struct Case {
    const char* key;
    const char* value;
    float engine::WheeledVehicleDef::*field;
    const char* problem;
  };
  // 1e39 is above the largest float, about 3.4e38, so it would turn into infinity if it were
  // narrowed before the range check. The expected message still shows the number as written.
  const Case cases[] = {
      {"mass", "0", &engine::WheeledVehicleDef::mass, "\"mass\" 0 is outside 100–50000 kg"},
      {"mass", "-1200", &engine::WheeledVehicleDef::mass, "\"mass\" -1200 is outside"},
      {"mass", "1e39", &engine::WheeledVehicleDef::mass, "\"mass\" 1e+39 is outside"},
      {"engineForce", "1e39", &engine::WheeledVehicleDef::engineForce, "\"engineForce\" 1e+39"},
      {"suspensionStiffness", "0", &engine::WheeledVehicleDef::suspensionStiffness,
       "\"suspensionStiffness\" 0 is outside"},
      {"topSpeed", "\"fast\"", &engine::WheeledVehicleDef::topSpeed,
       "\"topSpeed\" is not a number"},
  };
  engine::test::TestWorld world;
  const std::filesystem::path dir = world.dataDirectory() / "assets";
  std::filesystem::create_directories(dir);
  GarageVehicleSpec(0);  // the catalog exists before the file changes
  ::setenv("SKYRAMP_ASSETS", dir.c_str(), 1);
  const engine::WheeledVehicleDef builtIn = ClassGeometry(VehicleClass::Car);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value);
    // For the first case this writes {"classes": {"car": {"grip": 2.5, "mass": 0}}}. The valid
    // grip beside the bad value shows that only the bad field is dropped.
    std::ofstream(dir / "vehicles.json")
        << R"({"classes": {"car": {"grip": 2.5, ")" << c.key << "\": " << c.value << "}}}";
    // Cleared for each case, so the count of one below belongs to this file alone.
    world.log().Clear();
    ReloadVehicleSpecs();
    EXPECT_EQ(GarageVehicleSpec(0).def.*c.field, builtIn.*c.field);
    EXPECT_FLOAT_EQ(GarageVehicleSpec(0).def.grip, 2.5f);
    ASSERT_EQ(world.log().lines().size(), 1u);
    EXPECT_NE(world.log().lines()[0].text.find(std::string("class car ") + c.problem),
              std::string::npos)
        << world.log().lines()[0].text;
  }
  // An empty object changes nothing, so the reload yields the built-in colour to compare with.
  std::ofstream(dir / "vehicles.json") << "{}";
  ReloadVehicleSpecs();
  const float builtInGreen = GarageVehicleSpec(0).bodyColor.g;
  std::ofstream(dir / "vehicles.json") << R"({"garage": [{"color": [0, 7, 0]}]})";
  world.log().Clear();
  ReloadVehicleSpecs();
  // Only the green of the colour is out of range, and it must equal the built-in one exactly.
  EXPECT_EQ(GarageVehicleSpec(0).bodyColor.g, builtInGreen);
  EXPECT_EQ(world.log().CountContaining("garage 0 \"color\" 7 is outside 0–1"), 1);
  ::unsetenv("SKYRAMP_ASSETS");
  ReloadVehicleSpecs();
}

TEST(VehicleModelTest, ModelsAndDrivableVehiclesShowTheGaragePartsAndShareThePaint) {
  engine::test::TestWorld world;
  GameObject& stand = GameObject::Create("Stand");
  for (const int index : {0, 4, 11}) {
    SCOPED_TRACE(index);
    GameObject& model = BuildVehicleModel(index, stand.transform());
    const VehicleModelParts parts = FindVehicleModelParts(model);
    ASSERT_NE(parts.body, nullptr);
    // The same material object is expected, not an equal copy: repainting it then shows on the
    // model and on the drivable vehicle checked below.
    EXPECT_EQ(parts.paint, GarageVehiclePaint(index));
    ASSERT_NE(parts.sticker, nullptr);
    // The sticker is there from the start but fully transparent.
    EXPECT_FLOAT_EQ(parts.sticker->color().a, 0.0f);
    ASSERT_NE(parts.led, nullptr);
    EXPECT_FALSE(parts.led->activeSelf());
    EXPECT_EQ(parts.wheelAnchors.size(),
              LayoutOf(GarageVehicleSpec(index).vehicleClass).wheels.size());
    // The tyres stand on the model's origin.
    for (engine::Transform* anchor : parts.wheelAnchors) {
      // The first wheel's radius is used for every anchor, so this relies on all wheels of a
      // layout being the same size. A hub one radius up means the tyre touches y = 0.
      const float radius = LayoutOf(GarageVehicleSpec(index).vehicleClass).wheels[0].radius;
      EXPECT_NEAR(anchor->position().y, radius, 0.01f);
    }
    const PlayerVehicle drivable = BuildGarageVehicle(index);
    EXPECT_EQ(FindVehicleModelParts(*drivable.root).paint, parts.paint);
    // The position is checked as well as the name: anything inserted before this child would shift
    // it from index 0.
    EXPECT_EQ(drivable.root->transform().GetChild(0)->gameObject().name(), "Explosion");
    EXPECT_FALSE(drivable.root->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_EQ(drivable.root->tag(), "Player");
  }
}

/// Every vehicle drives forward off a small ramp, lands and stays on its wheels.
class EveryVehicleTest : public ::testing::TestWithParam<int> {};

TEST_P(EveryVehicleTest, DrivesOverARampAndStaysUpright) {
  const int id = GetParam();
  // One run of ids covers both kinds: those below the garage count are garage indices, and the
  // rest are kids indices once the count is subtracted.
  const bool kids = id >= kGarageVehicleCount;
  engine::test::TestWorld world;
  Road(260.0f);
  // The 8 m ramp is tilted by 11 degrees about its centre at a height of 0.75 m. Half its length
  // rises by about 0.76 m, so the near edge meets the road and the far edge is about 1.5 m up.
  Slab("Ramp", {0, 0.75f, 40}, {10, 0.3f, 8}, Quaternion::Euler(-11, 0, 0));
  // The level controller is what lets the driving input write the pedals.
  GameObject::Create("GameManager").AddComponent<GameManager>();
  const PlayerVehicle v =
      kids ? BuildKidsVehicle(id - kGarageVehicleCount) : BuildGarageVehicle(id);
  const VehicleLayout layout =
      LayoutOf(kids ? VehicleClass::KidsCar : GarageVehicleSpec(id).vehicleClass);
  // Starting 0.1 m above the ride height lets the vehicle drop gently onto its springs during the
  // half second before the throttle.
  v.root->transform().SetPosition({0, layout.rideHeight + 0.1f, 0});
  auto& input = GameObject::Create("Input").AddComponent<VehicleStandardInput>();
  input.target = v.physics;
  world.Seconds(0.5f);
  input.RaceInput(1);
  float worstTilt = 0.0f;
  float highest = 0.0f;
  for (int frame = 0; frame < 7 * 60; ++frame) {
    world.Frames(1);
    // Both extremes are taken over every frame. Tilt may reach nearly 35 degrees in the air, but
    // the final check allows less than 4 once the vehicle has landed.
    worstTilt = std::max(worstTilt, Tilt(*v.root));
    highest = std::max(highest, v.root->transform().position().y);
  }
  const Vector3 p = v.root->transform().position();
  EXPECT_GT(p.z, 90.0f) << "did not get far";
  EXPECT_LT(std::abs(p.x), 6.0f) << "wandered off its line";
  EXPECT_GT(highest, layout.rideHeight + 0.6f) << "never took the ramp";
  EXPECT_LT(worstTilt, 35.0f);
  EXPECT_LT(Tilt(*v.root), 4.0f);
  int grounded = 0;
  // Each true adds 1, so the sum counts the wheels on the ground. It must equal the layout's own
  // number, which need not be four.
  for (const engine::WheelCollider* wheel : v.physics->wheels()) grounded += wheel->isGrounded();
  EXPECT_EQ(grounded, static_cast<int>(layout.wheels.size()));
  EXPECT_GT(v.physics->speed(), 60.0f);
}

INSTANTIATE_TEST_SUITE_P(GarageAndKids, EveryVehicleTest,
                         ::testing::Range(0, kGarageVehicleCount + kKidsVehicleCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Test names may hold only letters, digits and underscores. The first
                           // kids vehicle becomes "Kids0", which is the index its builder takes.
                           return info.param < kGarageVehicleCount
                                      ? "Garage" + std::to_string(info.param)
                                      : "Kids" + std::to_string(info.param - kGarageVehicleCount);
                         });

}  // namespace
}  // namespace game::test
