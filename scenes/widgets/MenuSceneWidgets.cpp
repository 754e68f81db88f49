/*
 * Builds the menu's common widgets in code, so that screens share one look. The helpers stack on
 * each other: Place positions objects, Panel and Label add the styling, and Popup, CoinBar and
 * Notice are put together from those. Builders return the part a caller goes on to change, which
 * is not always the outermost object. Most widgets are fixed once built, but the coin display
 * keeps itself current through CoinsFollower, which reads the stored total every frame.
 */
#include "scenes/widgets/MenuSceneWidgets.h"

#include <string>
#include <utility>

#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "levelplay/objdisable.h"
#include "scenes/widgets/CoinIcon.h"

namespace game::menu {
namespace {

/// Keeps a coin display on the stored total, whichever screen changed it.
class CoinsFollower : public engine::Component {
 public:
  engine::Handle<engine::Text> text;
  void Update() override {
    const int coins = engine::PlayerPrefs::GetInt(PrefKeys::Coins);
    // The text is rewritten only when the total changes. With no text the shown value is left
    // alone, so the total is still written once a text is there.
    if (coins == shown_ || !text) return;
    shown_ = coins;
    text->SetText(std::to_string(coins));
  }

 private:
  // Starts at a value no ordinary total has, so that a total of 0 is also written on the first
  // update.
  int shown_ = -1;
};

}  // namespace

using engine::UiFactory;
using engine::Vector2;
namespace palette = engine::UiPalette;

void Place(engine::GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
  UiFactory::Place(engine::RectTransform::Require(object), anchor, position, size);
}

engine::GameObject& FullScreen(engine::Transform& parent, const std::string& name, bool active) {
  engine::GameObject& panel = engine::GameObject::Create(name);
  panel.transform().SetParent(&parent, false);
  engine::RectTransform::Require(panel).StretchToParent();
  panel.AddComponent<engine::FocusScope>();
  panel.SetActive(active);
  return panel;
}

engine::Image& Panel(engine::Transform& parent, const std::string& name, Vector2 size,
                     Vector2 anchor, Vector2 position, const engine::Color& color) {
  engine::Image& panel = UiFactory::CreateImage(parent, name, size, color);
  panel.SetCornerRadius(palette::kCornerRadius + 6.0f);
  Place(panel.gameObject(), anchor, position, size);
  return panel;
}

// Returns the inner box, not the dimmer. To show or hide the whole popup, switch the box's parent;
// switching the box alone would leave the dimmer over the screen.
engine::Image& Popup(engine::Transform& parent, const std::string& name, Vector2 size) {
  engine::Image& dim = UiFactory::CreatePanel(parent, name, palette::kOverlay);
  // Square corners let the dimmer reach into the corners of the screen.
  dim.SetCornerRadius(0.0f);
  dim.gameObject().AddComponent<engine::FocusScope>();
  return Panel(dim.transform(), name + "Box", size);
}

// The text is centred in its box; callers that need it at the left change the alignment on the
// returned text, as Bar and CoinBar do. It is no raycast target, so a label lying over a button
// does not take its clicks.
engine::Text& Label(engine::Transform& parent, const std::string& name, const std::string& text,
                    int size, Vector2 anchor, Vector2 position, Vector2 box,
                    const engine::Color& color, bool bold) {
  engine::Text& label =
      UiFactory::CreateText(parent, name, text, size, engine::TextAnchor::MiddleCenter, color);
  label.SetBold(bold);
  label.SetRaycastTarget(false);
  Place(label.gameObject(), anchor, position, box);
  return label;
}

engine::Button& ActionButton(engine::Transform& parent, const std::string& name,
                             const std::string& label, Vector2 anchor, Vector2 position,
                             Vector2 size, const engine::Color& color,
                             std::function<void()> onClick) {
  engine::Button& button = UiFactory::CreateButton(parent, name, label, size, color);
  Place(button.gameObject(), anchor, position, size);
  button.onClick.AddListener(std::move(onClick));
  return button;
}

// The mark is a child of the button, centred 6 units above its bottom edge, and so moves and hides
// with it. The caller lights it by activating the returned object.
engine::GameObject& LitMark(engine::Button& button, const std::string& name) {
  engine::Image& dot = UiFactory::CreateImage(button.transform(), name, {}, palette::kAccent);
  dot.SetCornerRadius(8.0f);
  dot.SetRaycastTarget(false);
  Place(dot.gameObject(), {0.5f, 0.0f}, {0.0f, 6.0f}, {80.0f, 8.0f});
  dot.gameObject().SetActive(false);
  return dot.gameObject();
}

engine::Image& Bar(engine::Transform& parent, const std::string& name, const std::string& caption,
                   Vector2 position, float width, const engine::Color& color) {
  Label(parent, name + "Caption", caption, 22, {0.0f, 1.0f}, position, {150.0f, 30.0f},
        palette::kTextMuted, true)
      .SetAlignment(engine::TextAnchor::MiddleLeft);
  // The bar starts where the 150-wide caption box ends: at position.x = 20 the caption takes 20 to
  // 170 and the track begins at 170.
  const Vector2 at{position.x + 150.0f, position.y};
  engine::Image& track = UiFactory::CreateImage(parent, name + "Track", {}, palette::kPanelLight);
  track.SetCornerRadius(9.0f);
  track.SetRaycastTarget(false);
  Place(track.gameObject(), {0.0f, 1.0f}, at, {width, 22.0f});
  // The fill has the same place and size as the track and is created after it, so it lies on top
  // and the track shows through only where it is not filled. It carries the plain name, while the
  // track and caption get suffixes.
  engine::Image& fill = UiFactory::CreateImage(parent, name, {}, color);
  fill.SetCornerRadius(9.0f);
  fill.SetType(engine::Image::Type::Filled);
  fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
  // Starts empty; the caller sets the amount on the returned image.
  fill.SetFillAmount(0.0f);
  fill.SetRaycastTarget(false);
  Place(fill.gameObject(), {0.0f, 1.0f}, at, {width, 22.0f});
  return fill;
}

engine::Text& CoinBar(engine::Transform& parent, const std::string& name,
                      const std::string& textName) {
  engine::Image& bar = Panel(parent, name, {300.0f, 76.0f}, {0.0f, 1.0f}, {24.0f, -64.0f});
  // The coin spans 14 to 62 and the text box starts at 76, which leaves equal gaps of 14 on both
  // sides of the coin. The text box ends at 286, inside the bar's 300.
  CoinIcon(bar.transform(), name + "Icon", 48.0f, 14.0f);
  engine::Text& text = Label(bar.transform(), textName, "0", 40, {0.0f, 0.5f}, {76.0f, 0.0f},
                             {210.0f, 64.0f}, palette::kAccent, true);
  text.SetAlignment(engine::TextAnchor::MiddleLeft);
  // The "0" above stands only until the follower's first update.
  bar.gameObject().AddComponent<CoinsFollower>().text = text;
  return text;
}

// To show the notice, activate the returned object; the objdisable component on it holds the
// delay.
engine::GameObject& Notice(engine::Transform& parent, const std::string& name,
                           const std::string& text, int seconds) {
  engine::Image& notice =
      Panel(parent, name, {640.0f, 72.0f}, {0.5f, 0.0f}, {0.0f, 180.0f}, palette::kPanelLight);
  notice.SetRaycastTarget(false);
  Label(notice.transform(), name + "Text", text, 28, {0.5f, 0.5f}, {0.0f, 0.0f}, {620.0f, 64.0f},
        palette::kText, true);
  notice.gameObject().AddComponent<objdisable>().time = seconds;
  notice.gameObject().SetActive(false);
  return notice.gameObject();
}

// The arrow takes the lowest 40 of the 90 units and the bubble the top 54, so they overlap by 4.
// Sharing one colour, they read as a single shape without a gap; a change to one height has to
// keep that overlap.
engine::GameObject& Hint(engine::Transform& parent, const std::string& name,
                         const std::string& text, Vector2 anchor, Vector2 position) {
  engine::RectTransform& hint = UiFactory::CreateRect(parent, name, {260.0f, 90.0f});
  UiFactory::Place(hint, anchor, position, {260.0f, 90.0f});
  engine::Image& arrow =
      UiFactory::CreateImage(hint.transform(), name + "Arrow", {}, palette::kAccent);
  arrow.SetRaycastTarget(false);
  arrow.SetCornerRadius(6.0f);
  Place(arrow.gameObject(), {0.5f, 0.0f}, {0.0f, 0.0f}, {24.0f, 40.0f});
  engine::Image& bubble =
      UiFactory::CreateImage(hint.transform(), name + "Bubble", {}, palette::kAccent);
  bubble.SetRaycastTarget(false);
  Place(bubble.gameObject(), {0.5f, 1.0f}, {0.0f, 0.0f}, {260.0f, 54.0f});
  Label(bubble.transform(), name + "Text", text, 22, {0.5f, 0.5f}, {0.0f, 0.0f}, {250.0f, 50.0f},
        palette::kTextDark, true);
  hint.gameObject().SetActive(false);
  return hint.gameObject();
}

}  // namespace game::menu
