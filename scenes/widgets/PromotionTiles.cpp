/*
 * Builds the cross-promotion widgets and wires them to the handlers that fill them. In both
 * builders the outer tile stays active and carries the handler, while the visible picture is a
 * child that starts hidden, so hiding the picture does not switch off the handler's object. The
 * config address and logging switch come from the build settings. The larger tile also has a close
 * button, whose listener hides the promotion and brings the coin bar back.
 */
#include "scenes/widgets/PromotionTiles.h"

#include "crosspromo/NativeAdsLinkHandler.h"
#include "crosspromo/SelfCrossPromotionHandler.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiPalette.h"
#include "services/SoundManager.h"

namespace game {

using engine::GameObject;
using engine::Handle;
using engine::UiFactory;
using engine::Vector2;
namespace palette = engine::UiPalette;

namespace {

void Place(engine::Component& widget, Vector2 anchor, Vector2 offset, Vector2 size) {
  UiFactory::Place(engine::RectTransform::Require(widget.gameObject()), anchor, offset, size);
}

}  // namespace

void CreatePromotionTile(engine::Transform& parent, GameObject& coinBar,
                         const PromotionTileLayout& layout) {
  const float side = layout.size;
  engine::RectTransform& tile = UiFactory::CreateRect(parent, "CrossPromoTile", {side, side});
  UiFactory::Place(tile, layout.anchor, layout.offset, {side, side});

  // The picture takes the upper 80% of the tile. For a side of 200 it is 200 x 160, and the play
  // button, 140 wide, hangs 40 below it, just reaching the tile's bottom edge.
  const Vector2 pictureSize{side, side * 0.8f};
  engine::Image& picture = UiFactory::CreateImage(tile.transform(), "PromoImage", pictureSize);
  Place(picture, {0.5f, 1.0f}, {0.0f, 0.0f}, pictureSize);
  picture.SetPreserveAspect(true);
  const Vector2 playSize{side * 0.7f, 58.0f};
  engine::Button& play = UiFactory::CreateButton(picture.transform(), "PromoPlay", "Play", playSize,
                                                 palette::kPositive);
  Place(play, {0.5f, 0.0f}, {0.0f, -40.0f}, playSize);
  // The play button is a child of the picture and disappears with it. The close button hangs on
  // the tile instead, so it has to be hidden separately, here and in the listener below.
  picture.gameObject().SetActive(false);

  const Vector2 closeSize{54.0f, 54.0f};
  engine::Button& close =
      UiFactory::CreateButton(tile.transform(), "PromoClose", "X", closeSize, palette::kNegative);
  // The offset lets the button stick out 10 units past the tile's top right corner.
  Place(close, {1.0f, 1.0f}, {10.0f, 10.0f}, closeSize);
  close.gameObject().SetActive(false);

  auto& handler = tile.gameObject().AddComponent<SelfCrossPromotionHandler>();
  handler.configFileUrl = engine::BuildSettings::GetString("crossPromo.self.url");
  handler.logOn = engine::BuildSettings::GetBool("crossPromo.logOn", true);
  handler.PromoImage = picture;
  handler.PlayBtn = play;
  handler.closeBtn = close.gameObject();
  handler.coinsbar = coinBar;

  // The listener holds handles rather than references, so a click after one of these objects is
  // destroyed skips it instead of touching a dead object.
  const Handle<GameObject> pictureObject(picture.gameObject());
  const Handle<GameObject> closeObject(close.gameObject());
  const Handle<GameObject> bar(coinBar);
  close.onClick.AddListener([pictureObject, closeObject, bar] {
    SoundManager::Click();
    for (const auto& object : {pictureObject, closeObject}) {
      if (object) object->SetActive(false);
    }
    if (bar) bar->SetActive(true);
  });
}

void CreatePromotionIcon(engine::Transform& parent, const PromotionTileLayout& layout) {
  const Vector2 size{layout.size, layout.size};
  engine::RectTransform& tile = UiFactory::CreateRect(parent, "PromoIconTile", size);
  UiFactory::Place(tile, layout.anchor, layout.offset, size);
  engine::Image& icon = UiFactory::CreateImage(tile.transform(), "PromoIcon", size);
  Place(icon, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
  icon.SetPreserveAspect(true);
  // The icon itself is the button, so its whole area is clickable and hiding it also removes the
  // click target.
  engine::Button& play = icon.gameObject().AddComponent<engine::Button>();
  icon.gameObject().SetActive(false);

  auto& handler = tile.gameObject().AddComponent<IconLinkHandler>();
  handler.configFileUrl = engine::BuildSettings::GetString("crossPromo.icon.url");
  handler.logOn = engine::BuildSettings::GetBool("crossPromo.logOn", true);
  handler.PromoImage = icon;
  handler.PlayBtn = play;
}

}  // namespace game
