/*
 * Makes the editor's panels, buttons, texts and popups from UiFactory's parts, so that they share
 * one look and one way of being placed. PanelAt, ButtonAt and TextAt each create an object under
 * the parent, style it and hand anchor, offset and size to Place; PopupAt is put together from
 * those three. Callers may restyle a widget through the returned reference, or change a button
 * later with SetLabel and SetColor.
 */
#include "editor/ui/EditorWidgets.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace game::editor {

using engine::UiFactory;
using engine::Vector2;

namespace {
constexpr float kCorner = 6.0f;

void Place(engine::GameObject& object, Vector2 anchor, Vector2 at, Vector2 size) {
  UiFactory::Place(engine::RectTransform::Require(object), anchor, at, size);
}
}  // namespace

engine::Image& PanelAt(engine::Transform& parent, const std::string& name, Vector2 anchor,
                       Vector2 at, Vector2 size) {
  engine::Image& panel = UiFactory::CreateImage(parent, name, size, engine::UiPalette::kPanel);
  panel.SetCornerRadius(kCorner);
  Place(panel.gameObject(), anchor, at, size);
  return panel;
}

engine::Button& ButtonAt(engine::Transform& parent, const std::string& name,
                         const std::string& label, Vector2 anchor, Vector2 at, Vector2 size,
                         std::function<void()> onClick, const engine::Color& color) {
  // Every button gets its label object, so one made blank can be labelled later.
  engine::Button& button = UiFactory::CreateButton(parent, name, " ", size, color);
  button.image()->SetCornerRadius(kCorner);
  if (auto* text = button.GetComponentInChildren<engine::Text>(true)) {
    text->SetText(label);
    text->SetFontSize(kTextSize);
    text->SetBold(true);
  }
  Place(button.gameObject(), anchor, at, size);
  button.onClick.AddListener(std::move(onClick));
  return button;
}

engine::Text& TextAt(engine::Transform& parent, const std::string& name, const std::string& text,
                     Vector2 anchor, Vector2 at, Vector2 size, engine::TextAnchor alignment,
                     const engine::Color& color) {
  engine::Text& label = UiFactory::CreateText(parent, name, text, kTextSize, alignment, color);
  // A label lying on a button or a panel must not take the pointer from it.
  label.SetRaycastTarget(false);
  Place(label.gameObject(), anchor, at, size);
  return label;
}

engine::Transform& PopupAt(engine::Transform& canvas, const std::string& name, Vector2 size,
                           const std::string& title) {
  engine::Image& shade = UiFactory::CreatePanel(canvas, name, engine::UiPalette::kOverlay);
  engine::RectTransform::Require(shade.gameObject()).StretchToParent();
  shade.gameObject().AddComponent<engine::FocusScope>();
  // An anchor of one half with no offset centres the box on the shade.
  engine::Image& box = PanelAt(shade.transform(), name + "Box", {0.5f, 0.5f}, {}, size);
  TextAt(box.transform(), name + "Title", title, {0.0f, 1.0f}, {16.0f, -10.0f}, {600.0f, 36.0f})
      .SetFontSize(24);
  // Close hides the shade rather than the box: the box is its child and goes with it, so showing
  // the popup again takes one SetActive on the shade.
  const engine::Handle<engine::GameObject> popup(shade.gameObject());
  engine::Button& close = ButtonAt(
      box.transform(), name + "Close", "Close", {1.0f, 0.0f}, {-16.0f, 12.0f}, {140.0f, 40.0f},
      [popup] {
        if (popup) popup->SetActive(false);
      },
      engine::UiPalette::kNegative);
  engine::FocusScope::MarkCancel(close);
  return box.transform();
}

void SetLabel(engine::Button& button, const std::string& label) {
  if (auto* text = button.GetComponentInChildren<engine::Text>(true)) text->SetText(label);
}

void SetColor(engine::Button& button, const engine::Color& color) {
  if (auto* image = button.image()) image->SetColor(color);
}

std::string FormatNumber(double value) {
  // Infinity and NaN have no digits to trim, so they show as a dash.
  if (!std::isfinite(value)) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The loop above stops at the point, which protects the zeros of whole numbers: 100.00 becomes
  // "100." and here "100", while 12.50 has already ended as "12.5".
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative such as -0.001 prints as -0.00 and is trimmed to "-0", so its sign is dropped
  // here.
  return s == "-0" ? "0" : s;
}

}  // namespace game::editor
