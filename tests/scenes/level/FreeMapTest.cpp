/*
 * Checks the shipped free map as data first and as a built world last. The suite loads the level
 * and lays out its chains of track frames once, and the tests share both read-only. Reachability,
 * extent and route are judged from those frames; the final test then builds the track and confirms
 * that cars and road surfaces stand where the frames put them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "scenes/level/LevelLoader.h"
#include "scenes/level/MapChains.h"
#include "scenes/level/MapReach.h"
#include "scenes/level/RouteLine.h"
#include "scenes/level/TrackBuilder.h"
#include "tests/scenes/level/LevelTestSupport.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::Vector3;

/// The shipped free map, loaded and laid out once.
class FreeMap : public ::testing::Test {
 protected:
  // Runs once for the suite, since the tests only read the result. The chains are laid out from
  // the stored level, so level_ has to be filled first.
  static void SetUpTestSuite() {
    SetLevelDirectory(test::SourceLevels());
    LevelLoadResult loaded = LoadLevel(1, 20);
    SetLevelDirectory({});
    ASSERT_TRUE(loaded.level) << loaded.error;
    level_ = new LevelData(std::move(*loaded.level));
    chains_ = new std::vector<std::vector<TrackFrame>>(LayOutChains(*level_));
  }
  static void TearDownTestSuite() {
    delete chains_;
    delete level_;
  }

  /// Where the item tagged `tag` (and named `name`, when given) stands, on whichever chain.
  static std::vector<Vector3> Spots(const std::string& tag, const std::string& name = "") {
    std::vector<Vector3> spots;
    for (std::size_t c = 0; c < chains_->size(); ++c) {
      // The chain's items and its frames must come from the same index c, since an item's spot is
      // worked out from the frames of its own chain.
      const LevelData chain = ChainAsLevel(*level_, c);
      for (const ItemSpec& item : chain.items) {
        if (item.tag == tag && (name.empty() || item.name == name)) {
          spots.push_back(ItemSpot(chain, (*chains_)[c], item));
        }
      }
    }
    return spots;
  }

  static LevelData* level_;
  static std::vector<std::vector<TrackFrame>>* chains_;
};

LevelData* FreeMap::level_ = nullptr;
std::vector<std::vector<TrackFrame>>* FreeMap::chains_ = nullptr;

// Distance on the ground plane; height is left out so that a car on a high deck is not counted as
// far from one beneath it.
float FlatDistance(const Vector3& a, const Vector3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

TEST_F(FreeMap, EveryParkedCarCanBeDrivenToFromTheStart) {
  const MapReach reach(*level_, *chains_);
  // The first frame of chain 0 is taken as the vehicle start.
  const Vector3 start = (*chains_)[0].front().position;
  std::vector<Vector3> found;
  for (const char* name :
       {"PlayerCar4", "PlayerCar8", "PlayerCar9", "PlayerCar11", "PlayerCar14", "PlayerCar15",
        "PlayerCar23", "PlayerCar27", "Monster Truck12", "Monster Truck20", "Truck5", "Truck28"}) {
    SCOPED_TRACE(name);
    const std::vector<Vector3> spots = Spots("NewCar", name);
    ASSERT_EQ(spots.size(), 1u) << "each car stands once on the map";
    EXPECT_TRUE(reach.Reaches(spots[0]));
    // Found by exploring: no two cars together, none but the first near the start.
    for (const Vector3& other : found) EXPECT_GT(FlatDistance(spots[0], other), 80.0f);
    // Added only after the comparison, so a car is never measured against itself and each pair is
    // compared once.
    found.push_back(spots[0]);
  }
  const auto nearStart = std::count_if(found.begin(), found.end(), [&](const Vector3& spot) {
    return FlatDistance(spot, start) < 120.0f;
  });
  EXPECT_LE(nearStart, 1);
}

TEST_F(FreeMap, IsAtLeastAKilometreAcrossWithTheEndFarFromTheStart) {
  // The minima start at the largest float and the maxima at the lowest, so the first frame
  // replaces all four. lowest() is needed because min() is the smallest positive float.
  float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
  float minZ = minX, maxZ = maxX;
  for (const std::vector<TrackFrame>& chain : *chains_) {
    for (const TrackFrame& f : chain) {
      minX = std::min(minX, f.position.x);
      maxX = std::max(maxX, f.position.x);
      minZ = std::min(minZ, f.position.z);
      maxZ = std::max(maxZ, f.position.z);
    }
  }
  // The roads themselves span the kilometre, on ground that reaches past them.
  EXPECT_GE(maxX - minX, 1000.0f);
  EXPECT_GE(maxZ - minZ, 1000.0f);
  // groundSize is doubled because it is measured from the middle to the edge: roads spanning 1000
  // m need a value of at least 500.
  EXPECT_GE(2.0f * level_->groundSize, std::max(maxX - minX, maxZ - minZ));

  const std::vector<Vector3> ends = Spots("EndPoint");
  ASSERT_EQ(ends.size(), 1u);
  const Vector3 start = (*chains_)[0].front().position;
  EXPECT_GT(FlatDistance(ends[0], start), 600.0f);
  // Up high, reached by the route's climb, and the route is long.
  EXPECT_GT(ends[0].y, 15.0f);
  const CentreLine route = MakeRouteLine(*level_, *chains_);
  EXPECT_GT(route.length(), 3000.0f);
  // The route must finish near the end marker, or following it to its last point would not bring a
  // driver there.
  EXPECT_LT(FlatDistance(route.points().back().position, ends[0]), 25.0f);
  // One unbroken line from leg to leg, or the autopilot loses it where a leg joins the next.
  for (std::size_t i = 1; i < route.points().size(); ++i) {
    const CentrePoint& a = route.points()[i - 1];
    const CentrePoint& b = route.points()[i];
    // Distances must strictly grow, so no two neighbouring points share a place on the line.
    ASSERT_GT(b.distance, a.distance);
    // A point marked as a gap may be followed by a longer jump; elsewhere neighbours must lie less
    // than 3 m apart.
    if (!a.gap) {
      EXPECT_LT(Vector3::Distance(a.position, b.position), 3.0f) << "at " << a.distance;
    }
  }
}

TEST_F(FreeMap, HoldsTheFeaturesOfAnOpenMap) {
  EXPECT_GE(level_->chains.size(), 3u) << "several roads";
  for (const PatchKind kind :
       {PatchKind::Ramp, PatchKind::Table, PatchKind::Bowl, PatchKind::HalfPipe}) {
    EXPECT_TRUE(std::any_of(level_->patches.begin(), level_->patches.end(),
                            [kind](const PatchSpec& p) { return p.kind == kind; }));
  }
}

// What the checks judged is what gets built: each car where the checks saw it, and every
// chain a road the car can stand on.
TEST_F(FreeMap, BuildsTheCarsAndRoadsWhereTheChecksSawThem) {
  // The track is built in a world local to this test, while the expected positions still come from
  // the suite's shared layout.
  engine::test::TestWorld world;
  const BuiltTrack built = BuildTrack(*level_);
  world.Frames(1);
  for (std::size_t c = 0; c < chains_->size(); ++c) {
    const LevelData chain = ChainAsLevel(*level_, c);
    for (const ItemSpec& item : chain.items) {
      if (item.tag != "NewCar") continue;
      SCOPED_TRACE(item.name);
      // Looking a car up by name works because the names are unique on the map, as the
      // reachability test demands for the cars it lists.
      const engine::GameObject* car = engine::GameObject::Find(item.name);
      ASSERT_NE(car, nullptr);
      const Vector3 spot = ItemSpot(chain, (*chains_)[c], item);
      EXPECT_LT(Vector3::Distance(car->transform().position(), spot), 0.5f);
    }
    const std::vector<TrackFrame>& frames = (*chains_)[c];
    // The stride gives at most five samples per chain and can never be zero: 100 frames give a
    // stride of 21 and the indices 0, 21, 42, 63 and 84, while 3 frames give a stride of 1.
    for (std::size_t i = 0; i < frames.size(); i += frames.size() / 5 + 1) {
      if (frames[i].gap) continue;
      engine::RaycastHit hit;
      // The ray starts 3 m above the frame and runs 6 m down, so it covers 3 m on either side of
      // the expected surface. The height check then rejects a hit on something else, such as the
      // ground below a deck.
      ASSERT_TRUE(engine::Physics::Raycast(frames[i].position + Vector3::up() * 3.0f,
                                           Vector3::down(), 6.0f, hit))
          << "chain " << c << " at " << frames[i].distance << " m";
      EXPECT_NEAR(hit.point.y, frames[i].position.y, 0.3f)
          << "chain " << c << " at " << frames[i].distance << " m";
    }
  }
  ASSERT_NE(built.root, nullptr);
}

}  // namespace
}  // namespace game
