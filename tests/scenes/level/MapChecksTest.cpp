/*
 * Exercises the loader's checks on the free map by parsing a small valid map with one change at a
 * time and comparing the whole error text. The unbent map must pass first, because each case
 * relies on its own change being the only fault. Nothing is built or simulated here; the checks
 * work on the parsed data alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "scenes/level/LevelLoader.h"

namespace game {
namespace {

using nlohmann::json;

/// A small free map to bend: a road on the ground, a second road that climbs onto a deck, a
/// patch, three parked cars (one up on the deck) and the end marker at the route's end.
json SmallMap() {
  // The top-level segments are chain 0 and the entries of "chains" count from 1, so chains[0] here
  // is chain 1 in messages and route steps. The ground reaches 300 from the middle in each
  // direction.
  return json::parse(R"({
    "time": 360, "reward": 0, "origin": [0, 0.2, 0], "width": 12, "rails": false, "ground": 300,
    "segments": [{"type": "straight", "length": 200}],
    "items": [
      {"tag": "NewCar", "name": "PlayerCar4", "pos": [40, 0, 40]},
      {"tag": "NewCar", "name": "PlayerCar8", "at": 100, "offset": 30},
      {"tag": "EndPoint", "at": 190}
    ],
    "chains": [
      {"origin": [-100, 0.2, 0], "heading": 0, "rails": true, "segments": [
        {"type": "straight", "length": 80, "climb": 12},
        {"type": "straight", "length": 60}],
       "items": [{"tag": "NewCar", "name": "Truck28", "at": 120}]}
    ],
    "patches": [{"type": "bowl", "pos": [100, 0, 100], "size": [60, 4, 60]}],
    "route": [{"chain": 1}, {"via": [0, -20], "speed": 40}, {"chain": 0}]
  })");
}

// Returns an empty string when the level passes. The file name stays the same whatever mode is
// given, so messages begin with it even for a career level.
std::string Problem(const json& level, int mode = 1, int index = 20) {
  return ParseLevel(level, "free_20.json", mode, index).error;
}

TEST(MapChecks, TheSmallMapPasses) {
  EXPECT_EQ(Problem(SmallMap()), "");
}

// Each case bends the small map one way; the loader names the first thing wrong.
TEST(MapChecks, EachFaultIsNamedBeforeAnythingIsBuilt) {
  struct Case {
    const char* what;
    // Changes a fresh copy of the small map in place.
    std::function<void(json&)> bend;
    std::string error;
  };
  const Case cases[] = {
      {"a car on a deck no road leads up to",
       [](json& m) {
         // Without its climb the chain is level, and starting it at height 12 leaves the truck's
         // deck hanging with no way up.
         m["chains"][0]["segments"][0]["climb"] = 0;
         m["chains"][0]["origin"][1] = 12;
       },
       "chain 1 item 0 (NewCar) \"Truck28\" cannot be driven to from the start"},
      {"a car placed up in the air",
       [](json& m) {
         // The spot is above open ground with no road or patch at that height, so it lies inside
         // the map but out of reach.
         m["items"][0]["pos"] = {40, 9, 40};
       },
       "item 0 (NewCar) \"PlayerCar4\" cannot be driven to from the start"},
      {"a placed car off the ground",
       [](json& m) {
         // 400 lies past the ground's edge at 300, which is reported as a placement fault and not
         // as an unreachable car.
         m["items"][0]["pos"] = {400, 0, 40};
       },
       "item 0 (NewCar) \"pos\" is off the ground"},
      {"a main road that never touches the ground", [](json& m) { m["origin"][1] = 20; },
       "the road of the vehicle start never meets the ground"},
      {"a deck passing just over another road",
       [](json& m) {
         // Heading 90 sends the chain across the main road, which runs along x = 0. It stays level
         // at 3.2 against the road's 0.2, so only 3 m separate the two decks where they cross.
         m["chains"][0]["origin"] = {-40, 3.2, 100};
         m["chains"][0]["heading"] = 90;
         m["chains"][0]["segments"][0]["climb"] = 0;
       },
       "chain 1 at 36 m runs into chain 0 at 88 m"},
      {"a bowl too deep for its size",
       [](json& m) {
         // Half the small map's diameter at the same depth of 4, which leaves the curved sides no
         // room for a floor.
         m["patches"][0]["size"] = {30, 4, 30};
       },
       "patch 0 bowl is too deep for its diameter (its floor would vanish)"},
      {"a half-pipe with no floor",
       [](json& m) {
         m["patches"][0] = {{"type", "halfpipe"}, {"pos", {100, 0, 100}}, {"size", {12, 4, 40}}};
       },
       "patch 0 half-pipe is too high for its width (no floor left)"},
      {"a patch beyond the ground",
       [](json& m) {
         // The centre is 20 m past the edge at 300.
         m["patches"][0]["pos"] = {100, 0, 320};
       },
       "patch 0 is off the ground"},
      {"a ramp standing on the road",
       [](json& m) {
         // The ramp spans x from -1 to 7, while the road of width 12 spans -6 to 6, so they
         // overlap. It is patch 1 because the bowl stays in place as patch 0.
         m["patches"].push_back({{"type", "ramp"}, {"pos", {3, 0, 100}}, {"size", {8, 2, 12}}});
       },
       "patch 1 stands on the road of chain 0 at 90 m"},
      {"a tree in the middle of the road",
       [](json& m) {
         m["props"] = {{{"type", "tree"}, {"pos", {0, 0, 150}}}};
       },
       "prop 0 stands on the road of chain 0 at 142 m"},
      {"a rock beyond the ground",
       [](json& m) {
         m["props"] = {{{"type", "rock"}, {"pos", {0, 0, -310}}}};
       },
       "prop 0 is off the ground"},
      {"a prop of unknown type",
       [](json& m) {
         m["props"] = {{{"type", "cow"}, {"pos", {9, 0, 9}}}};
       },
       "prop 0 is not a tree or a rock"},
      {"a patch of unknown type", [](json& m) { m["patches"][0]["type"] = "loop"; },
       "patch 0 has unknown type \"loop\""},
      {"a route to a chain that does not exist", [](json& m) { m["route"][0]["chain"] = 4; },
       "route step 0 names chain 4, which does not exist"},
      {"a route that stops short of the end marker",
       [](json& m) {
         // Chain 1 ends at x = -100, z = 80 + 60 = 140, and the end marker stands at x = 0, z =
         // 190. On the ground plane that is sqrt(100^2 + 50^2) = 111.803; the height of the deck
         // does not count.
         m["route"] = {{{"chain", 1}}};
       },
       "the route ends 111.803 m from the end marker, not at it"},
      {"a route step that is both", [](json& m) { m["route"][1]["chain"] = 0; },
       "route step 1 needs either \"chain\" or \"via\""},
      {"a route leg off the ground",
       [](json& m) {
         // "via" holds x and z only, and z = 900 is far past the edge.
         m["route"][1]["via"] = {0, 900};
       },
       "route step 1 is off the ground"},
      {"a misspelt key in a chain", [](json& m) { m["chains"][0]["heding"] = 10; },
       "chain 1 \"heding\" is not a known key"},
      {"a misspelt key in a patch",
       [](json& m) {
         m["patches"][0]["sise"] = {1, 1, 1};
       },
       "patch 0 \"sise\" is not a known key"},
      {"a misspelt key in a route step", [](json& m) { m["route"][1]["sped"] = 30; },
       "route step 1 \"sped\" is not a known key"},
      {"a bad segment inside a chain",
       [](json& m) { m["chains"][0]["segments"][1]["type"] = "loop"; },
       "chain 1 segment 1 has unknown type \"loop\""},
      {"an item both along a road and placed", [](json& m) { m["items"][0]["at"] = 20; },
       "item 0 has both \"at\" and \"pos\""},
      {"a car offered twice across chains",
       [](json& m) { m["chains"][0]["items"][0]["name"] = "PlayerCar8"; },
       "chain 1 item 0 (NewCar) offers \"PlayerCar8\" twice"},
  };
  for (const Case& c : cases) {
    // Each case starts from a new map, so changes do not add up from one case to the next.
    json map = SmallMap();
    c.bend(map);
    // The full text is compared, so a case also fails when another check reports first.
    EXPECT_EQ(Problem(map), "free_20.json: " + c.error) << c.what;
  }
}

TEST(MapChecks, OnlyTheFreeMapHoldsChainsPatchesAndARoute) {
  json career = SmallMap();
  // Swapping the items, dropping the ground and raising the origin remove what else belongs to a
  // free map, so the chains, patches and route are what the loader has left to refuse.
  career["items"] = {{{"tag", "FinishLine"}, {"at", 190}}};
  career.erase("ground");
  career["origin"] = {0, 60, 0};
  EXPECT_EQ(
      Problem(career, 0, 5),
      "free_20.json: \"chains\", \"patches\", \"props\" and \"route\" belong to the free map");
}

}  // namespace
}  // namespace game
