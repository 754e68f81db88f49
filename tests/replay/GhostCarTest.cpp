/*
 * Checks that a recorded run can be replayed as a ghost which is drawn but has no part in the
 * physics. Each test builds a ghost from StraightRun(), whose z position equals the sample index,
 * so the ghost's place shows directly how far its clock has run. The root object carries the
 * position while its first child, the model, is switched on at GO and off after the last pose.
 */
#include "replay/GhostCar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/GlobalConstant.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// A run whose car moves 1 m along z in every sample (every kPoseStride steps).
std::shared_ptr<const RunRecording> StraightRun() {
  auto run = std::make_shared<RunRecording>();
  run->vehicle = 3;
  for (int i = 0; i < 40; ++i) {
    // 40 samples, so z runs from 0 to 39.
    run->poses.push_back({{0.0f, 60.0f, static_cast<float>(i)}, engine::Quaternion::identity()});
  }
  return run;
}

class GhostCarTest : public ::testing::Test {
 protected:
  engine::test::TestWorld world;
  // The start flag is static; left set, it would start the next test's ghost at once.
  void TearDown() override { GlobalConstant::ResetForTests(); }
};

TEST_F(GhostCarTest, IsASeeThroughModelThatTouchesNothing) {
  GhostCar& ghost = GhostCar::Create(StraightRun());
  const engine::GameObject& root = ghost.gameObject();
  EXPECT_TRUE(root.GetComponentsInChildren<engine::Collider>(true).empty());
  EXPECT_TRUE(root.GetComponentsInChildren<engine::Rigidbody>(true).empty());
  // `true` includes inactive children, since the model is hidden before GO.
  const auto renderers = root.GetComponentsInChildren<engine::MeshRenderer>(true);
  ASSERT_FALSE(renderers.empty());
  for (const engine::MeshRenderer* renderer : renderers) {
    EXPECT_FALSE(renderer->castShadows);
    for (const auto& material : renderer->sharedMaterials()) {
      // An empty material slot has nothing to check.
      if (!material) continue;
      EXPECT_TRUE(material->isTransparent()) << material->name();
      EXPECT_LT(material->color().a, 0.5f) << material->name();
    }
  }
}

TEST_F(GhostCarTest, WaitsForGoThenFollowsItsPosesBetweenSamples) {
  GhostCar& ghost = GhostCar::Create(StraightRun());
  const engine::Transform& model = *ghost.transform().GetChild(0);
  world.Frames(30);
  EXPECT_FALSE(model.gameObject().activeSelf()) << "shown before the countdown's GO";

  GlobalConstant::m_RaceStart = true;
  world.Seconds(1.0f);
  // The run's clock started with the level, not at GO: 1.5 s is 75 steps, 15 samples of 1 m.
  EXPECT_TRUE(model.gameObject().activeSelf());
  const float z = ghost.transform().position().z;
  // The lower bound leaves a sample and a half of slack below the ideal 15 m.
  EXPECT_GT(z, 13.5f);
  EXPECT_LT(z, 15.0f);
  EXPECT_NE(z, std::floor(z)) << "not interpolated";

  // 5.5 s in all is 275 steps or 55 samples, well beyond the 40 recorded.
  world.Seconds(4.0f);  // past the last sample: the run is over
  EXPECT_FALSE(model.gameObject().activeSelf());
}

}  // namespace
}  // namespace game
