/*
 * Checks when a requested scene load takes effect, what survives it, and how a world treats
 * objects and subsystems created in the middle of its own work. The scene tests register builders
 * under an index and names, request a load and then step the world, because the swap waits for the
 * end of the frame. Singleton::instance is static and so lasts beyond one test; the test that uses
 * it clears it at its end. The closing tests make their own worlds and cover subsystem phases and
 * random ranges.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class ScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Register({0, {"Start"}, [] { GameObject::Create("start object"); }});
    // Both names lead to index 2. The load test asks for "Gameplay" and reads back "GamePlay", so
    // the active scene reports the first name in the list.
    SceneManager::Register({2, {"GamePlay", "Gameplay"}, [] { GameObject::Create("level"); }});
  }
  std::vector<std::string> journal_;  // outlives the world, whose teardown still records
  int built_ = 0;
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
  // Clearing the log here drops whatever the first load wrote, so the count of one below belongs
  // to the failed load alone.
  world_.log().Clear();
  SceneManager::LoadScene("Nowhere");
  world_.Frames(1);
  EXPECT_EQ(world_.log().lines().size(), 1u);
  EXPECT_EQ(world_.log().CountContaining("Nowhere"), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Start");
  EXPECT_NE(GameObject::Find("start object"), nullptr);
}

/// A service with the game's single-instance pattern: a second copy destroys itself in Awake.
struct Singleton : Component {
  static inline Singleton* instance = nullptr;
  void Awake() override {
    if (!instance) {
      instance = this;
    } else {
      // The object does not vanish at once: the journal expected below shows the Recorder on the
      // duplicate still getting Awake and OnEnable before it is torn down.
      Object::Destroy(gameObject());
    }
  }
  void OnDestroy() override {
    // The duplicate also gets OnDestroy, and without this check it would clear the pointer to the
    // copy that stays.
    if (instance == this) instance = nullptr;
  }
};

TEST_F(ScenesTest, DuplicateDestroyedInAwakeDuringASceneBuildRunsNoFrame) {
  SceneManager::Register({1, {"Menu"}, [this] {
                            GameObject& service = GameObject::Create("service");
                            service.AddComponent<Singleton>();
                            // The counter tells the copies apart: the first build logs as service1
                            // and the reload as service2. With recordFrames on, a stray frame hook
                            // on the duplicate would show up in the journal.
                            const std::string label = "service" + std::to_string(++built_);
                            service.AddComponent<Recorder>(journal_, label).recordFrames = true;
                          }});
  SceneManager::LoadScene(1);
  world_.Frames(1);
  // The first service has to survive the reload, or the second copy would find no instance and
  // would not destroy itself.
  GameObject::DontDestroyOnLoad(*GameObject::Find("service"));
  SceneManager::LoadScene(1);  // the reload builds a second service
  world_.Frames(3);
  std::vector<std::string> duplicate;
  std::copy_if(journal_.begin(), journal_.end(), std::back_inserter(duplicate),
               [](const std::string& entry) { return entry.starts_with("service2."); });
  EXPECT_THAT(duplicate, ElementsAre("service2.Awake", "service2.OnEnable", "service2.OnDisable",
                                     "service2.OnDestroy"));
  EXPECT_EQ(Singleton::instance, GameObject::Find("service")->GetComponent<Singleton>());
  Singleton::instance = nullptr;
}

TEST_F(ScenesTest, ObjectsCreatedWhileASceneUnloadsGoWithIt) {
  // Creates two objects while the old scene is being torn down. Only the one passed to
  // DontDestroyOnLoad may reach the new scene.
  struct Leaver : Component {
    void OnDestroy() override {
      GameObject::Create("left behind");
      GameObject::DontDestroyOnLoad(GameObject::Create("kept on purpose"));
    }
  };
  SceneManager::LoadScene(0);
  world_.Frames(1);
  GameObject::Find("start object")->AddComponent<Leaver>();
  SceneManager::LoadScene(2);
  world_.Frames(1);
  EXPECT_NE(GameObject::Find("level"), nullptr);
  EXPECT_EQ(GameObject::Find("left behind"), nullptr);
  EXPECT_NE(GameObject::Find("kept on purpose"), nullptr);
}

TEST(SubsystemTest, ASubsystemCreatedDuringAPhaseJoinsWithoutDisturbingIt) {
  struct Late : Subsystem {
    int order() const override { return 1; }
    void BeginFrame() override { ++frames; }
    int frames = 0;
  };
  struct Early : Subsystem {
    int order() const override { return 0; }
    // The first call creates Late in the middle of the BeginFrame phase; later calls return the
    // same object.
    void BeginFrame() override { World::Current().Get<Late>(); }
  };
  TestWorld world;
  world.world().Get<Early>();
  world.Frames(3);
  // Late is created during frame 1 and sits that phase out, even though its order comes after
  // Early's. It then counts frames 2 and 3.
  EXPECT_EQ(world.world().Get<Late>().frames, 2);
}

TEST(RandomTest, SeededAndEmptyRanges) {
  TestWorld world;
  Random::InitState(7);
  const int a = Random::Range(0, 1000);
  Random::InitState(7);
  EXPECT_EQ(Random::Range(0, 1000), a);
  // An empty or reversed range gives back its first argument, so both calls return 5. For ordinary
  // ranges the upper bound is excluded: Range(0, 3) yields 0, 1 or 2.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  for (int i = 0; i < 100; ++i) {
    const int v = Random::Range(0, 3);
    EXPECT_TRUE(v >= 0 && v < 3);
  }
}

}  // namespace
}  // namespace engine::test
