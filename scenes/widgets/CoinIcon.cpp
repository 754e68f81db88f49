/*
 * Draws a coin from three round images without any picture file. CoinIcon builds the gold base
 * disc and hangs the shine and then the face on it, so both move with the coin and scale from its
 * diameter.
 */
#include "scenes/widgets/CoinIcon.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiPalette.h"

namespace game {
namespace {

constexpr engine::Color kCoinFace{0.86f, 0.58f, 0.08f, 1.0f};
constexpr engine::Color kCoinShine{1.0f, 0.92f, 0.55f, 1.0f};

engine::Image& Disc(engine::Transform& parent, const std::string& name, float diameter,
                    const engine::Color& color, engine::Vector2 anchor, engine::Vector2 at) {
  engine::Image& disc = engine::UiFactory::CreateImage(parent, name, {}, color);
  // A corner radius of half the side turns the square image into a circle.
  disc.SetCornerRadius(diameter * 0.5f);
  disc.SetRaycastTarget(false);
  engine::UiFactory::Place(engine::RectTransform::Require(disc.gameObject()), anchor, at,
                           {diameter, diameter});
  return disc;
}

}  // namespace

engine::Image& CoinIcon(engine::Transform& parent, const std::string& name, float diameter,
                        float inset) {
  engine::Image& coin =
      Disc(parent, name, diameter, engine::UiPalette::kAccent, {0.0f, 0.5f}, {inset, 0.0f});
  // The shine must be created before the face, which covers most of it and leaves a light rim. At
  // diameter 48 the shine is 24 across and starts 2.88 below the coin's top, while the face is
  // 30.72 across and starts 8.64 below it.
  Disc(coin.transform(), name + "Shine", diameter * 0.5f, kCoinShine, {0.5f, 1.0f},
       {0.0f, -diameter * 0.06f});
  Disc(coin.transform(), name + "Face", diameter * 0.64f, kCoinFace, {0.5f, 0.5f}, {0.0f, 0.0f});
  return coin;
}

}  // namespace game
