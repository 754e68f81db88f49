/*
 * Converts colours between linear and sRGB, float and 8-bit, and RGB and HSV, and prints them.
 * Both HSV functions treat hue as 0..1 split into six sectors, so one undoes the other for
 * ordinary colours, apart from rounding. Alpha does not survive that trip: HSVToRGB returns 1.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

std::uint8_t ToByte(float f) {
  return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(f) * 255.0f));
}

float ToGamma(float c) {
  if (c <= 0.0031308f) return 12.92f * c;
  return 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

float ToLinear(float c) {
  // The same join as in ToGamma, seen from the encoded side: 0.0031308 * 12.92 is about 0.04045.
  if (c <= 0.04045f) return c / 12.92f;
  return std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

Color Color::gamma() const {
  return {ToGamma(r), ToGamma(g), ToGamma(b), a};
}
Color Color::linear() const {
  return {ToLinear(r), ToLinear(g), ToLinear(b), a};
}

Color32 Color::ToColor32() const {
  // NaN fails Clamp01's comparisons and would reach the cast; treat it as 0.
  auto safe = [](float f) { return std::isnan(f) ? 0.0f : f; };
  return {ToByte(safe(r)), ToByte(safe(g)), ToByte(safe(b)), ToByte(safe(a))};
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color Color::HSVToRGB(float h, float s, float v) {
  if (s <= 0.0f) return {v, v, v, 1.0f};
  // Casting a non-finite value to int is undefined, so such a hue counts as 0, which is red.
  if (!std::isfinite(h)) h = 0.0f;
  const float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
  // Repeat can round up to exactly 1, giving sector 6. Clamped to index 5 with f = 1, it yields
  // the same colour as hue 0.
  const int index = Mathf::Clamp(static_cast<int>(std::floor(sector)), 0, 5);
  const float f = sector - static_cast<float>(index);
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  // Hue 0.25 with s = v = 1 is sector 1.5: index 1, f = 0.5, giving (0.5, 1, 0).
  switch (index) {
    case 0:
      return {v, t, p, 1.0f};
    case 1:
      return {q, v, p, 1.0f};
    case 2:
      return {p, v, t, 1.0f};
    case 3:
      return {p, q, v, 1.0f};
    case 4:
      return {t, p, v, 1.0f};
    default:
      return {v, p, q, 1.0f};
  }
}

void Color::RGBToHSV(const Color& color, float& h, float& s, float& v) {
  const float max = color.maxColorComponent();
  const float min = Mathf::Min(color.r, Mathf::Min(color.g, color.b));
  const float delta = max - min;
  v = max;
  s = max > 0.0f ? delta / max : 0.0f;
  // Grey has no hue; returning here also avoids dividing by a zero delta.
  if (delta <= 0.0f) {
    h = 0.0f;
    return;
  }
  float sector;
  if (max == color.r) {
    // Negative when blue exceeds green, which Repeat wraps below: (1, 0, 0.5) gives -0.5, then a
    // hue of 11/12.
    sector = (color.g - color.b) / delta;
  } else if (max == color.g) {
    sector = 2.0f + (color.b - color.r) / delta;
  } else {
    sector = 4.0f + (color.r - color.g) / delta;
  }
  h = Mathf::Repeat(sector / 6.0f, 1.0f);
  if (h >= 1.0f) h = 0.0f;
}

std::ostream& operator<<(std::ostream& os, const Color& c) {
  return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

std::ostream& operator<<(std::ostream& os, const Color32& c) {
  // int{} makes the stream print numbers; a std::uint8_t would come out as a character.
  return os << "RGBA(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a}
            << ')';
}

}  // namespace engine
