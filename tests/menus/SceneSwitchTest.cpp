/*
 * Follows the switch from a start scene to the menu in simulated time, using two small scenes
 * registered on the spot. The services made in the first scene must outlive the load, while the
 * switch goes away with its scene.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "menus/SceneSwitch_Korvel.h"
#include "services/Services.h"
#include "services/SoundManager.h"
#include "tests/services/ServicesFixture.h"

namespace game::test {
namespace {

TEST_F(ServicesTest, TheStartSceneSwitchesToTheMenuAfterItsDelayKeepingTheServices) {
  engine::SceneManager::Register(
      {0, {"Start"}, [] {
         CreateCoreServices();
         auto& sw = engine::GameObject::Create("SceneSwitch").AddComponent<SceneSwitch_Korvel>();
         sw.time = 2;
         sw.scene = 3;  // not used: the menu is always next
       }});
  engine::SceneManager::Register({1, {"Menu"}, [] { engine::GameObject::Create("MenuRoot"); }});
  engine::SceneManager::LoadScene(0);
  w.Frames(1);
  SoundManager* sound = SoundManager::instance;
  ASSERT_NE(sound, nullptr);

  // The delay is 2 s: 1.9 s stops just short of it, and 0.2 s more passes it.
  w.Seconds(1.9f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 0);
  w.Seconds(0.2f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 1);
  EXPECT_NE(engine::GameObject::Find("MenuRoot"), nullptr);
  EXPECT_EQ(engine::GameObject::FindObjectOfType<SceneSwitch_Korvel>(true), nullptr);
  // The same pointer as before the load shows that the service was kept, not made again.
  EXPECT_EQ(SoundManager::instance, sound);
  EXPECT_NE(engine::GameObject::Find("Data_Korvel"), nullptr);
}

}  // namespace
}  // namespace game::test
