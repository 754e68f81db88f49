/*
 * Draws a flat side view of a garage vehicle into a new texture and wraps it as a sprite. The
 * vehicle's class picks the proportions, its spec gives the body colour, and rectangles and discs
 * are then painted back to front, each overwriting the pixels below it, so the order of the calls
 * decides what stays visible.
 */
#include "scenes/CarPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "vehicles/VehiclePrefabs.h"

namespace game {

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 128;

/// Proportions of a silhouette, in pixels of the picture.
struct Silhouette {
  int bodyBottom, bodyTop;    // the lower body
  int cabinLeft, cabinRight;  // the cabin on top of it
  int cabinTop;
  int wheelRadius;
};

Silhouette ShapeOf(VehicleClass vehicleClass) {
  switch (vehicleClass) {
    case VehicleClass::Truck:
      return {30, 70, 150, 230, 108, 20};
    case VehicleClass::MonsterTruck:
      return {52, 88, 80, 176, 118, 32};
    case VehicleClass::OffRoader:
      return {34, 70, 70, 190, 104, 22};
    case VehicleClass::MuscleCar:
      return {28, 56, 92, 170, 80, 18};
    default:
      return {28, 58, 80, 176, 88, 18};
  }
}

// The ranges are half-open: column x1 and row y1 are not painted, so a cabin that starts at
// bodyTop neither overlaps the body nor leaves a gap. An empty or reversed range paints nothing.
void Fill(engine::Texture& t, int x0, int y0, int x1, int y1, const engine::Color& c) {
  for (int y = std::max(y0, 0); y < std::min(y1, kHeight); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x1, kWidth); ++x) t.SetPixel(x, y, c);
  }
}

void Disc(engine::Texture& t, int cx, int cy, int r, const engine::Color& c) {
  for (int y = cy - r; y <= cy + r; ++y) {
    for (int x = cx - r; x <= cx + r; ++x) {
      if (x >= 0 && y >= 0 && x < kWidth && y < kHeight &&
          (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) {
        t.SetPixel(x, y, c);
      }
    }
  }
}

}  // namespace

std::shared_ptr<engine::Sprite> CarPicture(int index) {
  const VehicleSpec& spec = GarageVehicleSpec(index);
  const Silhouette s = ShapeOf(spec.vehicleClass);
  auto texture = engine::Texture::CreateShared(kWidth, kHeight);
  Fill(*texture, 0, 0, kWidth, kHeight, engine::Color{0, 0, 0, 0});
  const engine::Color body = spec.bodyColor;
  const engine::Color glass{0.55f, 0.75f, 0.9f, 1.0f};
  Fill(*texture, 16, s.bodyBottom, kWidth - 16, s.bodyTop, body);
  Fill(*texture, s.cabinLeft, s.bodyTop, s.cabinRight, s.cabinTop, body);
  Fill(*texture, s.cabinLeft + 8, s.bodyTop + 4, s.cabinRight - 8, s.cabinTop - 8, glass);
  // The wheels are centred on the body's lower edge at columns 60 and 196, and come last to cover
  // it. A truck's radius of 20 at row 30 reaches from row 10 to row 50, with a hub of radius 10.
  for (int cx : {60, kWidth - 60}) {
    Disc(*texture, cx, s.bodyBottom, s.wheelRadius, engine::Color{0.1f, 0.1f, 0.12f, 1.0f});
    Disc(*texture, cx, s.bodyBottom, s.wheelRadius / 2, engine::Color{0.75f, 0.78f, 0.82f, 1.0f});
  }
  texture->Apply();
  return engine::Sprite::Create(texture, engine::Rect{0, 0, kWidth, kHeight}, {0.5f, 0.5f});
}

}  // namespace game
