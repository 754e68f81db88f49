/*
 * Draws simple textures in code, pixel by pixel. Each function creates a texture, fills it and
 * returns it to the caller as a new object. Loops run over the texture's own width and height,
 * because the requested size may have been clamped. The gradient, dot and ring switch to Clamp so
 * that opposite edges do not blend; the checker and stripes keep the default Repeat and can tile.
 */
#include "engine/render/TextureFactory.h"

#include <algorithm>
#include <cmath>

namespace engine::TextureFactory {

std::shared_ptr<Texture> White() {
  auto t = Texture::CreateShared(1, 1);
  t->SetPixel(0, 0, Color::white());
  t->SetFilterMode(FilterMode::Point);
  return t;
}

std::shared_ptr<Texture> Checker(int size, int cells, Color a, Color b) {
  auto t = Texture::CreateShared(size, size);
  const int n = std::max(1, cells);
  for (int y = 0; y < t->height(); ++y) {
    for (int x = 0; x < t->width(); ++x) {
      // Multiplying before dividing spreads the remainder over the cells: 10 pixels in 3 cells
      // gives widths 4, 3 and 3. An odd cell count starts and ends on the same colour, which shows
      // as a double-width cell when tiled.
      const int cx = x * n / t->width(), cy = y * n / t->height();
      t->SetPixel(x, y, (cx + cy) % 2 == 0 ? a : b);
    }
  }
  return t;
}

std::shared_ptr<Texture> Stripes(int size, int count, Color a, Color b, bool vertical) {
  auto t = Texture::CreateShared(size, size);
  const int n = std::max(1, count);
  for (int y = 0; y < t->height(); ++y) {
    for (int x = 0; x < t->width(); ++x) {
      const int band = vertical ? x * n / t->width() : y * n / t->height();
      t->SetPixel(x, y, band % 2 == 0 ? a : b);
    }
  }
  return t;
}

std::shared_ptr<Texture> Gradient(int width, int height, Color bottom, Color top) {
  auto t = Texture::CreateShared(width, height);
  for (int y = 0; y < t->height(); ++y) {
    const float v =
        t->height() > 1 ? static_cast<float>(y) / static_cast<float>(t->height() - 1) : 0.0f;
    const Color c = Color::Lerp(bottom, top, v);
    for (int x = 0; x < t->width(); ++x) t->SetPixel(x, y, c);
  }
  t->SetWrapMode(TextureWrapMode::Clamp);
  return t;
}

std::shared_ptr<Texture> SoftDot(int size) {
  auto t = Texture::CreateShared(size, size);
  const float half = static_cast<float>(t->width()) * 0.5f;
  for (int y = 0; y < t->height(); ++y) {
    for (int x = 0; x < t->width(); ++x) {
      // Measured from the pixel's centre, so the dot is symmetric for odd and even sizes.
      const float dx = (static_cast<float>(x) + 0.5f - half) / half;
      const float dy = (static_cast<float>(y) + 0.5f - half) / half;
      const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
      // Squaring softens the falloff: halfway out, alpha is 0.25 rather than 0.5. Colour stays
      // white throughout, so filtering adds no dark fringe.
      const float alpha = (1.0f - d) * (1.0f - d);
      t->SetPixel(x, y, Color{1.0f, 1.0f, 1.0f, alpha});
    }
  }
  t->SetWrapMode(TextureWrapMode::Clamp);
  return t;
}

std::shared_ptr<Texture> Ring(int size, float thickness) {
  auto t = Texture::CreateShared(size, size);
  const float half = static_cast<float>(t->width()) * 0.5f;
  const float inner = std::clamp(1.0f - thickness, 0.0f, 1.0f);
  for (int y = 0; y < t->height(); ++y) {
    for (int x = 0; x < t->width(); ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - half) / half;
      const float dy = (static_cast<float>(y) + 0.5f - half) / half;
      const float d = std::sqrt(dx * dx + dy * dy);
      float alpha = 0.0f;
      if (d <= 1.0f && d >= inner) {
        // Opacity peaks in the middle of the band and fades to both rims: thickness 0.5 gives
        // inner 0.5 and a peak at 0.75. The small extra term avoids dividing by zero when the
        // thickness is 0.
        const float mid = (1.0f + inner) * 0.5f, halfWidth = (1.0f - inner) * 0.5f + 1e-3f;
        alpha = 1.0f - std::fabs(d - mid) / halfWidth;
      }
      t->SetPixel(x, y, Color{1.0f, 1.0f, 1.0f, std::clamp(alpha, 0.0f, 1.0f)});
    }
  }
  t->SetWrapMode(TextureWrapMode::Clamp);
  return t;
}

}  // namespace engine::TextureFactory
