#pragma once

namespace game {

/// A test scene for the advertising services (`--scene services`): a coin bar, the coin store panel
/// and its button, the advertising test panel, one interstitial caller per location (the main-menu
/// one active; the others behind buttons "CallAdSelection", "CallAdPause", "CallAdGameEnd" that
/// show them again) and a cross-promotion tile ("CrossPromoTile" with "PromoImage", "PromoPlay",
/// "PromoClose").
void BuildServicesScene();
/// Registers the test scene "services" (by name only) with the current world.
void RegisterServicesScene();

}  // namespace game
