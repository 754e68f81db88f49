/*
 * Creates the advertising objects that are not there yet and fills their fields from a single
 * AdSettings value read at the start. Existence is tested through a static instance pointer or a
 * search by component type, separately for each object, so a partly filled scene gets just the
 * rest. The remote configuration is created whether or not ads are enabled.
 */
#include "ads/AdServices.h"

#include "ads/AdMob_Korvel.h"
#include "ads/AdSettings.h"
#include "ads/AdmobAppOpen.h"
#include "ads/AdsIds_Korvel.h"
#include "ads/Lovin_Korvel.h"
#include "ads/PardoAdsManager.h"
#include "ads/RemoteConfigHolder.h"
#include "ads/RewardedAdsController.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"

namespace game {
namespace {

using engine::GameObject;

void CreateAdsIds(const AdSettings& s) {
  auto& ids = GameObject::Create("AdsIds_Korvel").AddComponent<AdsIds_Korvel>();
  ids.bannerPosition = s.bannerPosition;
  ids.bannerSize = s.bannerSize;
  ids.adAppId = s.appId;
  ids.adMobBanner = s.bannerUnit;
  ids.adMobInterstitial = s.interstitialUnit;
  ids.adMobRewarded = s.rewardedUnit;
  ids.adMobNative = s.nativeUnit;
  ids.extraNetworkSdkKey = s.extraNetworkSdkKey;
  ids.videoNetworkId = s.videoNetworkId;
}

// The object is created even when appOpenEnabled is false; sameinit then keeps the component idle.
void CreateAppOpen(const AdSettings& s) {
  auto& appOpen = GameObject::Create("AdmobAppOpen").AddComponent<AdmobAppOpen>();
  appOpen.APPOPEN_AD_UNIT_ID = s.appOpenStartupUnit;
  appOpen.APPOPEN_Background_AD_UNIT_ID = s.appOpenBackgroundUnit;
  appOpen.sameinit = s.appOpenEnabled;
  appOpen.useRemoteConfig = s.appOpenUseRemoteConfig;
  appOpen.isTesting = s.appOpenTesting;
}

// The identifiers come first because the wrappers depend on them. The mediation key does not
// travel with them; it is set directly on PardoAdsManager.
void CreateAdObjects(const AdSettings& settings) {
  if (!GameObject::FindObjectOfType<AdsIds_Korvel>(true)) CreateAdsIds(settings);
  if (!PardoAdsManager::instance) {
    GameObject::Create("PardoAdsManager").AddComponent<PardoAdsManager>().AdsKey =
        settings.mediationAppKey;
  }
  if (!RewardedAdsController::Instance) {
    GameObject::Create("RewardedAdsController").AddComponent<RewardedAdsController>();
  }
  if (!GameObject::FindObjectOfType<AdMob_Korvel>(true)) {
    GameObject::Create("AdMob_Korvel").AddComponent<AdMob_Korvel>();
  }
  if (!AdmobAppOpen::instance) CreateAppOpen(settings);
}

}  // namespace

void CreateAdServices() {
  const AdSettings settings = AdSettings::FromBuildSettings();
  // Without ads no ad object exists; every caller already checks for the instance it uses.
  const bool ads = AdsEnabled();
  // Fields are set before any Awake runs, as when a scene is loaded.
  engine::ConstructionScope scope;
  if (ads) CreateAdObjects(settings);
  if (!RemoteConfigHolder::instance) {
    GameObject::Create("RemoteConfigHolder").AddComponent<RemoteConfigHolder>();
  }
  // The receiver's Start needs the SDK key that AdsIds_Korvel passes on, so it is created after
  // the identifiers. Its object is kept across scene loads from here.
  if (ads && !GameObject::FindObjectOfType<Lovin_Korvel>(true)) {
    GameObject& receiver = GameObject::Create("Lovin_Korvel");
    receiver.AddComponent<Lovin_Korvel>();
    GameObject::DontDestroyOnLoad(receiver);
  }
}

}  // namespace game
