/*
 * Adds four rows to the right-hand column of the settings panel, for the window mode, the 3D
 * resolution, VSync and the frame cap. Pair and Stepper create the buttons and return handles to
 * the widgets that show a state. BuildDisplayRows keeps those handles in the DisplaySettings
 * component it adds to the panel, and each button calls back into that component. Nothing here
 * lights a mark or writes a value, so that is left to DisplaySettings.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/DisplaySettings.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/widgets/MenuSceneWidgets.h"

namespace game::menu {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
namespace palette = engine::UiPalette;

// The right-hand column of the settings panel.
constexpr float kCaptionX = 680.0f;
constexpr float kControlsX = 940.0f;
constexpr float kControlsWidth = 260.0f;
constexpr float kRowHeight = 70.0f;

void Caption(engine::Transform& box, const std::string& name, const std::string& text, float y) {
  Label(box, name + "Caption", text, 30, {0.0f, 1.0f}, {kCaptionX, y}, {250.0f, kRowHeight},
        palette::kText, true)
      .SetAlignment(engine::TextAnchor::MiddleLeft);
}

// Two choices side by side, each with its lit mark (returned) under the label.
template <typename Choose>
std::pair<Handle<GameObject>, Handle<GameObject>> Pair(
    engine::Transform& box, float y, const std::string& first, const std::string& second,
    const std::string& firstLabel, const std::string& secondLabel, Choose choose) {
  // Two buttons and a gap of 10 fill the column: (260 - 10) / 2 = 125 each, so the second starts
  // at 940 + 125 + 10 = 1075 and ends at 1200.
  const float width = (kControlsWidth - 10.0f) / 2.0f;
  const auto button = [&](const std::string& name, const std::string& label, float x, int value) {
    engine::Button& b = ActionButton(box, name, label, {0.0f, 1.0f}, {x, y}, {width, kRowHeight},
                                     palette::kPrimary, [choose, value] { choose(value); });
    // Two to a row: the labels a size down so "WINDOW" fits.
    if (auto* text = b.GetComponentInChildren<engine::Text>(true)) text->SetFontSize(24);
    return Handle<GameObject>(LitMark(b, name + "Lit"));
  };
  // A braced list is evaluated left to right, so the first button is created first. It passes 1 to
  // `choose` and the second passes 0.
  return {button(first, firstLabel, kControlsX, 1),
          button(second, secondLabel, kControlsX + width + 10.0f, 0)};
}

// "<", a value, ">"; returns the value's text.
template <typename Down, typename Up>
Handle<engine::Text> Stepper(engine::Transform& box, const std::string& name, float y, Down down,
                             Up up) {
  // Two arrows of 70 leave 260 - 140 = 120 for the value between them.
  const Vector2 arrow{70.0f, kRowHeight};
  ActionButton(box, name + "Down", "<", {0.0f, 1.0f}, {kControlsX, y}, arrow, palette::kPrimary,
               down);
  ActionButton(box, name + "Up", ">", {0.0f, 1.0f}, {kControlsX + kControlsWidth - arrow.x, y},
               arrow, palette::kPrimary, up);
  return Label(box, name, "", 32, {0.0f, 1.0f}, {kControlsX + arrow.x, y},
               {kControlsWidth - 2.0f * arrow.x, kRowHeight}, palette::kAccent, true);
}

}  // namespace

void BuildDisplayRows(engine::Transform& box, GameObject& panel) {
  auto& display = panel.AddComponent<DisplaySettings>();
  // The click handlers hold this handle instead of a reference, so a press after the component is
  // gone does nothing.
  const Handle<DisplaySettings> d(display);
  Caption(box, "Window", "Window", -200.0f);
  // The pair comes back in button order, so the fullscreen mark has to be tied first; swapped, the
  // two marks would show the opposite choice.
  std::tie(display.fullscreenLit, display.windowLit) =
      Pair(box, -200.0f, "DisplayFullscreen", "DisplayWindowed", "FULL", "WINDOW", [d](int on) {
        if (d) d->SetFullscreen(on);
      });
  Caption(box, "Scale", "3D resolution", -290.0f);
  display.scaleText = Stepper(
      box, "ResolutionScale", -290.0f,
      [d] {
        if (d) d->ScaleDown();
      },
      [d] {
        if (d) d->ScaleUp();
      });
  Caption(box, "VSync", "VSync", -380.0f);
  std::tie(display.vsyncOnLit, display.vsyncOffLit) =
      Pair(box, -380.0f, "VSyncOn", "VSyncOff", "ON", "OFF", [d](int on) {
        if (d) d->SetVSync(on);
      });
  Caption(box, "FrameCap", "Frame cap", -470.0f);
  display.capText = Stepper(
      box, "FrameCap", -470.0f,
      [d] {
        if (d) d->CapDown();
      },
      [d] {
        if (d) d->CapUp();
      });
}

}  // namespace game::menu
