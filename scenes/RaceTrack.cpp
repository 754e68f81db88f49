/*
 * Places what a race adds to a built track: finish, grid, opponents' paths, checkpoints, lap
 * triggers, boosts, podium and chase cars. The level data gives places as a distance along the
 * track and often an offset to the side; PoseAt turns these into world poses, and Marker and
 * Volume put objects there. BuildRaceTrack lays out the track frames once and passes them to the
 * builders, which record in RaceTrack what the scene needs later, such as start places, paths and
 * the podium stage. The chase cars are not recorded there and run on their own components.
 */
#include "scenes/RaceTrack.h"

#include <algorithm>
#include <string>

#include "common/ParticlePresets.h"
#include "engine/core/GameObject.h"
#include "engine/kits/VehicleAIDriver.h"
#include "engine/kits/VehicleBuilder.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/ui/UiFactory.h"
#include "levelplay/TrackItemLooks.h"
#include "levelplay/TrackItemPrefabs.h"
#include "race/ACTIVE.h"
#include "race/CameraChangePoint.h"
#include "race/FinishedLineMP.h"
#include "race/chaseenemy.h"
#include "race/enemyhealth.h"
#include "race/waypointno.h"
#include "scenes/level/TrackPath.h"
#include "vehicles/LapTriggerScript.h"
#include "vehicles/VehiclePrefabs.h"

namespace game {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
namespace mesh = engine::MeshFactory;

namespace {

constexpr float kVehicleLift = 1.0f;  // a drivable car's origin above the road
constexpr float kPathStep = 3.0f;     // metres between an opponent's waypoints
constexpr float kLineBlend = 30.0f;   // metres from the grid place to the racing line
constexpr float kDepthPerUnit = 0.01f;

// Offset and lift follow the frame's own right and up vectors, not the world axes, so a pose stays
// true to a banked or sloping road. Offset 2 and lift 1 give a point two metres to the right of
// the frame and one metre off the surface, facing along the track.
TrackPose PoseAt(const std::vector<TrackFrame>& frames, float at, float offset, float lift) {
  const TrackFrame f = FrameAt(frames, at);
  return {f.position + f.right * offset + f.up * lift, Quaternion::LookRotation(f.forward, f.up)};
}

GameObject& Marker(const std::string& name, const TrackPose& pose, engine::Transform& parent) {
  GameObject& object = GameObject::Create(name);
  // Parented first, then given its world pose. The other way round, the parent's transform would
  // be added on top of the pose.
  object.transform().SetParent(&parent, false);
  object.transform().SetPositionAndRotation(pose.position, pose.rotation);
  return object;
}

// A box that cars pass through instead of hitting, with the tag to tell one kind from another. It
// is centred on the pose, so callers lift the pose or shift the collider to bring it above the
// road.
GameObject& Volume(const std::string& name, const std::string& tag, const TrackPose& pose,
                   const Vector3& size, engine::Transform& parent) {
  GameObject& box = Marker(name, pose, parent);
  box.SetTag(tag);
  auto& collider = box.AddComponent<engine::BoxCollider>();
  collider.SetSize(size);
  collider.SetIsTrigger(true);
  return box;
}

float WidthAt(const std::vector<TrackFrame>& frames, float at) {
  return FrameAt(frames, at).width;
}

void BuildFinish(const LevelData& level, const std::vector<TrackFrame>& frames,
                 engine::Transform& root, RaceTrack& race) {
  const TrackPose pose = PoseAt(frames, level.race.finish, 0.0f, 0.0f);
  TrackItemSpec spec{
      "FinishLine", pose.position, pose.rotation, WidthAt(frames, level.race.finish), nullptr, ""};
  GameObject* line = BuildTrackItem(spec, root);
  // The career's finish trigger wins a level; this one decides a race.
  line->SetTag("FinishLineMP");
  line->AddComponent<FinishedLineMP>();
  race.finishLine = line;
  // A bare marker at the same pose as the line. It is this marker, not the trigger, that
  // BuildRaceManager hands to the race manager.
  race.finishPoint = &Marker("FinishPoint", pose, root);
}

// Each opponent adds one path and one spawn point in the same pass, so path[i] and genPoints[i]
// belong to the same racer.
void BuildGrid(const LevelData& level, const std::vector<TrackFrame>& frames,
               engine::Transform& root, RaceTrack& race) {
  const RaceData& data = level.race;
  race.playerStart = &Marker(
      "VehiclePosStart", PoseAt(frames, level.vehicleAt, data.playerOffset, kVehicleLift), root);
  GameObject& paths = GameObject::Create("OpponentPaths");
  paths.transform().SetParent(&root, false);
  // Keeps waypoints one metre short of the last frame. The test for an empty list is needed
  // because back() on an empty vector is undefined.
  const float end = frames.empty() ? 0.0f : frames.back().distance - 1.0f;
  race.spawns.name = level.file;
  for (std::size_t i = 0; i < data.opponents.size(); ++i) {
    const RaceOpponentSpec& o = data.opponents[i];
    const std::string number = std::to_string(i);
    GameObject& path = GameObject::Create("Path" + number);
    path.transform().SetParent(&paths.transform(), false);
    // The first waypoint is the grid place itself: an opponent at 12 gets points at 12, 15, 18 and
    // so on up to end.
    for (float at = o.at; at <= end; at += kPathStep) {
      const float t = std::clamp((at - o.at) / kLineBlend, 0.0f, 1.0f);
      // Smoothstep: it is flat at both ends, so the path leaves the grid and joins the racing line
      // without a kink. With offset 3 and line -1, a point 15 metres on has t = 0.5, blend = 0.25
      // * 2 = 0.5 and a final offset of 3 - 4 * 0.5 = 1. Past 30 metres the clamp holds the path
      // on the line.
      const float blend = t * t * (3.0f - 2.0f * t);
      const float offset = o.offset + (o.line - o.offset) * blend;
      Marker("Waypoint", PoseAt(frames, at, offset, 0.0f), path.transform());
    }
    race.spawns.path.push_back(&path);
    // Lies on the road surface, unlike the player's start, which is raised by kVehicleLift.
    race.spawns.genPoints.push_back(
        &Marker("GenPoint" + number, PoseAt(frames, o.at, o.offset, 0.0f), root));
  }
}

void BuildCheckpoints(const LevelData& level, const std::vector<TrackFrame>& frames,
                      engine::Transform& root, RaceTrack& race) {
  const RaceData& data = level.race;
  for (float at : data.checkpoints) {
    // Its pose is where a fallen car is put back, wheels on the road.
    Volume("RaceCheckpoint", "CheckPoints", PoseAt(frames, at, 0.0f, kVehicleLift),
           {WidthAt(frames, at), 6.0f, 3.0f}, root);
  }
  std::vector<GameObject*> laps;
  for (float at : data.laps) {
    // The box is 2 metres wider than the road, one on each side, so a car on the very edge still
    // passes through it. Centred 2 metres up and 6 high, it reaches from 1 metre below the road to
    // 5 above.
    laps.push_back(&Volume("LapCheckPoint", "LapCheckPoint", PoseAt(frames, at, 0.0f, 2.0f),
                           {WidthAt(frames, at) + 2.0f, 6.0f, 2.0f}, root));
  }
  // Linked in a second pass because a trigger can only point to one that exists. The modulo closes
  // the ring: of three triggers, 0 leads to 1, 1 to 2 and 2 back to 0. A single trigger leads to
  // itself, and with none the loop does not run.
  for (std::size_t i = 0; i < laps.size(); ++i) {
    laps[i]->AddComponent<LapTriggerScript>().nextTrigger = laps[(i + 1) % laps.size()];
  }
  // front() needs a filled vector, so a race without lap triggers reports null and a count of 0.
  race.firstLap = laps.empty() ? nullptr : laps.front();
  race.lapCheckpoints = static_cast<int>(laps.size());
  for (const RaceCameraZone& zone : data.cameras) {
    auto& change = Volume("CameraChangePoint", "Untagged", PoseAt(frames, zone.at, 0.0f, 2.0f),
                          {WidthAt(frames, zone.at) + 2.0f, 6.0f, 2.0f}, root)
                       .AddComponent<CameraChangePoint>();
    change.Height = zone.height;
    change.Distance = zone.distance;
  }
}

void BuildBoosts(const LevelData& level, const std::vector<TrackFrame>& frames,
                 engine::Transform& root) {
  const auto& looks = TrackItemLooks::Get();
  for (const RaceSpot& spot : level.race.boosts) {
    GameObject& pad = Volume("BoostPad", "Speed", PoseAt(frames, spot.at, spot.offset, 0.0f),
                             {3.0f, 3.0f, 5.0f}, root);
    // The pad's origin stays on the road for the pieces below. Raising the collider by half its
    // height of 3 sets its bottom on the surface, where otherwise half of it would be underground.
    pad.GetComponent<engine::BoxCollider>()->SetCenter({0.0f, 1.5f, 0.0f});
    // 0.06 thick and centred at 0.04, the plate has its underside 0.01 above the road, which keeps
    // the two surfaces apart.
    AddItemPiece(pad, "Pad", mesh::Box({3.0f, 0.06f, 5.0f}), looks.nosPad, {0.0f, 0.04f, 0.0f});
    for (const float z : {-1.4f, 0.0f, 1.4f}) {
      AddItemPiece(pad, "Chevron", mesh::Wedge({2.2f, 0.12f, 0.8f}), looks.nitroGlow,
                   {0.0f, 0.1f, z});
    }
  }
}

/// Three blocks beside the road's end, 1st in the middle; the stage above them holds the poses,
/// confetti and the camera that shows it.
void BuildPodium(const LevelData& level, const std::vector<TrackFrame>& frames,
                 engine::Transform& root, RaceTrack& race) {
  const RaceSpot& spot = level.race.podium;
  const TrackFrame f = FrameAt(frames, spot.at);
  // The slope is taken out of the direction, so the podium stands upright even beside a climbing
  // road.
  const Vector3 flat = Vector3::ProjectOnPlane(f.forward, Vector3::up()).normalized();
  // The podium faces back up the track, towards the cars arriving.
  const Quaternion facing = Quaternion::LookRotation(-flat);
  const TrackPose centre{f.position + f.right * spot.offset, facing};
  GameObject& podium = Marker("Podium", centre, root);
  auto base = engine::Material::Create(engine::ShaderKind::Lit, {0.9f, 0.92f, 0.95f, 1}, "Podium");
  AddItemPiece(podium, "Platform", mesh::Box({24.0f, 1.0f, 16.0f}), base, {0, -0.5f, 0});
  static const engine::Color kMedals[3] = {
      {1.0f, 0.8f, 0.2f, 1}, {0.78f, 0.8f, 0.85f, 1}, {0.8f, 0.5f, 0.25f, 1}};
  // Both tables are indexed by place: 0 is the winner, 1 the second and 2 the third. Blocks 6 wide
  // at a spacing of 6.5 leave half a metre between them.
  static const float kSide[3] = {0.0f, -6.5f, 6.5f};
  static const float kHeight[3] = {1.8f, 1.2f, 0.7f};

  // Unturned, so the poses' local rotations are the world ones the racers take.
  GameObject& stage = Marker("FinishedPointOn", {centre.position}, root);
  // The blocks belong to the podium and can be seen from the start. The car and figure places
  // belong to the stage, which stays off until the result.
  for (int i = 0; i < 3; ++i) {
    auto medal = engine::Material::Create(engine::ShaderKind::Lit, kMedals[i], "Medal");
    AddItemPiece(podium, "Block", mesh::Box({6.0f, kHeight[i], 7.0f}), medal,
                 {kSide[i], kHeight[i] * 0.5f, 0.0f});
    // Markers take world poses, so the offset within the podium has to be turned by facing first.
    // The blocks are children of the turned podium and use the same numbers as they are.
    const Vector3 top = centre.position + facing * Vector3{kSide[i], kHeight[i], 0.0f};
    race.carPositions[i] =
        &Marker("CarPosition" + std::to_string(i),
                {top + facing * Vector3{0, kVehicleLift, -0.5f}, facing}, stage.transform());
    // The block is 7 deep, so its front edge is 3.5 from the middle. At 3.2 the figure stands just
    // inside that edge, in front of the car.
    race.heroPositions[i] =
        &Marker("HeroPosition" + std::to_string(i), {top + facing * Vector3{0, 0, 3.2f}, facing},
                stage.transform());
    race.confetti.push_back(&AddCelebration(stage, {kSide[i], kHeight[i] + 4.0f, 0.0f}));
  }
  // Stands 17 metres in front and 6 up, looking back at the blocks. The view drops 0.28 per metre,
  // 4.76 over that distance, so it meets the podium's middle about 1.2 metres above its base.
  GameObject& view = Marker("PodiumCamera",
                            {centre.position + facing * Vector3{0, 6.0f, 17.0f},
                             Quaternion::LookRotation(facing * Vector3{0, -0.28f, -1.0f})},
                            stage.transform());
  view.AddComponent<engine::Camera>().SetDepth(3.0f);
  GameObject& label =
      engine::UiFactory::CreateWorldCanvas("PodiumLabel", {600.0f, 200.0f}, kDepthPerUnit * 1.2f);
  label.transform().SetParent(&stage.transform(), false);
  label.transform().SetPositionAndRotation(centre.position + facing * Vector3{0, 5.2f, 1.0f},
                                           facing);
  race.stageLabel = &label;
  // Switched off only after the places, camera, confetti and label hang on it, so one
  // SetActive(true) brings them up together.
  stage.SetActive(false);
  race.stage = &stage;
}

// Picks both the driving figures and the body of the chase cars, so they always match.
constexpr int kChaseModel = 7;
constexpr float kChaserStep = 8.0f;  // metres between a chase car's waypoints

/// A spray of white drops, hidden until the car drives through water.
GameObject& WaterSplash(GameObject& car) {
  GameObject& splash =
      AddParticleChild(car, "WaterSplash", particle_presets::kWaterSplash).gameObject();
  splash.SetActive(false);
  return splash;
}

/// Chase cars: physics cars on the AI driver, set off late along the centre line behind the
/// field.
void BuildChasers(const LevelData& level, const std::vector<TrackFrame>& frames) {
  const float end = frames.empty() ? 0.0f : frames.back().distance - 1.0f;
  for (const RaceChaser& spec : level.race.chasers) {
    const TrackPose start = PoseAt(frames, spec.at, spec.offset, kVehicleLift);
    engine::WheeledVehicle& vehicle = engine::CreateWheeledVehicle(
        "ChaseCar", GarageVehicleSpec(kChaseModel).def, start.position, start.rotation);
    GameObject& car = vehicle.gameObject();
    BuildVehicleModel(kChaseModel, car.transform());
    auto& driver = car.AddComponent<engine::VehicleAIDriver>();
    std::vector<Vector3> points;
    // Begins one step ahead, so the first target is not under the car: a chaser at 10 gets points
    // at 18, 26 and so on. If the first step already passes end, the list is empty.
    for (float at = spec.at + kChaserStep; at <= end; at += kChaserStep) {
      points.push_back(PoseAt(frames, at, spec.offset, 0.0f).position);
    }
    driver.SetWaypoints(std::move(points));
    // The points run once to the road's end; looping would send the car back to the first one.
    driver.loop = false;
    driver.targetSpeed = spec.speed;
    // A chaser with speed 20 takes corners at 12.
    driver.cornerSpeed = spec.speed * 0.6f;
    // The car starts with its driver off, so it does not pursue at once.
    driver.SetEnabled(false);
    // The cast drops the fraction: a delay of 2.7 becomes 2.
    car.AddComponent<ACTIVE>().time = static_cast<int>(spec.delay);
    car.AddComponent<waypointno>().leveldata.assign(kRaceLevelCount, {});
    // One splash object serves both components below, so when either switches it, the change holds
    // for the other too.
    GameObject& splash = WaterSplash(car);
    car.AddComponent<chaseenemy>().watersplash = &splash;
    car.AddComponent<enemyhealth>().watersplash = &splash;
  }
}

/// The race puts a fallen car back at its last checkpoint: the fall catchers become its floor.
void CatchersBecomeFloor(const BuiltTrack& track) {
  // Found by name, so it depends on the name used where the track is built. Without such a child
  // nothing is retagged.
  engine::Transform* catchers = track.root->transform().Find("Fall Catchers");
  if (!catchers) return;
  for (engine::Transform* catcher : catchers->children()) catcher->gameObject().SetTag("floor");
}

}  // namespace

RaceTrack BuildRaceTrack(const LevelData& level, const BuiltTrack& track) {
  RaceTrack race;
  // Shared by the builders, so the distances in the level data are measured along the same frames
  // throughout.
  const std::vector<TrackFrame> frames = LayOutTrack(level);
  GameObject& root = GameObject::Create("Race");
  root.transform().SetParent(&track.root->transform(), false);
  // The builders fill separate fields of race and none reads what another wrote, but they need the
  // frames and the root made above.
  BuildFinish(level, frames, root.transform(), race);
  BuildGrid(level, frames, root.transform(), race);
  BuildCheckpoints(level, frames, root.transform(), race);
  BuildBoosts(level, frames, root.transform());
  BuildPodium(level, frames, root.transform(), race);
  BuildChasers(level, frames);
  CatchersBecomeFloor(track);
  return race;
}

}  // namespace game
