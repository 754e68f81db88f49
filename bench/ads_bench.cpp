// Cost of the advertising services: what the persistent ad objects add to every frame once the
// game has started, and one earned reward from the SDK's callback to the store panel's grant.
#include <benchmark/benchmark.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "ads/AdServices.h"
#include "ads/IAPPanel.h"
#include "ads/PardoAdsManager.h"
#include "ads/RewardedAdCodes.h"
#include "common/GlobalConstant.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/Data_Korvel.h"

namespace {

using namespace engine;

struct AdsWorld {
  AdsWorld() {
    Debug::SetConsoleEnabled(false);
    BuildSettings::Reset();
    BuildSettings::Set("sdk.network.reachability", "lan");
    BuildSettings::Set("sdk.analytics.writeFile", false);
    PlayerPrefs::OpenInMemory();
    world = std::make_unique<World>();
  }
  ~AdsWorld() {
    world.reset();
    game::PardoAdsManager::ResetForTests();
    game::Data_Korvel::ResetForTests();
    PlayerPrefs::Close();
  }
  std::unique_ptr<World> world;
};

void BM_AdServicesIdleFrame(benchmark::State& state) {
  AdsWorld w;
  game::CreateAdServices();
  w.world->RunFrames(600);  // start-up done: SDKs initialised, first ads loaded and shown
  for (auto _ : state) w.world->Step(1.0f / 60.0f);
}
BENCHMARK(BM_AdServicesIdleFrame);

void BM_EarnedRewardToStoreGrant(benchmark::State& state) {
  AdsWorld w;
  game::CreateAdServices();
  w.world->RunFrames(2);
  game::IAPPanel& panel = GameObject::Create("IAPPanel").AddComponent<game::IAPPanel>();
  panel.currentReward = 2;
  MediationSdk& sdk = MediationSdk::Current();
  const MediationPlacement placement;
  for (auto _ : state) {
    game::GlobalConstant::watchvideo = game::RewardedAdCode::kStoreOffer;
    sdk.RewardedVideoAdRewardedEvent.Invoke(placement);
  }
  benchmark::DoNotOptimize(panel.v2Count);
}
BENCHMARK(BM_EarnedRewardToStoreGrant);

}  // namespace
