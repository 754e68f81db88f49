/*
 * Builds the on-screen display and touch controls for a vehicle camera and links them in both
 * directions. For output, the camera is given the addresses of the speed text, nitro text and
 * shift bar. For input, each control's listener holds a handle to the camera and calls one of its
 * methods, doing nothing once the handle is empty. Held controls send a value on press and a
 * neutral one on release; tapped controls run a method without arguments.
 */
#include "scenes/test/LanesHud.h"

#include <functional>
#include <string>

#include "cameras/VehicleCamera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressHoldButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiPalette.h"

namespace game {

using engine::Handle;
using engine::RectTransform;
using engine::Transform;
using engine::UiFactory;
using engine::Vector2;
namespace palette = engine::UiPalette;

namespace {

// The widget's object must have a RectTransform; the result is dereferenced untested.
RectTransform& Rect(engine::Component& widget) {
  return *widget.GetComponent<RectTransform>();
}

/// A control held down: `held(true)` on press, `held(false)` on release.
void Hold(Transform& parent, const std::string& name, const std::string& label, Vector2 anchor,
          Vector2 at, Vector2 size, const engine::Color& color, std::function<void(bool)> held) {
  engine::PressHoldButton& button = UiFactory::CreateHoldButton(parent, name, label, size, color);
  UiFactory::Place(Rect(button), anchor, at, size);
  // Each listener keeps its own copy of `held`, because both outlive this call.
  button.onPressed.AddListener([held] { held(true); });
  button.onReleased.AddListener([held] { held(false); });
}

// The counterpart of Hold for single clicks: one fixed size and colour, and a callback without a
// state.
void Tap(Transform& parent, const std::string& name, const std::string& label, Vector2 anchor,
         Vector2 at, std::function<void()> clicked) {
  const Vector2 size{150.0f, 64.0f};
  engine::Button& button = UiFactory::CreateButton(parent, name, label, size, palette::kPanel);
  UiFactory::Place(Rect(button), anchor, at, size);
  button.onClick.AddListener(std::move(clicked));
}

// Creates the speed and nitro panels, then hands the three changing widgets to the camera. Labels
// and backgrounds stay unknown to it, as they do not change.
void BuildDisplay(Transform& hud, VehicleCamera& camera) {
  engine::Image& dial = UiFactory::CreatePanel(hud, "SpeedPanel");
  UiFactory::Place(Rect(dial), {0.5f, 1.0f}, {0.0f, -24.0f}, {300.0f, 150.0f});
  engine::Text& speed = UiFactory::CreateText(dial.transform(), "SpeedText", "0", 64);
  UiFactory::Place(Rect(speed), {0.5f, 1.0f}, {0.0f, -8.0f}, {280.0f, 76.0f});
  engine::Text& unit = UiFactory::CreateText(dial.transform(), "SpeedUnit", "km/h", 22,
                                             engine::TextAnchor::MiddleCenter, palette::kAccent);
  UiFactory::Place(Rect(unit), {0.5f, 1.0f}, {0.0f, -76.0f}, {200.0f, 22.0f});
  // Same size as the bar inside it, so it marks the bar's full length.
  engine::Image& track = UiFactory::CreateImage(dial.transform(), "ShiftBarBack", {240.0f, 18.0f},
                                                palette::kPanelLight);
  UiFactory::Place(Rect(track), {0.5f, 0.0f}, {0.0f, 12.0f}, {240.0f, 18.0f});
  engine::Image& bar =
      UiFactory::CreateImage(track.transform(), "ShiftBar", {240.0f, 18.0f}, palette::kAccent);
  // Scaled from its left end by the shift power.
  UiFactory::Place(Rect(bar), {0.0f, 0.5f}, {0.0f, 0.0f}, {240.0f, 18.0f});
  engine::Text& shiftLabel = UiFactory::CreateText(dial.transform(), "ShiftLabel", "SHIFT", 16);
  UiFactory::Place(Rect(shiftLabel), {0.5f, 0.0f}, {0.0f, 32.0f}, {200.0f, 20.0f});

  engine::Image& nitroPanel = UiFactory::CreatePanel(hud, "NitroPanel");
  UiFactory::Place(Rect(nitroPanel), {1.0f, 1.0f}, {-24.0f, -24.0f}, {200.0f, 96.0f});
  engine::Text& nitroLabel =
      UiFactory::CreateText(nitroPanel.transform(), "NitroLabel", "NITRO", 22,
                            engine::TextAnchor::MiddleCenter, palette::kAccent);
  UiFactory::Place(Rect(nitroLabel), {0.5f, 1.0f}, {0.0f, -10.0f}, {180.0f, 26.0f});
  // Starts from the camera's present count, so the text is right before the first change.
  engine::Text& nitro = UiFactory::CreateText(nitroPanel.transform(), "NitroText",
                                              std::to_string(camera.nitroCount()), 44);
  UiFactory::Place(Rect(nitro), {0.5f, 0.0f}, {0.0f, 6.0f}, {180.0f, 52.0f});

  // Set once the widgets exist. The camera is not told of the labels or panels, so a new live
  // readout needs its own entry here.
  camera.CarUI.speedText = &speed;
  camera.CarUI.nitroText = &nitro;
  camera.CarUI.barShiftGUI = &bar;
}

}  // namespace

// The camera component must exist before this call, since its nitro count is read and its CarUI
// filled while building.
void BuildVehicleCameraHud(VehicleCamera& camera) {
  engine::GameObject& canvas = UiFactory::CreateCanvas("VehicleCameraCanvas");
  engine::GameObject& hudObject = engine::GameObject::Create("VehicleCameraHud");
  hudObject.transform().SetParent(&canvas.transform(), false);
  // Filling the canvas makes the corner anchors used below refer to the corners of the whole
  // canvas.
  RectTransform::Require(hudObject).StretchToParent();
  Transform& hud = hudObject.transform();
  BuildDisplay(hud, camera);

  // Copied into every listener, which can then test whether the camera still exists.
  const Handle<VehicleCamera> cam(camera);
  // Turns a camera method into a click callback. call(&VehicleCamera::Restart) returns a closure
  // that fetches the camera from its handle and runs Restart on it, or does nothing if the handle
  // is empty. The closure copies `cam` and `method`, so it stays valid after this function
  // returns.
  const auto call = [cam](void (VehicleCamera::*method)()) {
    return [cam, method] {
      if (VehicleCamera* c = cam.get()) (c->*method)();
    };
  };
  // The arrows' x offsets, 30 and 200, are 170 apart, which leaves 20 between buttons 150 wide; a
  // larger size needs the second offset moved.
  const Vector2 arrow{150.0f, 150.0f};
  // Steering is signed: left sends -1, right sends 1, and letting go sends 0 to centre it.
  Hold(hud, "SteerLeft", "<", {0.0f, 0.0f}, {30.0f, 30.0f}, arrow, palette::kPanel, [cam](bool on) {
    if (cam) cam->CarSteer(on ? -1.0f : 0.0f);
  });
  Hold(hud, "SteerRight", ">", {0.0f, 0.0f}, {200.0f, 30.0f}, arrow, palette::kPanel,
       [cam](bool on) {
         if (cam) cam->CarSteer(on ? 1.0f : 0.0f);
       });
  // Anchored at the bottom right, so x offsets are negative. Gas at -30 and Reverse at -190, both
  // 140 wide, leave 20 between them.
  Hold(hud, "Gas", "GAS", {1.0f, 0.0f}, {-30.0f, 30.0f}, {140.0f, 190.0f}, palette::kPositive,
       [cam](bool on) {
         if (cam) cam->CarAccelForward(on ? 1.0f : 0.0f);
       });
  // Reverse has its own method and sends -1, not a negative value through CarAccelForward.
  Hold(hud, "Reverse", "BACK", {1.0f, 0.0f}, {-190.0f, 30.0f}, {140.0f, 140.0f}, palette::kNegative,
       [cam](bool on) {
         if (cam) cam->CarAccelBack(on ? -1.0f : 0.0f);
       });
  // The handbrake and shift are on or off, so the pressed state is passed straight through.
  Hold(hud, "HandBrake", "HAND\nBRAKE", {1.0f, 0.0f}, {-350.0f, 30.0f}, {130.0f, 110.0f},
       palette::kPanel, [cam](bool on) {
         if (cam) cam->CarHandBrake(on);
       });
  // Shares Reverse's x offset and sits above it.
  Hold(hud, "Shift", "SHIFT", {1.0f, 0.0f}, {-190.0f, 190.0f}, {140.0f, 90.0f}, palette::kPrimary,
       [cam](bool on) {
         if (cam) cam->CarShift(on);
       });
  Tap(hud, "NitroButton", "NITRO", {1.0f, 1.0f}, {-24.0f, -132.0f},
      call(&VehicleCamera::ActiveNitro));
  // A column down the left, clear of the speed panel and the arrows.
  Tap(hud, "CameraButton", "CAM", {0.0f, 1.0f}, {24.0f, -24.0f},
      call(&VehicleCamera::CameraSwitch));
  // The column steps down by 76: a button height of 64 and a gap of 12. A further button would go
  // at -328.
  Tap(hud, "LightsButton", "LIGHTS", {0.0f, 1.0f}, {24.0f, -100.0f},
      call(&VehicleCamera::PoliceLightSwitch));
  // RestCar, not Restart, is behind this button; the two are separate camera methods.
  Tap(hud, "ResetButton", "RESET", {0.0f, 1.0f}, {24.0f, -176.0f}, call(&VehicleCamera::RestCar));
  Tap(hud, "RestartButton", "RESTART", {0.0f, 1.0f}, {24.0f, -252.0f},
      call(&VehicleCamera::Restart));
}

}  // namespace game
