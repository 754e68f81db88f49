#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class PingProbe;

/// Placed on a screen that should request an interstitial: every time its object becomes
/// active it checks connectivity and asks the mediation manager for an interstitial according
/// to its location and the process-wide `AdsIds_Korvel::adsCount`.
class Adscaller_Korvel : public engine::Component {
 public:
  enum class AdLocation { MainMenu, Selection, Pause, GameEnd };

  /// Optional loading overlay; not driven by the component.
  engine::Handle<engine::GameObject> AdLoadingPannel;
  AdLocation adLocation = AdLocation::MainMenu;
  /// Per-instance sequence step; not changed.
  int count = 0;
  /// Optional; not driven by the component.
  engine::Handle<engine::GameObject> AdloadP;

  void OnEnable() override;

  void ShowMainMenuAd();
  void ShowSelectionAd();
  void ShowPauseAd();

 private:
  void OnConnectivity(bool reachable, const PingProbe& ping);
  static void RequestInterstitial();
};

}  // namespace game
