#pragma once

namespace game {

/// Creates the persistent advertising objects of the start scene from the "ads" settings: the
/// identifiers (`AdsIds_Korvel`, first, so the wrappers get their identifiers), the mediation
/// manager, the rewarded-ad controller, the ad-network façade, the app-open component, the
/// remote configuration and the further network's receiver. Without ads (AdsEnabled() false) only
/// the remote configuration is created. Calling it again creates nothing that already exists.
void CreateAdServices();

}  // namespace game
