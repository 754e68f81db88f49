/*
 * Makes the garage's rims and vinyl pictures in code instead of loading them. BuildRim combines a
 * shape from a table with the size of a rim set and assembles primitive meshes under an anchor,
 * taking its materials from a cache keyed by colour. VinylTexture draws a picture pixel by pixel
 * on first request, through a pattern function or a camouflage palette, and hands out the same
 * texture afterwards. Both caches are static and unlocked, and nothing here empties them.
 */
#include "garage/GarageArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Describes a design independently of its size: widths are fractions of the radius, so one entry
// fits each rim set.
struct RimShape {
  int spokes;
  float spokeWidth;  // fraction of the radius
  float twist;       // degrees each spoke leans
  bool lip;          // a bright outer ring
  bool dish;         // a solid disc behind the spokes
  Color color;
};

// Ten shapes, told apart at a glance: spoke count, width, lean, lip and finish.
constexpr std::array<RimShape, kRimDesigns> kShapes{{
    {5, 0.22f, 0.0f, false, true, {0.78f, 0.80f, 0.84f, 1.0f}},    // classic silver five
    {6, 0.12f, 0.0f, true, false, {0.12f, 0.12f, 0.14f, 1.0f}},    // black six with lip
    {10, 0.08f, 18.0f, false, false, {1.0f, 0.78f, 0.22f, 1.0f}},  // gold turbine
    {3, 0.34f, 0.0f, false, true, {0.93f, 0.30f, 0.30f, 1.0f}},    // red tri-blade
    {8, 0.10f, 0.0f, true, false, {0.95f, 0.96f, 0.98f, 1.0f}},    // chrome eight
    {12, 0.06f, 30.0f, true, true, {0.16f, 0.62f, 0.98f, 1.0f}},   // blue swirl
    {4, 0.28f, 0.0f, false, false, {0.55f, 0.36f, 0.20f, 1.0f}},   // bronze cross
    {7, 0.14f, -22.0f, true, false, {0.30f, 0.80f, 0.42f, 1.0f}},  // green hook
    {5, 0.10f, 0.0f, true, true, {0.35f, 0.37f, 0.42f, 1.0f}},     // gunmetal split
    {16, 0.04f, 0.0f, false, true, {1.0f, 0.55f, 0.10f, 1.0f}},    // orange mesh
}};

struct SetSize {
  float radius;
  float width;
};

// The single source for sizes: BuildRim, RimRadius and RimWidth all read it, so a change here
// keeps them in step.
SetSize SizeOf(RimSet set) {
  switch (set) {
    case RimSet::Monster:
      return {0.62f, 0.40f};
    case RimSet::TruckFront:
      return {0.42f, 0.28f};
    case RimSet::TruckRear:
      return {0.44f, 0.34f};
    case RimSet::Ordinary:
      break;
  }
  return {0.27f, 0.20f};
}

// Rims with the same colour share one material, so editing a returned material recolours all of
// them. The key leaves out alpha; colours that differ only in alpha would get whichever was made
// first.
std::shared_ptr<engine::Material> Finish(const Color& color) {
  static std::map<std::array<float, 3>, std::shared_ptr<engine::Material>> cache;
  auto& material = cache[{color.r, color.g, color.b}];
  if (!material) material = engine::Material::Create(engine::ShaderKind::Lit, color, "RimFinish");
  return material;
}

// Creates a child of the rim with its own mesh and a shared material; the caller sets its local
// pose.
GameObject& Part(GameObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                 const Color& color) {
  GameObject& part = GameObject::Create(name);
  part.transform().SetParent(&parent.transform(), false);
  part.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  part.AddComponent<engine::MeshRenderer>().SetSharedMaterial(Finish(color));
  return part;
}

// Scales the colour and forces alpha to 1; a factor of 0.7 turns 0.78 into 0.546.
Color Shade(const Color& c, float k) {
  return {c.r * k, c.g * k, c.b * k, 1.0f};
}

// ---- vinyl pictures ----

constexpr int kVinylSize = 128;

using Painter = float (*)(float u, float v, int variant);

// Like the other painters, takes u and v between 0 and 1 and returns 1 where the pattern is
// painted. Here k adds stripes: 0 gives two and 5 gives seven, each covering 35 percent of its
// period.
float Stripe(float u, float, int k) {
  return std::fmod(u * (2.0f + static_cast<float>(k)), 1.0f) < 0.35f ? 1.0f : 0.0f;
}
float Racing(float u, float, int k) {
  // Half-width of the two bands. At 0.06 they cover 0.36 to 0.48 and 0.52 to 0.64; at 0.08 they
  // would meet at 0.5.
  const float w = 0.06f + 0.02f * static_cast<float>(k % 3);
  return std::abs(u - 0.42f) < w || std::abs(u - 0.58f) < w ? 1.0f : 0.0f;
}
float Checks(float u, float v, int k) {
  const int cells = 4 + 2 * k;
  // Cells whose column and row add up to an odd number are painted, which makes neighbours
  // alternate.
  return ((static_cast<int>(u * cells) + static_cast<int>(v * cells)) % 2) ? 1.0f : 0.0f;
}
float Dots(float u, float v, int k) {
  const float cells = 4.0f + static_cast<float>(k);
  const float du = std::fmod(u * cells, 1.0f) - 0.5f;
  const float dv = std::fmod(v * cells, 1.0f) - 0.5f;
  // Compares squared distances, so 0.09 means a dot radius of 0.3 of a cell.
  return du * du + dv * dv < 0.09f ? 1.0f : 0.0f;
}
float Flames(float u, float v, int k) {
  const float edge = 0.45f + 0.18f * std::sin(v * (10.0f + 3.0f * static_cast<float>(k)));
  // The painted side reaches less far as v grows, and the sine makes its edge wavy.
  return u < edge - 0.25f * v ? 1.0f : 0.0f;
}
float Zigzag(float u, float v, int k) {
  const float teeth = 4.0f + static_cast<float>(k);
  // A triangle wave running from 1 down to 0 and back in each tooth; it moves the band's centre
  // between v 0.4 and 0.6.
  const float tri = std::abs(std::fmod(u * teeth, 1.0f) - 0.5f) * 2.0f;
  return std::abs(v - 0.5f - 0.2f * (tri - 0.5f)) < 0.12f ? 1.0f : 0.0f;
}
float Rings(float u, float v, int k) {
  const float r = std::hypot(u - 0.5f, v - 0.5f) * (6.0f + 2.0f * static_cast<float>(k));
  return std::fmod(r, 1.0f) < 0.45f ? 1.0f : 0.0f;
}
float Star(float u, float v, int k) {
  const float a = std::atan2(v - 0.5f, u - 0.5f);
  const float r = std::hypot(u - 0.5f, v - 0.5f);
  const float points = 5.0f + static_cast<float>(k);
  // The outline's radius swings between 0.08 and 0.36 around the centre, once per point.
  return r < 0.22f + 0.14f * std::cos(a * points) ? 1.0f : 0.0f;
}
float Diagonal(float u, float v, int k) {
  return std::fmod((u + v) * (3.0f + static_cast<float>(k)), 1.0f) < 0.4f ? 1.0f : 0.0f;
}
float Waves(float u, float v, int k) {
  return std::sin(u * 18.0f + std::sin(v * (6.0f + static_cast<float>(k))) * 3.0f) > 0.3f ? 1.0f
                                                                                          : 0.0f;
}
float Blobs(float u, float v, int k) {
  // Overlapping sine fields give soft camouflage patches.
  const float s = static_cast<float>(k) * 1.7f;
  // Unlike the painters above, this returns a sum between -3 and 3, which Draw splits into three
  // colours. The design number only shifts the phases, so patches move while keeping their scale.
  return std::sin(u * 11.0f + s) + std::sin(v * 9.0f - s) + std::sin((u + v) * 7.0f + s * 0.5f);
}

// Indexed by design, with Draw passing half the design number as the variant. Stripe and Checks
// appear twice but look different: designs 0 and 10 get variants 0 and 5.
constexpr std::array<Painter, kVinylDesigns> kPatterns{
    Stripe, Racing, Checks, Dots, Flames, Zigzag, Rings, Star, Diagonal, Waves, Stripe, Checks};

/// Camouflage palettes: woodland, desert, snow, urban, jungle, night, ocean, autumn, digital
/// green, sand, arctic, crimson.
constexpr std::array<std::array<Color, 3>, kVinylDesigns> kCamo{{
    {{{0.24f, 0.33f, 0.18f, 1}, {0.45f, 0.40f, 0.24f, 1}, {0.12f, 0.14f, 0.10f, 1}}},
    {{{0.80f, 0.68f, 0.48f, 1}, {0.62f, 0.48f, 0.30f, 1}, {0.90f, 0.82f, 0.66f, 1}}},
    {{{0.95f, 0.96f, 0.98f, 1}, {0.72f, 0.76f, 0.82f, 1}, {0.50f, 0.54f, 0.60f, 1}}},
    {{{0.45f, 0.47f, 0.50f, 1}, {0.25f, 0.26f, 0.28f, 1}, {0.70f, 0.71f, 0.73f, 1}}},
    {{{0.10f, 0.40f, 0.16f, 1}, {0.30f, 0.55f, 0.12f, 1}, {0.05f, 0.20f, 0.08f, 1}}},
    {{{0.10f, 0.12f, 0.22f, 1}, {0.20f, 0.24f, 0.38f, 1}, {0.04f, 0.05f, 0.10f, 1}}},
    {{{0.10f, 0.35f, 0.60f, 1}, {0.20f, 0.55f, 0.80f, 1}, {0.05f, 0.18f, 0.35f, 1}}},
    {{{0.70f, 0.35f, 0.10f, 1}, {0.90f, 0.60f, 0.15f, 1}, {0.40f, 0.18f, 0.06f, 1}}},
    {{{0.35f, 0.45f, 0.25f, 1}, {0.20f, 0.28f, 0.15f, 1}, {0.55f, 0.60f, 0.40f, 1}}},
    {{{0.92f, 0.80f, 0.55f, 1}, {0.75f, 0.60f, 0.38f, 1}, {0.98f, 0.92f, 0.75f, 1}}},
    {{{0.85f, 0.92f, 0.98f, 1}, {0.60f, 0.75f, 0.90f, 1}, {0.98f, 0.99f, 1.00f, 1}}},
    {{{0.60f, 0.08f, 0.10f, 1}, {0.85f, 0.20f, 0.18f, 1}, {0.30f, 0.04f, 0.05f, 1}}},
}};

// Indexes the pattern and palette tables unchecked, so type and design must have passed
// VinylTexture's range test.
std::shared_ptr<engine::Texture> Draw(int type, int design) {
  auto texture = engine::Texture::CreateShared(kVinylSize, kVinylSize);
  for (int y = 0; y < kVinylSize; ++y) {
    for (int x = 0; x < kVinylSize; ++x) {
      // Samples pixel centres, from about 0.004 to 0.996, so u and v never reach 1 and the cell
      // patterns do not spill into an extra cell.
      const float u = (static_cast<float>(x) + 0.5f) / kVinylSize;
      const float v = (static_cast<float>(y) + 0.5f) / kVinylSize;
      // Pixels the pattern leaves unpainted stay clear.
      Color c = Color::clear();
      if (type == 3) {
        const float f = Blobs(u, v, design);
        const auto& p = kCamo[design];
        // The middle band, above -0.4 up to 0.8, takes the second palette colour; higher values
        // take the third and lower ones the first.
        c = f > 0.8f ? p[2] : (f > -0.4f ? p[1] : p[0]);
      } else {
        const float on = kPatterns[design](u, v, design / 2);
        // Colourful designs are white (tinted by the sticker colour); plain ones dark grey.
        if (on > 0.5f) c = type == 2 ? Color::white() : Color{0.1f, 0.1f, 0.12f, 0.9f};
      }
      texture->SetPixel(x, y, c);
    }
  }
  texture->Apply();
  return texture;
}

}  // namespace

float RimRadius(RimSet set) {
  return SizeOf(set).radius;
}

float RimWidth(RimSet set) {
  return SizeOf(set).width;
}

// Builds a new rim on each call and leaves any rim already under the anchor in place. An
// out-of-range design is clamped, so 12 gives the last shape.
GameObject& BuildRim(RimSet set, int design, engine::Transform& anchor) {
  const RimShape& shape = kShapes[std::clamp(design, 0, kRimDesigns - 1)];
  // The width decides how far out the face sits: the ordinary 0.20 puts it at 0.105 from the
  // anchor.
  const SetSize size = SizeOf(set);
  GameObject& rim = GameObject::Create("Rim");
  rim.transform().SetParent(&anchor, false);

  // The face sits just outside the tyre's side, looking along +x.
  const float face = size.width * 0.5f + 0.005f;
  const float r = size.radius;
  if (shape.dish) {
    GameObject& dish = Part(rim, "Dish", engine::MeshFactory::Cylinder(r * 0.92f, 0.02f, 20),
                            Shade(shape.color, 0.7f));
    // Set slightly behind the face so the spokes stand out in front of it.
    dish.transform().SetLocalPosition({face - 0.012f, 0.0f, 0.0f});
    // A quarter turn about z lays the cylinder's axis along x, the direction the face looks; the
    // hub needs the same turn.
    dish.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
  }
  for (int s = 0; s < shape.spokes; ++s) {
    // Spreads the spokes evenly around the x axis: five of them stand at 0, 72, 144, 216 and 288
    // degrees.
    const float angle = 360.0f * static_cast<float>(s) / static_cast<float>(shape.spokes);
    GameObject& spoke =
        Part(rim, "Spoke", engine::MeshFactory::Box({0.03f, r * 0.85f, r * shape.spokeWidth}),
             shape.color);
    spoke.transform().SetLocalEulerAngles({angle, shape.twist, 0.0f});
    // Needs the rotation set just before, because the offset is turned with the spoke. The box is
    // 0.85 of the radius long and centred at 0.45, so it runs from 0.025 to 0.875 of the radius.
    spoke.transform().SetLocalPosition(spoke.transform().localRotation() *
                                       Vector3{face, r * 0.45f, 0.0f});
  }
  // Its radius of 0.2 covers the inner ends of the spokes, and it sits a little further out than
  // they do.
  GameObject& hub = Part(rim, "Hub", engine::MeshFactory::Cylinder(r * 0.2f, 0.05f, 12),
                         Shade(shape.color, 0.85f));
  hub.transform().SetLocalPosition({face + 0.01f, 0.0f, 0.0f});
  hub.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
  if (shape.lip) {
    // Centred at 0.93 of the radius, just beyond the spoke tips, and given the same bright colour
    // whatever the shape's own.
    GameObject& lip = Part(rim, "Lip", engine::MeshFactory::Torus(r * 0.93f, 0.025f, 24, 4),
                           Color{0.95f, 0.95f, 0.97f, 1.0f});
    lip.transform().SetLocalPosition({face, 0.0f, 0.0f});
    lip.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
  }
  return rim;
}

std::shared_ptr<engine::Texture> VinylTexture(int vinylType, int design) {
  // Rejects bad numbers before the cache is touched, so they neither add entries nor reach Draw's
  // tables. Callers must expect null.
  if (vinylType < 1 || vinylType > 3 || design < 0 || design >= kVinylDesigns) return nullptr;
  static std::map<std::pair<int, int>, std::shared_ptr<engine::Texture>> cache;
  // A first request inserts an empty pointer, which the next line fills. The texture is shared, so
  // painting on it would alter it for each user.
  auto& texture = cache[{vinylType, design}];
  if (!texture) texture = Draw(vinylType, design);
  return texture;
}

std::shared_ptr<engine::Texture> NoVinylTexture() {
  // Created on the first call and then shared by all callers.
  static const std::shared_ptr<engine::Texture> clear = engine::Texture::CreateShared(1, 1);
  return clear;
}

}  // namespace game
