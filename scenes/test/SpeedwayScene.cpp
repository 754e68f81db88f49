/*
 * Builds a straight test track and puts the stored garage vehicle at its start with a follow
 * camera, keyboard input and a speed label. BuildSpeedway makes the track first, because its start
 * pose places both the vehicle and the camera. The vehicle's root and physics are then wired into
 * the follow camera, the input, the GameManager and the readout, which polls the speed in Update.
 */
#include "scenes/test/SpeedwayScene.h"

#include <string>

#include "cameras/CamerFollow.h"
#include "cameras/SpeedSound.h"
#include "common/PrefKeys.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/render/Camera.h"
#include "engine/render/SpeedLines.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "levelplay/GameManager.h"
#include "levelplay/LevelVehicle.h"
#include "scenes/level/TrackBuilder.h"
#include "vehicles/VehicleStandardInput.h"

namespace game {

namespace {

using engine::GameObject;

constexpr float kLength = 3000.0f;

/// Shows the vehicle's speed in whole km/h.
class SpeedReadout final : public engine::Component {
 public:
  engine::Handle<engine::WheeledVehicle> vehicle;
  engine::Handle<engine::Text> text;

  void Update() override {
    // Both handles are filled in after AddComponent, so they are tested before use. The cast drops
    // the fraction: 99.9 shows as 99.
    if (vehicle && text)
      text->SetText(std::to_string(static_cast<int>(vehicle->speed())) + " km/h");
  }
};

// One segment of kLength makes up the track; its other SegmentSpec fields keep their defaults.
LevelData Straight() {
  LevelData level;
  level.file = "speedway";
  level.title = "speedway";
  level.world = "hills";
  level.width = 14.0f;
  level.segments.push_back(SegmentSpec{.length = kLength});
  return level;
}

void BuildSpeedway() {
  const BuiltTrack track = BuildTrack(Straight());
  const int stored = engine::PlayerPrefs::GetInt(PrefKeys::CurrentVehicle);
  // A stored index outside 0 to kGarageVehicleCount − 1 becomes 0. It also subscripts the
  // GameManager's arrays below, so it must be in range.
  const int index = stored >= 0 && stored < kGarageVehicleCount ? stored : 0;

  engine::ConstructionScope scope;
  const LevelVehicle vehicle = BuildLevelVehicle(false, index);
  vehicle.root->transform().SetPositionAndRotation(track.vehicleStart.position,
                                                   track.vehicleStart.rotation);

  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  const TrackPose& start = track.vehicleStart;
  // The same 5.5 behind and 2.25 above as the follow settings below, so the camera starts at its
  // following distance instead of travelling there. Change both together.
  camera.transform().SetPosition(start.position -
                                 start.rotation * engine::Vector3::forward() * 5.5f +
                                 engine::Vector3::up() * 2.25f);
  camera.AddComponent<engine::Camera>().SetFieldOfView(60.0f);
  camera.AddComponent<engine::AudioListener>();
  auto& follow = camera.AddComponent<CamerFollow>();
  follow.smoothFollowSettings.height = 2.25f;
  follow.smoothFollowSettings.distance = 5.5f;
  follow.target = vehicle.root;
  camera.AddComponent<engine::SpeedLines>();
  camera.AddComponent<SpeedSound>();

  GameObject& driving = GameObject::Create("VehicleStandardInput");
  auto& input = driving.AddComponent<VehicleStandardInput>();
  input.target = vehicle.physics;
  // The driving input writes the pedals only under a level controller.
  auto& gm = GameObject::Create("GameManager").AddComponent<GameManager>();
  gm.vsi = &input;
  // Root and physics go into the same slot, so one index finds both for this vehicle.
  gm.vehicles[static_cast<std::size_t>(index)] = vehicle.root;
  gm.vc[static_cast<std::size_t>(index)] = vehicle.physics;
  gm.maincam = &camera;
  gm.Follow = true;

  GameObject& canvas = engine::UiFactory::CreateCanvas("Canvas");
  engine::Text& speed = engine::UiFactory::CreateText(canvas.transform(), "Speed", "0 km/h", 72);
  engine::UiFactory::Place(speed.rectTransform(), {0.5f, 1.0f}, {0.0f, -40.0f}, {600.0f, 110.0f});
  auto& readout = canvas.AddComponent<SpeedReadout>();
  readout.vehicle = vehicle.physics;
  readout.text = &speed;
}

}  // namespace

void RegisterSpeedwayScene() {
  engine::SceneManager::Register({-1, {"speedway"}, BuildSpeedway});
}

}  // namespace game
