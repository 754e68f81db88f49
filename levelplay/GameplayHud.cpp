/*
 * Refreshes the driving readouts and the screen-dependent layout once a frame, after the regular
 * updates. Layout runs first and needs no level controller; speed and distance are then read from
 * GameManager::instance. Both layout steps remember what they last handled and return early when
 * nothing has changed. The distance readout also carries state between frames: each projection
 * onto the centre line starts from the previous one.
 */
#include "levelplay/GameplayHud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/render/Screen.h"
#include "engine/sdk/MediationBanner.h"
#include "engine/ui/Canvas.h"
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
// Squared, to compare with sqrMagnitude without a square root: the limit is 25 m from the line.
constexpr float kLostSq = 25.0f * 25.0f;
}  // namespace

// Clamps first, then rounds to the nearest metre: 12.6 gives "13 m" and -3 gives "0 m".
std::string GameplayHud::FormatDistance(float metres) {
  return std::to_string(static_cast<int>(std::lround(std::max(metres, 0.0f)))) + " m";
}

float GameplayHud::TopBandShift(int screenWidth, int screenHeight, float canvasScale) {
  constexpr float kBannerUnits = 50.0f;
  if (screenWidth <= 0 || screenHeight <= 0 || canvasScale <= 0.0f) return 0.0f;
  const engine::MediationBanner banner(engine::MediationBannerSize::Smart,
                                       engine::MediationBannerPosition::Top);
  // Converts pixels to canvas units. A banner 90 pixels high at scale 1 covers 90 units, so the
  // band moves 40; at scale 2 it covers 45, which fits in the 50 reserved, so the shift is 0.
  const float covered = banner.ScreenRect(screenWidth, screenHeight).height / canvasScale;
  return std::max(0.0f, covered - kBannerUnits);
}

float GameplayHud::TopBandShiftFor(const engine::RectTransform& rect) {
  engine::Canvas* canvas = rect.GetComponentInParent<engine::Canvas>();
  const float scale = canvas ? canvas->rootCanvas().scaleFactor() : 1.0f;
  return TopBandShift(engine::Screen::width(), engine::Screen::height(), scale);
}

void GameplayHud::KeepTopBandClear() {
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  // The size is stored only when topBand exists, so a band assigned later still gets its first
  // placement.
  if (!topBand || (width == screenWidth_ && height == screenHeight_)) return;
  screenWidth_ = width;
  screenHeight_ = height;
  topBand->SetAnchoredPosition({0.0f, -TopBandShiftFor(*topBand)});
}

void GameplayHud::PackTopRightButtons() {
  unsigned shown = 0;
  for (std::size_t i = 0; i < topRightButtons.size(); ++i) {
    const auto& button = topRightButtons[i];
    if (button && button->gameObject().activeSelf()) shown |= 1u << i;
  }
  // The starting mask of all ones differs from a normal first result, which forces the first
  // packing.
  if (shown == shownButtons_) return;
  shownButtons_ = shown;
  // With the default margin and stride and the middle one of three buttons hidden, the first goes
  // to x = -24 and the third to -120, leaving no gap.
  float x = -buttonMargin;
  for (const auto& button : topRightButtons) {
    if (!button || !button->gameObject().activeSelf()) continue;
    button->SetAnchoredPosition({x, button->anchoredPosition().y});
    x -= buttonStride;
  }
}

void GameplayHud::LateUpdate() {
  KeepTopBandClear();
  PackTopRightButtons();
  const GameManager* gm = GameManager::instance;
  if (!gm) return;
  const engine::WheeledVehicle* physics = gm->vsi ? gm->vsi->target.get() : nullptr;
  const float speed = physics ? std::abs(physics->speed()) : 0.0f;
  if (speedText) speedText->SetText(std::to_string(static_cast<int>(speed)));
  // At the default top speed, 110 km/h fills half the dial; anything above 220 stays full.
  if (speedGauge) speedGauge->SetFillAmount(std::clamp(speed / topSpeed, 0.0f, 1.0f));
  if (distanceText && centreLine && !centreLine->empty() && gm->vehicleObj) {
    const engine::Vector3 position = gm->vehicleObj->transform().position();
    lastProjection_ = centreLine->Project(position, lastProjection_, kProjectionWindow);
    // A respawn moves the vehicle far from the searched stretch: search the whole line once.
    if ((centreLine->Sample(lastProjection_).position - position).sqrMagnitude() > kLostSq) {
      lastProjection_ = centreLine->Project(position);
    }
    // Past the end marker the difference turns negative, and FormatDistance shows it as "0 m".
    distanceText->SetText(FormatDistance(endDistance - lastProjection_));
  }
}

}  // namespace game
