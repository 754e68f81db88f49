#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiPalette.h"

namespace engine {

class Button;
class ColorPicker;
class GameObject;
class Image;
class PressHoldButton;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class Transform;

/// Builds the standard widgets as scene objects with the palette's flat look: rounded panels,
/// bold labels, pressed and greyed states. Every widget is centred in its parent unless placed
/// otherwise (see Place).
class UiFactory {
 public:
  /// A screen canvas with the 1280 × 720 reference resolution.
  static GameObject& CreateCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
  /// A world-space canvas `size` units wide, `metresPerUnit` metres per unit (labels above
  /// racers).
  static GameObject& CreateWorldCanvas(const std::string& name, Vector2 size,
                                       float metresPerUnit = 0.01f);

  /// An empty rectangle, for grouping.
  static RectTransform& CreateRect(Transform& parent, const std::string& name, Vector2 size);
  /// A rounded panel filling its parent.
  static Image& CreatePanel(Transform& parent, const std::string& name,
                            const Color& color = UiPalette::kPanel);
  static Image& CreateImage(Transform& parent, const std::string& name, Vector2 size,
                            const Color& color = Color::white());
  static Text& CreateText(Transform& parent, const std::string& name, const std::string& text,
                          int size = UiPalette::kLabelSize,
                          TextAnchor alignment = TextAnchor::MiddleCenter,
                          const Color& color = UiPalette::kText);
  /// A rounded button with a bold label child named "Text".
  static Button& CreateButton(Transform& parent, const std::string& name, const std::string& label,
                              Vector2 size = {260.0f, 84.0f},
                              const Color& color = UiPalette::kPrimary);
  static PressHoldButton& CreateHoldButton(Transform& parent, const std::string& name,
                                           const std::string& label,
                                           Vector2 size = {140.0f, 140.0f},
                                           const Color& color = UiPalette::kPrimary);
  /// Track ("Background"), fill ("Fill Area/Fill") and handle ("Handle Slide Area/Handle").
  static Slider& CreateSlider(Transform& parent, const std::string& name,
                              Vector2 size = {420.0f, 44.0f});
  /// A box ("Background") with a check mark ("Checkmark") and a label ("Label").
  static Toggle& CreateToggle(Transform& parent, const std::string& name, const std::string& label,
                              Vector2 size = {300.0f, 60.0f});
  /// A masked viewport ("Viewport") holding a content rectangle ("Content") of contentSize,
  /// anchored top-left.
  static ScrollRect& CreateScrollView(Transform& parent, const std::string& name, Vector2 size,
                                      Vector2 contentSize);
  /// A picker the keys and the pad work too (a ColorPickerControl beside it).
  static ColorPicker& CreateColorPicker(Transform& parent, const std::string& name,
                                        Vector2 size = {360.0f, 300.0f});

  /// Anchors the rectangle at one point of its parent (0..1 each way, pivot the same point) at
  /// `position` from it, with `size`.
  static void Place(RectTransform& rect, Vector2 anchor, Vector2 position, Vector2 size);
};

}  // namespace engine
