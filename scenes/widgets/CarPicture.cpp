/*
 * Paints a simple car silhouette pixel by pixel and wraps it in a sprite. CarPicture looks up the
 * vehicle's class and body colour, takes the proportions from ShapeOf and draws rectangles and
 * discs on a Canvas, where later shapes overwrite earlier ones. The finished buffer is then copied
 * into a new texture in one go. Each call paints a new picture; nothing is cached here.
 */
#include "scenes/widgets/CarPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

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
  // Heights count up from the bottom row. The body's bottom edge is also the height of the wheel
  // centres, so it must be at least the wheel radius or the tyres are cut off: the truck's 30 and
  // 20 leave 10 pixels below.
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
    // Any class without its own proportions gets this plain car shape.
    default:
      return {28, 58, 80, 176, 88, 18};
  }
}

/// RGBA8 pixels, row 0 at the bottom, painted in a buffer and handed to the texture at once.
class Canvas {
 public:
  using Rgba = std::array<std::uint8_t, 4>;

  // Zeroed bytes mean alpha 0, so whatever is not painted stays transparent.
  Canvas() : pixels_(static_cast<std::size_t>(kWidth * kHeight * 4), 0) {}

  // The upper bounds are exclusive, so rectangles sharing an edge value meet without overlapping.
  // Parts outside the picture are clipped.
  void Fill(int x0, int y0, int x1, int y1, const engine::Color& c) {
    const Rgba rgba = Bytes(c);
    for (int y = std::max(y0, 0); y < std::min(y1, kHeight); ++y) {
      for (int x = std::max(x0, 0); x < std::min(x1, kWidth); ++x) Set(x, y, rgba);
    }
  }

  // Unlike Fill, both ends are included, so the disc is 2r + 1 pixels across.
  void Disc(int cx, int cy, int r, const engine::Color& c) {
    const Rgba rgba = Bytes(c);
    for (int y = std::max(cy - r, 0); y <= std::min(cy + r, kHeight - 1); ++y) {
      for (int x = std::max(cx - r, 0); x <= std::min(cx + r, kWidth - 1); ++x) {
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) Set(x, y, rgba);
      }
    }
  }

  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

 private:
  static Rgba Bytes(const engine::Color& c) {
    Rgba out{};
    const float channels[4] = {c.r, c.g, c.b, c.a};
    for (int i = 0; i < 4; ++i) {
      // Clamping comes first because a channel outside 0..1 would not fit a byte; 0.55 becomes
      // 140.25 and rounds to 140.
      out[i] = static_cast<std::uint8_t>(std::lround(std::clamp(channels[i], 0.0f, 1.0f) * 255.0f));
    }
    return out;
  }

  // Does no bounds check: callers must clip first. Pixel (16, 28) starts at byte (28 * 256 + 16) *
  // 4 = 28736.
  void Set(int x, int y, const Rgba& rgba) {
    std::copy(rgba.begin(), rgba.end(), &pixels_[static_cast<std::size_t>((y * kWidth + x) * 4)]);
  }

  std::vector<std::uint8_t> pixels_;
};

}  // namespace

std::shared_ptr<engine::Sprite> CarPicture(int index) {
  const VehicleSpec& spec = GarageVehicleSpec(index);
  const Silhouette s = ShapeOf(spec.vehicleClass);
  Canvas picture;
  const engine::Color body = spec.bodyColor;
  const engine::Color glass{0.55f, 0.75f, 0.9f, 1.0f};
  picture.Fill(16, s.bodyBottom, kWidth - 16, s.bodyTop, body);
  picture.Fill(s.cabinLeft, s.bodyTop, s.cabinRight, s.cabinTop, body);
  // The window is inset within the cabin, leaving a body-coloured frame: 8 pixels at the sides and
  // top, 4 at the bottom.
  picture.Fill(s.cabinLeft + 8, s.bodyTop + 4, s.cabinRight - 8, s.cabinTop - 8, glass);
  // Wheels come last so that they cover the body's lower edge; the hub, half the radius, goes over
  // the tyre.
  for (int cx : {60, kWidth - 60}) {
    picture.Disc(cx, s.bodyBottom, s.wheelRadius, engine::Color{0.1f, 0.1f, 0.12f, 1.0f});
    picture.Disc(cx, s.bodyBottom, s.wheelRadius / 2, engine::Color{0.75f, 0.78f, 0.82f, 1.0f});
  }
  auto texture = engine::Texture::CreateShared(kWidth, kHeight);
  texture->SetPixels(picture.pixels());
  texture->Apply();
  return engine::Sprite::Create(texture, engine::Rect{0, 0, kWidth, kHeight}, {0.5f, 0.5f});
}

}  // namespace game
