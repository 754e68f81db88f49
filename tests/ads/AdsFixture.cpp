/*
 * Prepares and tears down the world that the ad tests run in. The constructor fills the build
 * settings and opens the in-memory preferences before it creates the world, and the destructor
 * removes the world before it takes those away again. Tests then add services and a manager to
 * that world and step it frame by frame, steering the network and the ping through settings and a
 * member that can change at run time.
 */
#include "tests/ads/AdsFixture.h"

#include <nlohmann/json.hpp>

#include "ads/PardoAdsManager.h"
#include "common/DatabaseManager.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/ConstructionScope.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/Data_Korvel.h"

namespace game::test {

AdsTest::AdsTest() {
  engine::BuildSettings::Reset();
  engine::BuildSettings::Set("sdk.network.reachability", "lan");
  engine::BuildSettings::Set("sdk.analytics.writeFile", false);
  for (const char* format : {"banner", "interstitial", "rewarded", "appOpen", "network"}) {
    const std::string path = std::string("sdk.ads.") + format;
    engine::BuildSettings::Set(path + ".latency", 0);
    engine::BuildSettings::Set(path + ".videoLength", 0.1);
  }
  engine::PlayerPrefs::OpenInMemory();
  world_ = std::make_unique<engine::test::TestWorld>();
  // The lambda reads pingMs_ when a ping is made, so SetPingMs affects later checks but not one
  // already under way. It captures this, so the destructor has to replace it.
  CheckInternetPing_Korvel::SetPingFactory(
      [this](std::string_view) { return std::make_unique<FixedPing>(pingMs_); });
}

AdsTest::~AdsTest() {
  world_.reset();
  CheckInternetPing_Korvel::SetPingFactory({});
  engine::PlayerPrefs::Close();
  engine::BuildSettings::Reset();
}

void AdsTest::SetReachable(bool reachable) {
  engine::BuildSettings::Set("sdk.network.reachability", reachable ? "lan" : "none");
}

void AdsTest::CreateCoreServices() {
  engine::ConstructionScope scope;
  engine::GameObject::Create("DatabaseManager").AddComponent<DatabaseManager>();
  engine::GameObject::Create("Data_Korvel").AddComponent<Data_Korvel>();
  engine::GameObject::Create("CheckInternetPing_Korvel").AddComponent<CheckInternetPing_Korvel>();
}

void AdsTest::CreateManager(std::string key) {
  {
    engine::ConstructionScope scope;
    // The key is assigned while the construction scope is still open; the three frames run only
    // after it has closed.
    engine::GameObject::Create("PardoAdsManager").AddComponent<PardoAdsManager>().AdsKey =
        std::move(key);
  }
  w().Frames(3);
}

void AdsTest::PlayOutAds() {
  RunUntil([this] { return !sdk().showing(); });
  w().Frames(3);
}

int AdsTest::Pref(std::string_view key) {
  return engine::PlayerPrefs::GetInt(key);
}

}  // namespace game::test
