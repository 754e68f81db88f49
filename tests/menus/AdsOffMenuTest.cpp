// The menu in both editions: with ads every video offer is on screen when its panel shows it;
// without ads no ad object exists and no offer can be seen or clicked, whatever shows its panel.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/PardoAdsManager.h"
#include "common/PrefKeys.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiTestDriver.h"
#include "garage/CustomizationManager.h"
#include "scenes/MenuScene.h"
#include "tests/menus/MenuFixture.h"

namespace game::test {
namespace {

using engine::GameObject;

const char* const kOffers[] = {
    "DailyDouble",     "GarageFreeCoins", "GarageStoreButton", "StoreButton",
    "CareerFreeCoins", "KidsFreeCoins",   "RaceFreeCoins",     "RimWatchVideo",
    "VinylWatchVideo", "PaintWatchVideo", "IAPPanel",
};

class AdsEditionTest : public MenuTest, public ::testing::WithParamInterface<bool> {
 protected:
  AdsEditionTest() {
    engine::BuildSettings::Set("ads.enabled", GetParam());
    engine::PlayerPrefs::SetInt(PrefKeys::PrivacyPolicy, 1);
    RegisterMenuScene();
    engine::SceneManager::LoadScene(1);
    w.Frames(2);
  }
  ~AdsEditionTest() override { CustomizationManager::instance = nullptr; }
};

TEST_P(AdsEditionTest, VideoOffersShowOnlyWithAds) {
  const bool ads = GetParam();
  EXPECT_EQ(PardoAdsManager::instance != nullptr, ads);
  for (const char* name : kOffers) {
    GameObject* offer = engine::UiTestDriver::FindByNameIncludingInactive(name);
    ASSERT_NE(offer, nullptr) << name;
    // Parents first, so a panel's own logic has run before the offer itself is shown.
    std::vector<GameObject*> chain;
    for (engine::Transform* t = &offer->transform(); t; t = t->parent()) {
      chain.push_back(&t->gameObject());
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SetActive(true);
    w.Frames(1);
    EXPECT_EQ(offer->transform().localScale().x > 0.0f, ads) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, AdsEditionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithAds" : "WithoutAds"; });

}  // namespace
}  // namespace game::test
