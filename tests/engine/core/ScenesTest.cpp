#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

class ScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Register({0, {"Start"}, [] { GameObject::Create("start object"); }});
    SceneManager::Register({2, {"GamePlay", "Gameplay"}, [] { GameObject::Create("level"); }});
  }
  TestWorld world_;
};

TEST_F(ScenesTest, LoadReplacesTheSceneAtTheEndOfTheFrameKeepingSurvivors) {
  SceneManager::LoadScene(0);
  world_.Frames(1);
  auto& survivor = GameObject::Create("service");
  GameObject::DontDestroyOnLoad(survivor);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Start");

  SceneManager::LoadScene("Gameplay");
  EXPECT_NE(GameObject::Find("start object"), nullptr);  // not before the frame ends
  world_.Frames(1);
  EXPECT_EQ(GameObject::Find("start object"), nullptr);
  EXPECT_NE(GameObject::Find("level"), nullptr);
  EXPECT_EQ(GameObject::Find("service"), &survivor);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 2);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "GamePlay");
}

TEST_F(ScenesTest, AsyncLoadCompletesAtTheEndOfTheFrame) {
  auto operation = SceneManager::LoadSceneAsync(2);
  ASSERT_TRUE(operation);
  EXPECT_FALSE(operation->isDone());
  world_.Frames(1);
  EXPECT_TRUE(operation->isDone());
  EXPECT_NE(GameObject::Find("level"), nullptr);
}

TEST_F(ScenesTest, UnknownSceneLogsOneLineAndLoadsNothing) {
  SceneManager::LoadScene(0);
  world_.Frames(1);
  world_.log().Clear();
  SceneManager::LoadScene("Nowhere");
  world_.Frames(1);
  EXPECT_EQ(world_.log().lines().size(), 1u);
  EXPECT_EQ(world_.log().CountContaining("Nowhere"), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Start");
  EXPECT_NE(GameObject::Find("start object"), nullptr);
}

TEST(SubsystemTest, ASubsystemCreatedDuringAPhaseJoinsWithoutDisturbingIt) {
  struct Late : Subsystem {
    int order() const override { return 1; }
    void BeginFrame() override { ++frames; }
    int frames = 0;
  };
  struct Early : Subsystem {
    int order() const override { return 0; }
    void BeginFrame() override { World::Current().Get<Late>(); }
  };
  TestWorld world;
  world.world().Get<Early>();
  world.Frames(3);
  EXPECT_EQ(world.world().Get<Late>().frames, 2);
}

TEST(RandomTest, SeededAndEmptyRanges) {
  TestWorld world;
  Random::InitState(7);
  const int a = Random::Range(0, 1000);
  Random::InitState(7);
  EXPECT_EQ(Random::Range(0, 1000), a);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  for (int i = 0; i < 100; ++i) {
    const int v = Random::Range(0, 3);
    EXPECT_TRUE(v >= 0 && v < 3);
  }
}

}  // namespace
}  // namespace engine::test
