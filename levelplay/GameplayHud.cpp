/*
 * Refreshes the speed, dial and distance readouts once a frame from the level controller's current
 * vehicle. Each readout is optional and skipped when its handle is empty. The distance relies on
 * the projection kept from the previous frame, which makes the search local and cheap.
 */
#include "levelplay/GameplayHud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levelplay/CentreLine.h"
#include "levelplay/GameManager.h"
#include "vehicles/VehicleStandardInput.h"

namespace game {

namespace {
// Metres around the last projection searched each frame, so a looping track never snaps to a
// far-away stretch that passes close by.
constexpr float kProjectionWindow = 120.0f;
// Squared so that it compares directly with sqrMagnitude: more than 25 m off the line counts as
// lost.
constexpr float kLostSq = 25.0f * 25.0f;
}  // namespace

std::string GameplayHud::FormatDistance(float metres) {
  return std::to_string(static_cast<int>(std::lround(std::max(metres, 0.0f)))) + " m";
}

// At 480 pixels high the banner covers 50 * 720 / 480 = 75 units, so the band moves down 25. From
// 720 pixels up the shift is 0.
float GameplayHud::TopBandShift(int screenHeight) {
  constexpr float kBanner = 50.0f;
  if (screenHeight <= 0) return 0.0f;
  const float covered = kBanner * 720.0f / static_cast<float>(std::min(screenHeight, 720));
  return covered - kBanner;
}

// The stored height starts at 0, so the first frame places the band; later frames return early
// until the height changes.
void GameplayHud::KeepTopBandClear() {
  const int height = engine::Screen::height();
  if (!topBand || height == screenHeight_) return;
  screenHeight_ = height;
  topBand->SetAnchoredPosition({0.0f, -TopBandShift(height)});
}

void GameplayHud::LateUpdate() {
  KeepTopBandClear();
  const GameManager* gm = GameManager::instance;
  if (!gm) return;
  const engine::WheeledVehicle* physics = gm->vsi ? gm->vsi->target.get() : nullptr;
  const float speed = physics ? std::abs(physics->speed()) : 0.0f;
  if (speedText) speedText->SetText(std::to_string(static_cast<int>(speed)));
  if (speedGauge) speedGauge->SetFillAmount(std::clamp(speed / topSpeed, 0.0f, 1.0f));
  if (distanceText && centreLine && !centreLine->empty() && gm->vehicleObj) {
    const engine::Vector3 position = gm->vehicleObj->transform().position();
    lastProjection_ = centreLine->Project(position, lastProjection_, kProjectionWindow);
    // A respawn moves the vehicle far from the searched stretch: search the whole line once.
    if ((centreLine->Sample(lastProjection_).position - position).sqrMagnitude() > kLostSq) {
      lastProjection_ = centreLine->Project(position);
    }
    distanceText->SetText(FormatDistance(endDistance - lastProjection_));
  }
}

}  // namespace game
