#pragma once

#include <string>

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/KeyCode.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/math/Vector3.h"
#include "vehicles/DriveListener.h"

namespace game {

class VehicleNitro1;

/// The scene's single driving input. The on-screen controls, the keyboard, the gamepad and the
/// autopilot call its entry points, which hold four values; every fixed step turns them into the
/// target vehicle's steering, throttle, brake and handbrake, holding the brake at a standstill
/// reversing.
class VehicleStandardInput final : public engine::Component {
 public:
  /// How the keyboard axes map onto the pedals: one axis for both, or one each.
  enum class ThrottleAndBrakeInput { SingleAxis = 0, SeparateAxes = 1 };

  /// The vehicle being driven; found on this object when enabled, if unset.
  engine::Handle<engine::WheeledVehicle> target;
  bool continuousForwardAndReverse = true;
  ThrottleAndBrakeInput throttleAndBrakeInput = ThrottleAndBrakeInput::SingleAxis;
  // The named input axes the keys are read through; the player's bindings set their keys.
  std::string steerAxis = "Horizontal";
  std::string throttleAndBrakeAxis = "Vertical";
  std::string throttleAxis = "Fire2";
  std::string brakeAxis = "Fire3";
  std::string handbrakeAxis = "Jump";
  /// Requests a reset of the vehicle; a developer-mode key.
  engine::KeyCode resetVehicleKey = engine::KeyCode::Return;
  /// The nitro of the first driven vehicle, taken before the first frame.
  engine::Handle<VehicleNitro1> VN;
  /// Told of the player's asks (the run recorder); none: nothing listens.
  engine::Handle<DriveListener> listener;
  /// A replay holds the wheel: the player's own asks (controls, keys, pad) are ignored.
  bool playerLocked = false;

  /// Marks the asks a driver makes inside a fixed step (the autopilot) as the player's, so they
  /// are recorded; asks the game's own triggers make mid-step are not.
  class DriverScope {
   public:
    explicit DriverScope(VehicleStandardInput& input) : input_(input) {
      input_.driverCalling_ = true;
    }
    ~DriverScope() { input_.driverCalling_ = false; }
    DriverScope(const DriverScope&) = delete;
    DriverScope& operator=(const DriverScope&) = delete;

   private:
    VehicleStandardInput& input_;
  };

  VehicleStandardInput();

  /// Accelerate pedal: 1 pressed, 0 released.
  void RaceInput(int i);
  /// Brake pedal: 1 pressed, 0 released; also applies the air-brake drag.
  void BrakeInput(int i);
  /// The pedals pressed part way (a pad's triggers or stick), 0..1.
  void ThrottleInput(float f);
  void BrakeLevelInput(float f);
  /// Clears the linear drag of the current vehicle.
  void Brake2();
  /// −1 full left … +1 full right.
  void SteerInput(float f);
  void HandBrakeInput(int i);
  /// Nitro button pressed / released.
  void IsNitrodown();
  void IsNitroup();

  /// Passes a player's ask to the listener; false when a replay holds the wheel and the ask,
  /// being the player's, must be ignored. Asks of the game itself are always taken.
  bool Accept(DriveAction action, float value = 0.0f);

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // Held values, for the heads-up display, the autopilot and tests; pedals count as pressed
  // past half way.
  int race() const { return race_ > 0.5f ? 1 : 0; }
  int brake() const { return brake_ > 0.5f ? 1 : 0; }
  float throttleLevel() const { return race_; }
  float brakeLevel() const { return brake_; }
  float steer() const { return steer_; }
  int handbrake() const { return handbrake_; }
  bool nitroHeld() const { return nitor_; }

 private:
  struct Raw {
    float steer = 0.0f;
    float throttle = 0.0f;
    float brake = 0.0f;
    float handbrake = 0.0f;
  };
  /// What the bound keys and buttons and the pad's sticks ask for: pedals and handbrake 0..1,
  /// steering −1..+1.
  struct Keys {
    float race = 0.0f;
    float brake = 0.0f;
    float steer = 0.0f;
    float handbrake = 0.0f;
  };
  Raw ReadHeld() const;
  Keys ReadKeys() const;
  /// The driving pad's sticks and triggers, as the keys would ask.
  static Keys ReadPad();
  /// A hard landing or a crash stops the body short within a tenth of a second: the pad
  /// rumbles with it.
  void RumbleOnJolt();
  /// Keyboard and pad driving on desktop, fed through the entry points when they change, and
  /// only while the level's driving controls are shown.
  void ReadKeyboard();

  bool m_doReset = false;
  bool driverCalling_ = false;
  bool nitor_ = false;
  float race_ = 0.0f;
  float brake_ = 0.0f;
  float steer_ = 0.0f;
  int handbrake_ = 0;
  // What the keyboard last asked for, so a held key does not override the on-screen controls.
  Keys keys_;
  bool keyNitro_ = false;
  /// The body's velocity over the last tenth of a second of steps, oldest first.
  std::deque<engine::Vector3> recentVelocities_;
};

}  // namespace game
