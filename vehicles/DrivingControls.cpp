/*
 * Builds the whole on-screen control panel in code and returns pointers to its pieces. Each button
 * comes from one helper that creates, places and labels it, then adds a ControlButtonInput
 * carrying its action to the shared driving input; the steering wheel gets its own component
 * instead. Both steering layouts are built, with the wheel's left hidden, and the nitro button
 * starts hidden as well. The device switch goes on the root last.
 */
#include "vehicles/DrivingControls.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ProceduralClips.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressHoldButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiPalette.h"
#include "vehicles/ControlButtonInput.h"
#include "vehicles/ControlsForDevice.h"
#include "vehicles/Steeringwheel.h"
#include "vehicles/VehicleStandardInput.h"

namespace game {

namespace {

using engine::Color;
using engine::UiFactory;
using engine::Vector2;
namespace Palette = engine::UiPalette;

constexpr Vector2 kBottomLeft{0.0f, 0.0f};
// Positions are measured from the anchor corner, so controls anchored here have negative x.
constexpr Vector2 kBottomRight{1.0f, 0.0f};
constexpr Color kControl{0.13f, 0.16f, 0.23f, 0.78f};
constexpr Color kBrake{0.93f, 0.30f, 0.30f, 0.92f};
constexpr Color kGas{0.30f, 0.80f, 0.42f, 0.92f};
constexpr Color kNitro{0.16f, 0.62f, 0.98f, 0.95f};
constexpr Color kPad{0.0f, 0.0f, 0.0f, 0.22f};

// `position` is the offset of the button's matching corner from the anchor corner. The arrows pass
// an empty label and size 0, as their chevrons are drawn separately. The binding keeps `input`,
// which has to be the one the vehicle reads.
engine::PressHoldButton& Control(engine::Transform& parent, const std::string& name,
                                 const std::string& label, Vector2 anchor, Vector2 position,
                                 Vector2 size, const Color& color, int labelSize,
                                 ControlButtonInput::Action action, VehicleStandardInput& input) {
  engine::PressHoldButton& button = UiFactory::CreateHoldButton(parent, name, label, size, color);
  UiFactory::Place(engine::RectTransform::Require(button.gameObject()), anchor, position, size);
  if (auto* text = button.gameObject().GetComponentInChildren<engine::Text>()) {
    text->SetFontSize(labelSize);
    text->SetBold(true);
  }
  auto& binding = button.gameObject().AddComponent<ControlButtonInput>();
  binding.action = action;
  binding.button = &button;
  binding.input = &input;
  return button;
}

/// A bold chevron pointing left (−1) or right (+1), drawn from two bars meeting at its tip.
void Chevron(engine::Transform& parent, float direction) {
  // Each bar's pivot is its tip end, so both turn about the same point and meet there. For the
  // left arrow the tip is at x = -34 and an 84-long bar tilted by 38 degrees spans about 66,
  // ending near +32, which keeps the chevron roughly centred.
  for (const float tilt : {-38.0f, 38.0f}) {
    engine::Image& bar = UiFactory::CreateImage(parent, "Chevron", {84.0f, 22.0f}, Palette::kText);
    bar.SetCornerRadius(11.0f);
    // Decoration must not catch the pointer, or a press on the chevron would miss the button
    // beneath it.
    bar.SetRaycastTarget(false);
    engine::RectTransform& rect = bar.rectTransform();
    rect.SetPivot({direction < 0 ? 0.0f : 1.0f, 0.5f});
    rect.SetAnchoredPosition({direction * 34.0f, 0.0f});
    bar.transform().SetLocalEulerAngles({0.0f, 0.0f, tilt});
  }
}

engine::GameObject& Backing(engine::Transform& parent, const std::string& name, Vector2 position,
                            Vector2 size, float radius) {
  engine::Image& image = UiFactory::CreateImage(parent, name, size, kPad);
  image.SetCornerRadius(radius);
  image.SetRaycastTarget(false);
  UiFactory::Place(image.rectTransform(), kBottomLeft, position, size);
  return image.gameObject();
}

/// A round wheel with a rim, three spokes and a top marker, so its turning reads.
Steeringwheel& Wheel(engine::Transform& parent, VehicleStandardInput& input) {
  constexpr float kSize = 250.0f;
  engine::Image& rim =
      UiFactory::CreateImage(parent, "SteeringWheel", {kSize, kSize}, {0.15f, 0.17f, 0.22f, 0.9f});
  rim.SetCornerRadius(kSize * 0.5f);
  UiFactory::Place(rim.rectTransform(), kBottomLeft, {45.0f, 35.0f}, {kSize, kSize});
  // It turns about its centre.
  rim.rectTransform().SetPivot({0.5f, 0.5f});
  // With the pivot at the centre, the position has to name the centre too: 45 + 125 = 170 and 35 +
  // 125 = 160. The rim stays where it was placed by its corner.
  rim.rectTransform().SetAnchoredPosition({45.0f + kSize * 0.5f, 35.0f + kSize * 0.5f});
  engine::Image& inner = UiFactory::CreateImage(
      rim.transform(), "Inner", {kSize * 0.72f, kSize * 0.72f}, {0.05f, 0.06f, 0.08f, 0.55f});
  inner.SetCornerRadius(kSize * 0.36f);
  inner.SetRaycastTarget(false);
  for (const float angle : {0.0f, 120.0f, 240.0f}) {
    engine::Image& spoke = UiFactory::CreateImage(rim.transform(), "Spoke", {22.0f, kSize * 0.42f},
                                                  {0.75f, 0.78f, 0.85f, 0.95f});
    spoke.SetCornerRadius(8.0f);
    spoke.SetRaycastTarget(false);
    // Pivoted at its lower end on the hub, each spoke swings outwards. The added 180 degrees
    // points the first straight down and the other two up to either side.
    spoke.rectTransform().SetPivot({0.5f, 0.0f});
    spoke.rectTransform().SetAnchoredPosition({0.0f, 0.0f});
    spoke.transform().SetLocalEulerAngles({0.0f, 0.0f, angle + 180.0f});
  }
  engine::Image& hub =
      UiFactory::CreateImage(rim.transform(), "Hub", {70.0f, 70.0f}, {0.75f, 0.78f, 0.85f, 1.0f});
  hub.SetCornerRadius(35.0f);
  hub.SetRaycastTarget(false);
  engine::Image& marker =
      UiFactory::CreateImage(rim.transform(), "Marker", {36.0f, 26.0f}, Palette::kAccent);
  marker.SetCornerRadius(6.0f);
  marker.SetRaycastTarget(false);
  // 125 - 16 puts the marker 109 above the centre; 26 tall, it spans 96 to 122 and so sits in the
  // ring between the inner disc's edge at 90 and the rim's at 125.
  marker.rectTransform().SetAnchoredPosition({0.0f, kSize * 0.5f - 16.0f});
  auto& wheel = rim.gameObject().AddComponent<Steeringwheel>();
  wheel.UI_Element = &rim;
  wheel.inp = &input;
  return wheel;
}

}  // namespace

DrivingControls BuildDrivingControls(engine::Transform& parent, VehicleStandardInput& input) {
  using Action = ControlButtonInput::Action;
  DrivingControls c;
  engine::RectTransform& root = UiFactory::CreateRect(parent, "DrivingControls", Vector2::zero());
  root.StretchToParent();
  c.root = &root.gameObject();
  engine::Transform& t = root.transform();

  // Steering, bottom left: the arrows on a pad, or the wheel on its base.
  c.carcontrols[3] = &Backing(t, "ArrowsPad", {24.0f, 24.0f}, {412.0f, 212.0f}, 28.0f);
  // The two arrows cover x from 40 to 220 and 240 to 420, leaving 16 units of the pad around them
  // and a gap of 20 between.
  c.carcontrols[0] = &Control(t, "LeftButton", "", kBottomLeft, {40.0f, 40.0f}, {180.0f, 180.0f},
                              kControl, 0, Action::SteerLeft, input)
                          .gameObject();
  Chevron(c.carcontrols[0]->transform(), -1.0f);
  c.carcontrols[1] = &Control(t, "RightButton", "", kBottomLeft, {240.0f, 40.0f}, {180.0f, 180.0f},
                              kControl, 0, Action::SteerRight, input)
                          .gameObject();
  Chevron(c.carcontrols[1]->transform(), 1.0f);
  // The base is centred on the wheel: 25 + 145 = 170 and 15 + 145 = 160. Moving one means moving
  // the other.
  c.carcontrols[4] = &Backing(t, "WheelBase", {25.0f, 15.0f}, {290.0f, 290.0f}, 145.0f);
  c.wheel = &Wheel(t, input);
  c.carcontrols[2] = &c.wheel->gameObject();

  // Pedals bottom right: the accelerator outermost, where the right thumb rests.
  c.race = &Control(t, "RaceButton", "GAS", kBottomRight, {-40.0f, 40.0f}, {160.0f, 230.0f}, kGas,
                    34, Action::Race, input);
  // Counting leftwards from the screen edge, gas covers 40 to 200, brake 220 to 380 and the
  // handbrake 400 to 530, so gaps of 20 separate them.
  c.brake = &Control(t, "BrakeButton", "BRAKE", kBottomRight, {-220.0f, 40.0f}, {160.0f, 180.0f},
                     kBrake, 30, Action::Brake, input);
  c.handbrake = &Control(t, "HandbrakeButton", "HAND\nBRAKE", kBottomRight, {-400.0f, 40.0f},
                         {130.0f, 120.0f}, kControl, 24, Action::Handbrake, input);
  // Centred 120 from the edge like the gas pedal, and starting at 300, above that pedal's top at
  // 270.
  c.nitro = &Control(t, "NitroButton", "NITRO", kBottomRight, {-45.0f, 300.0f}, {150.0f, 150.0f},
                     kNitro, 30, Action::Nitro, input);
  // The nitro button's first child is its highlight ring, lit when a pickup fills the bar.
  engine::Image& glow = UiFactory::CreateImage(c.nitro->transform(), "Highlight", {170.0f, 170.0f},
                                               {1.0f, 0.85f, 0.2f, 0.45f});
  glow.SetCornerRadius(85.0f);
  glow.SetRaycastTarget(false);
  // Being first keeps the ring behind the label and makes it the child that code looking for the
  // highlight expects.
  glow.transform().SetAsFirstSibling();
  glow.gameObject().SetActive(false);
  // The attention pulse a pickup switches on and the first press switches off. Its rest pose
  // is taken now, so the children are laid out first: a label still at its unplaced spot would
  // be put back there on every pulse, off the button's corner.
  for (engine::Transform* child : c.nitro->transform().children()) {
    if (auto* rect = child->gameObject().GetComponent<engine::RectTransform>()) rect->ApplyLayout();
  }
  auto pulse = std::make_shared<engine::AnimatorController>("NitroAttention");
  pulse->Add(std::make_shared<engine::PulseClip>(0.08f, 0.8f));
  auto& animator = c.nitro->gameObject().AddComponent<engine::Animator>();
  animator.SetController(std::move(pulse));
  // Off until a pickup, so the button doesn't pulse as soon as it is shown.
  animator.SetEnabled(false);
  c.nitro->gameObject().SetActive(false);

  // Leaves the arrows layout visible, matching a stored "carcontrol" of 0.
  for (engine::GameObject* piece : {c.carcontrols[2], c.carcontrols[4]}) piece->SetActive(false);
  // It has to sit on the root, because it fades the graphics found beneath its own object.
  c.root->AddComponent<ControlsForDevice>();
  return c;
}

}  // namespace game
