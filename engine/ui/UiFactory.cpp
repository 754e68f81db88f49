/*
 * Assembles widgets as small trees of game objects and returns a reference to the one component or
 * object the caller goes on with. Parts under a parent start in Child as plain rectangles; a
 * builder then overrides their anchors, adds the graphics, and attaches the control component once
 * the parts it is handed exist. No state is kept between calls, so a finished widget lives only in
 * the hierarchy. UiLayout lists a parent before its children and hit-tests in reverse, so child
 * graphics are asked before the widget's own, which is why labels switch their raycast target off.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/ColorPickerControl.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressHoldButton.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// Shared start of every parented part. Size and position are written after the parent is set, and
// callers that need other anchors, pivot or stretching change them on the returned rectangle.
RectTransform& Child(Transform& parent, const std::string& name, Vector2 size) {
  GameObject& object = GameObject::Create(name);
  object.transform().SetParent(&parent, false);
  RectTransform& rect = RectTransform::Require(object);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(Vector2::zero());
  return rect;
}

Text& Label(Transform& parent, const std::string& text, int size, const Color& color) {
  RectTransform& rect = Child(parent, "Text", Vector2::zero());
  // The label covers the whole control, so MiddleCenter centres the text on the control's face
  // whatever its size.
  rect.StretchToParent();
  Text& label = rect.gameObject().AddComponent<Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetBold(true);
  label.SetAlignment(TextAnchor::MiddleCenter);
  label.SetColor(color);
  // The label is part of its control: hits go to the control beneath it.
  label.SetRaycastTarget(false);
  return label;
}

}  // namespace

GameObject& UiFactory::CreateCanvas(const std::string& name, int sortingOrder) {
  GameObject& object = GameObject::Create(name);
  RectTransform::Require(object);
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.SetSortingOrder(sortingOrder);
  // Brings the root rectangle up to the screen at once, so code that reads it before the first
  // layout pass finds it filled in. UiLayout repeats the call on every pass.
  canvas.UpdateRootTransform();
  return object;
}

GameObject& UiFactory::CreateWorldCanvas(const std::string& name, Vector2 size,
                                         float metresPerUnit) {
  GameObject& object = GameObject::Create(name);
  RectTransform& rect = RectTransform::Require(object);
  // A new canvas starts as a screen canvas and places itself over the screen, so the world
  // pose is set after switching it to world space.
  object.AddComponent<Canvas>().SetRenderMode(RenderMode::WorldSpace);
  rect.SetSizeDelta(size);
  object.transform().SetLocalPosition(Vector3::zero());
  // Scales units down to metres: a canvas 200 units wide at 0.01 metres per unit is 2 metres wide
  // in the world. UiLayout leaves out a world canvas whose eventCamera() is null, and no camera is
  // assigned here.
  object.transform().SetLocalScale({metresPerUnit, metresPerUnit, metresPerUnit});
  return object;
}

RectTransform& UiFactory::CreateRect(Transform& parent, const std::string& name, Vector2 size) {
  return Child(parent, name, size);
}

Image& UiFactory::CreatePanel(Transform& parent, const std::string& name, const Color& color) {
  RectTransform& rect = Child(parent, name, Vector2::zero());
  rect.StretchToParent();
  Image& image = rect.gameObject().AddComponent<Image>();
  image.SetColor(color);
  image.SetCornerRadius(UiPalette::kCornerRadius);
  return image;
}

Image& UiFactory::CreateImage(Transform& parent, const std::string& name, Vector2 size,
                              const Color& color) {
  Image& image = Child(parent, name, size).gameObject().AddComponent<Image>();
  image.SetColor(color);
  return image;
}

Text& UiFactory::CreateText(Transform& parent, const std::string& name, const std::string& text,
                            int size, TextAnchor alignment, const Color& color) {
  // The width is a fixed 400 units and the height follows the font, so size 20 gives a box 32
  // units high. Callers with longer texts resize it. Unlike Label, this leaves the raycast target
  // setting as it is.
  RectTransform& rect = Child(parent, name, {400.0f, static_cast<float>(size) * 1.6f});
  Text& label = rect.gameObject().AddComponent<Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetAlignment(alignment);
  label.SetColor(color);
  return label;
}

Button& UiFactory::CreateButton(Transform& parent, const std::string& name,
                                const std::string& label, Vector2 size, const Color& color) {
  RectTransform& rect = Child(parent, name, size);
  Image& image = rect.gameObject().AddComponent<Image>();
  image.SetColor(color);
  image.SetCornerRadius(UiPalette::kCornerRadius);
  Button& button = rect.gameObject().AddComponent<Button>();
  button.SetTargetGraphic(&image);
  // With an empty label no "Text" child is made, so code that looks the child up by name has to
  // allow for its absence.
  if (!label.empty()) Label(rect.transform(), label, UiPalette::kLabelSize, UiPalette::kText);
  return button;
}

PressHoldButton& UiFactory::CreateHoldButton(Transform& parent, const std::string& name,
                                             const std::string& label, Vector2 size,
                                             const Color& color) {
  RectTransform& rect = Child(parent, name, size);
  Image& image = rect.gameObject().AddComponent<Image>();
  image.SetColor(color);
  // Half the shorter side rounds the ends fully: 140 by 140 gives radius 70, a circle, and 200 by
  // 100 gives 50, a pill.
  image.SetCornerRadius(size.x < size.y ? size.x * 0.5f : size.y * 0.5f);
  PressHoldButton& button = rect.gameObject().AddComponent<PressHoldButton>();
  button.SetTargetGraphic(&image);
  if (!label.empty()) Label(rect.transform(), label, UiPalette::kLabelSize, UiPalette::kText);
  return button;
}

Slider& UiFactory::CreateSlider(Transform& parent, const std::string& name, Vector2 size) {
  RectTransform& rect = Child(parent, name, size);
  // The track takes the middle half of the height, so a quarter of the full height is half the
  // track's: a slider 44 high has a track 22 high with radius 11.
  const float radius = size.y * 0.25f;

  RectTransform& background = Child(rect.transform(), "Background", Vector2::zero());
  // The anchors span the full width and the middle half of the height. With a zero size delta the
  // rectangle is exactly that span and follows the slider when it is resized.
  background.SetAnchors({0.0f, 0.25f}, {1.0f, 0.75f});
  background.SetSizeDelta(Vector2::zero());
  Image& track = background.gameObject().AddComponent<Image>();
  track.SetColor(UiPalette::kPanelLight);
  track.SetCornerRadius(radius);

  RectTransform& fillArea = Child(rect.transform(), "Fill Area", Vector2::zero());
  fillArea.SetAnchors({0.0f, 0.25f}, {1.0f, 0.75f});
  fillArea.SetSizeDelta(Vector2::zero());
  // Has no extent of its own yet; the slider receives this rectangle through SetFillRect below.
  RectTransform& fill = Child(fillArea.transform(), "Fill", Vector2::zero());
  Image& fillImage = fill.gameObject().AddComponent<Image>();
  fillImage.SetColor(UiPalette::kPrimary);
  fillImage.SetCornerRadius(radius);

  RectTransform& handleArea = Child(rect.transform(), "Handle Slide Area", Vector2::zero());
  handleArea.StretchToParent();
  // As wide as the slider is high, with a corner radius of half that width.
  RectTransform& handle = Child(handleArea.transform(), "Handle", {size.y, 0.0f});
  Image& knob = handle.gameObject().AddComponent<Image>();
  knob.SetColor(UiPalette::kText);
  knob.SetCornerRadius(size.y * 0.5f);

  // The slider takes hits on its whole rectangle through an invisible graphic.
  Image& hitArea = rect.gameObject().AddComponent<Image>();
  // Hit testing in UiLayout looks at the raycast flag and the shape, not the colour, so a clear
  // image still catches the pointer.
  hitArea.SetColor(Color::clear());
  Slider& slider = rect.gameObject().AddComponent<Slider>();
  slider.SetTargetGraphic(&knob);
  slider.SetFillRect(&fill);
  slider.SetHandleRect(&handle);
  return slider;
}

Toggle& UiFactory::CreateToggle(Transform& parent, const std::string& name,
                                const std::string& label, Vector2 size) {
  RectTransform& rect = Child(parent, name, size);
  Image& hitArea = rect.gameObject().AddComponent<Image>();
  // Invisible, but it makes the label and the gap beside the box clickable as well.
  hitArea.SetColor(Color::clear());

  const float box = size.y;
  RectTransform& background = Child(rect.transform(), "Background", {box, box});
  // Anchor and pivot at the left middle keep the box flush with the left edge; at the default
  // height of 60 it covers x from 0 to 60.
  Place(background, {0.0f, 0.5f}, Vector2::zero(), {box, box});
  Image& boxImage = background.gameObject().AddComponent<Image>();
  boxImage.SetColor(UiPalette::kPanelLight);
  boxImage.SetCornerRadius(box * 0.2f);
  RectTransform& check = Child(background.transform(), "Checkmark", {box * 0.6f, box * 0.6f});
  Image& checkImage = check.gameObject().AddComponent<Image>();
  checkImage.SetColor(UiPalette::kPositive);
  // 0.12 of the box is a fifth of the mark's 0.6 side, the same proportion as the box's own
  // corners: 12 on 60 and 7.2 on 36.
  checkImage.SetCornerRadius(box * 0.12f);
  checkImage.SetRaycastTarget(false);

  RectTransform& labelRect = Child(rect.transform(), "Label", Vector2::zero());
  labelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // Leaves 14 units between box and text: in the default 300 by 60 the label starts at 74 and is
  // 226 wide.
  labelRect.SetOffsetMin({box + 14.0f, 0.0f});
  labelRect.SetOffsetMax(Vector2::zero());
  Text& text = labelRect.gameObject().AddComponent<Text>();
  text.SetText(label);
  text.SetFontSize(UiPalette::kLabelSize);
  text.SetAlignment(TextAnchor::MiddleLeft);
  text.SetColor(UiPalette::kText);
  text.SetRaycastTarget(false);

  Toggle& toggle = rect.gameObject().AddComponent<Toggle>();
  // State changes are shown on the box, since the hit area is invisible.
  toggle.SetTargetGraphic(&boxImage);
  toggle.SetGraphic(&checkImage);
  return toggle;
}

ScrollRect& UiFactory::CreateScrollView(Transform& parent, const std::string& name, Vector2 size,
                                        Vector2 contentSize) {
  RectTransform& rect = Child(parent, name, size);
  Image& background = rect.gameObject().AddComponent<Image>();
  background.SetColor(UiPalette::kPanel);
  background.SetCornerRadius(UiPalette::kCornerRadius);

  RectTransform& viewport = Child(rect.transform(), "Viewport", Vector2::zero());
  viewport.StretchToParent();
  // The mask clips only what lies below the viewport, so the background on the root object is
  // drawn in full.
  viewport.gameObject().AddComponent<RectMask2D>();
  RectTransform& content = Child(viewport.transform(), "Content", contentSize);
  content.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  // Pivot and anchor share the top-left corner, so changing the content's size extends it right
  // and down while its start stays put.
  content.SetPivot({0.0f, 1.0f});
  content.SetAnchoredPosition(Vector2::zero());

  ScrollRect& scroll = rect.gameObject().AddComponent<ScrollRect>();
  scroll.SetViewport(&viewport);
  scroll.SetContent(&content);
  return scroll;
}

ColorPicker& UiFactory::CreateColorPicker(Transform& parent, const std::string& name,
                                          Vector2 size) {
  GameObject& object = Child(parent, name, size).gameObject();
  ColorPicker& picker = object.AddComponent<ColorPicker>();
  object.AddComponent<ColorPickerControl>();
  return picker;
}

// Using one point for both anchor and pivot measures the position between matching corners: anchor
// {1, 1}, position {-20, -10} and size {100, 50} put the top-right corner 20 left of and 10 below
// the parent's. It replaces all of the size, anchors, pivot and position set before.
void UiFactory::Place(RectTransform& rect, Vector2 anchor, Vector2 position, Vector2 size) {
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

}  // namespace engine
