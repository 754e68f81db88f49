/*
 * Feeds skid sections to the mark manager by hand, then by driving, and inspects the mesh that
 * results. A section names its predecessor by number, with -1 opening a chain, and a linked pair
 * becomes one quad when the next frame rebuilds the mesh. Hence the tests run a frame between
 * adding sections and counting quads. The driving tests replace the hand-made chains with a
 * handbrake turn, where the wheels' own emitters add the sections.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/render/Mesh.h"
#include "tests/vehicles/VehicleFixture.h"
#include "vehicles/Skidmarks1.h"
#include "vehicles/Wheel.h"
#include "vehicles/WheelSkidmarks1.h"

namespace game::test {
namespace {

using engine::Vector3;

// A quad has four vertices of its own and shares none with its neighbour, so the division is
// exact.
int Quads(const Skidmarks1& marks) {
  return marks.mesh()->vertexCount() / 4;
}

bool AllFinite(const engine::Mesh& mesh) {
  for (const Vector3& v : mesh.vertices()) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
  }
  return true;
}

class SkidmarksTest : public ::testing::Test {
 protected:
  void SetUp() override { marks = &CreateSkidmarks(); }

  /// Adds a chain of `count` sections along +z, 0.5 m apart, and returns the last's number.
  int Chain(int count, float z = 0.0f, int last = -1) {
    // Each section links to the one before it, so the result can be passed back as `last` to
    // extend the same chain. With a count of 0 nothing is added and `last` comes back unchanged.
    for (int i = 0; i < count; ++i) {
      last =
          marks->AddSkidMark({0, 0, z + 0.5f * static_cast<float>(i)}, Vector3::up(), 1.0f, last);
    }
    return last;
  }

  engine::test::TestWorld world;
  Skidmarks1* marks = nullptr;
};

TEST_F(SkidmarksTest, AChainStartAloneDrawsNothingAndTheSecondSectionDrawsTheFirstQuad) {
  const int first = marks->AddSkidMark({0, 0, 0}, Vector3::up(), 0.3f, -1);
  world.Frames(1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(Quads(*marks), 0);

  marks->AddSkidMark({0, 0, 1}, Vector3::up(), 0.3f, first);
  world.Frames(1);
  ASSERT_EQ(Quads(*marks), 1);
  // The chain start takes its successor's edge, so the first quad has no length; the marks lie
  // `groundOffset` above the road and `markWidth` wide.
  const auto& v = marks->mesh()->vertices();
  // Vertices 0 and 1 are the predecessor's edge, 2 and 3 the new section's.
  EXPECT_EQ(v[0], v[2]);
  EXPECT_EQ(v[1], v[3]);
  EXPECT_NEAR(Vector3::Distance(v[2], v[3]), 0.275f, 1e-5f);
  EXPECT_NEAR(v[2].y, 0.02f, 1e-6f);
  EXPECT_FLOAT_EQ(marks->mesh()->colors()[2].a, 0.3f);
  // The two triangles share the diagonal from vertex 1 to vertex 2.
  EXPECT_EQ(marks->mesh()->triangles(), (std::vector<int>{0, 2, 1, 2, 3, 1}));
}

TEST_F(SkidmarksTest, IntensityIsCappedAtOneAndNegativeOrBrokenInputAddsNothing) {
  EXPECT_EQ(marks->AddSkidMark({0, 0, 0}, Vector3::up(), 2.5f, -1), 0);
  EXPECT_FLOAT_EQ(marks->Section(0).intensity, 1.0f);
  // A refused section returns -1, which as the next `last` opens a new chain. It takes no number
  // either: the count below is still 1.
  EXPECT_EQ(marks->AddSkidMark({0, 0, 1}, Vector3::up(), -0.1f, 0), -1);
  EXPECT_EQ(marks->AddSkidMark({0, 0, 1}, Vector3::up(), std::nanf(""), 0), -1);
  EXPECT_EQ(marks->AddSkidMark({std::nanf(""), 0, 1}, Vector3::up(), 0.5f, 0), -1);
  EXPECT_EQ(marks->numMarks(), 1);
}

TEST_F(SkidmarksTest, PastTheBufferTheOldestMarksGoAndLinksToOverwrittenSectionsAreNotDrawn) {
  Chain(1000);
  world.Frames(1);
  // The first of the 1000 sections has no predecessor, so there is one quad fewer than sections.
  EXPECT_EQ(Quads(*marks), 999);
  // 100 more: slots wrap; the segment whose predecessor was overwritten is dropped.
  const int last = Chain(100, 500.0f, 999);
  EXPECT_EQ(last, 1099);
  world.Frames(1);
  EXPECT_EQ(marks->numMarks(), 1100);
  // Sections 76…1099 remain; a segment needs its predecessor newer than 76.
  EXPECT_EQ(Quads(*marks), 1022);
  float nearest = 1e9f;
  for (const Vector3& v : marks->mesh()->vertices()) nearest = std::min(nearest, v.z);
  // The oldest edge still drawn is that of section 77, the predecessor of 78. Sections lie 0.5 m
  // apart, so its z is 38.5.
  EXPECT_GT(nearest, 0.5f * 77.0f - 0.01f);
  // A link to a long-gone section starts a new chain rather than reading a reused slot.
  const int fresh = marks->AddSkidMark({5, 0, 0}, Vector3::up(), 1.0f, 3);
  EXPECT_EQ(marks->Section(fresh).lastIndex, -1);
}

TEST_F(SkidmarksTest, AWheelSpinningInPlaceMakesNoWidthNoQuadAndNoNaN) {
  int last = marks->AddSkidMark({0, 0, 0}, Vector3::up(), 1.0f, -1);
  // Sections at one point give no direction of travel from which a width could be laid out, so
  // normalising the step between them is where a NaN could arise.
  for (int i = 0; i < 5; ++i) last = marks->AddSkidMark({0, 0, 0}, Vector3::up(), 1.0f, last);
  world.Frames(1);
  EXPECT_EQ(Quads(*marks), 0);
  marks->AddSkidMark({0, 0, 1}, Vector3::up(), 1.0f, last);
  world.Frames(1);
  EXPECT_EQ(Quads(*marks), 1);
  EXPECT_TRUE(AllFinite(*marks->mesh()));
}

TEST_F(SkidmarksTest, TheMeshIsRebuiltOnlyInFramesThatAddedASection) {
  Chain(3);
  world.Frames(1);
  // The version stands in for a rebuild: five idle frames must leave it alone, and one added
  // section must change it.
  const auto version = marks->mesh()->version();
  world.Frames(5);
  EXPECT_EQ(marks->mesh()->version(), version);
  Chain(1, 10.0f, 2);
  world.Frames(1);
  EXPECT_NE(marks->mesh()->version(), version);
}

TEST(SkidmarksPlacement, AManagerAwayFromTheOriginMovesThere) {
  engine::test::TestWorld world;
  engine::GameObject& object = engine::GameObject::Create("Marks");
  object.transform().SetPosition({4, 5, 6});
  object.AddComponent<Skidmarks1>();
  world.Frames(1);
  EXPECT_EQ(object.transform().position(), Vector3::zero());
}

TEST(DecorativeWheel, SpinsFiftyDegreesASecondAboutWorldForward) {
  engine::test::TestWorld world;
  engine::GameObject& object = engine::GameObject::Create("Wheel");
  object.AddComponent<Wheel>();
  world.Frames(60);
  // Sixty frames are one second, so 50 degrees are due. The tolerance of 1 covers a frame more or
  // less, about 0.83 degrees.
  EXPECT_NEAR(object.transform().eulerAngles().z, 50.0f, 1.0f);
}

class SkidmarksDrivingTest : public VehicleTest {
 protected:
  // Three seconds of throttle build up speed; the throttle is then released before the handbrake
  // and full steering break the grip for a second and a half.
  void HandbrakeTurn() {
    input->RaceInput(1);
    world.Seconds(3.0f);
    input->RaceInput(0);
    input->HandBrakeInput(1);
    input->SteerInput(1.0f);
    world.Seconds(1.5f);
  }
};

TEST_F(SkidmarksDrivingTest, AHandbrakeTurnLeavesAChainOfQuads) {
  Road(400.0f);
  // The manager is put in the scene before the vehicle is built. Without one the wheels get no
  // emitters, as the last test shows.
  Skidmarks1& marks = CreateSkidmarks();
  Build();
  Settle();
  EXPECT_TRUE(marks.skidmake);
  EXPECT_EQ(vehicle.root->GetComponentsInChildren<WheelSkidmarks1>(true).size(), 4u);
  EXPECT_EQ(marks.numMarks(), 0);  // driving straight and settling leave no marks
  HandbrakeTurn();
  EXPECT_GT(Quads(marks), 20);
  EXPECT_TRUE(AllFinite(*marks.mesh()));
  // The marks lie on the road, where the car was.
  for (const Vector3& v : marks.mesh()->vertices()) EXPECT_NEAR(v.y, 0.02f, 0.1f);
}

TEST_F(SkidmarksDrivingTest, AVehicleSwitchedOnLaterStillLeavesMarks) {
  Road(400.0f);
  Skidmarks1& marks = CreateSkidmarks();
  Build();
  // The vehicle is switched off before a single frame has run, so its first frames as an active
  // object come after the manager has been running for a while.
  vehicle.root->SetActive(false);
  world.Frames(2);
  vehicle.root->SetActive(true);
  Settle();
  HandbrakeTurn();
  EXPECT_GT(Quads(marks), 20);
}

TEST_F(SkidmarksDrivingTest, ASceneWithoutAManagerGivesItsWheelsNoEmitters) {
  Road(400.0f);
  Build();
  Settle();
  HandbrakeTurn();
  EXPECT_TRUE(vehicle.root->GetComponentsInChildren<WheelSkidmarks1>(true).empty());
}

}  // namespace
}  // namespace game::test
