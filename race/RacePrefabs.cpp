/*
 * Builds the race's opponents, podium figures, poses, flags and names in code. The templates
 * return prefabs whose lambdas make a new object tree on each run. For an opponent, the root and
 * its model come first, then the components, which are wired to each other by pointer while the
 * helpers add wheels, flames and the name label. Names and flags are separate lists that a racer
 * reads with one shared index, so their order and length must match.
 */
#include "race/RacePrefabs.h"

#include "common/ParticlePresets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ProceduralClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/kits/PathFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiPalette.h"
#include "levelplay/TrackItemLooks.h"
#include "race/AICar.h"
#include "race/AICarController.h"
#include "race/UserInfo.h"
#include "vehicles/VehiclePrefabs.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
namespace mesh = engine::MeshFactory;

namespace {

// At this rate a tyre makes 2.5 turns a second.
constexpr float kWheelSpin = 900.0f;  // degrees per second while racing

GameObject& Child(GameObject& parent, const std::string& name, const Vector3& position = {}) {
  GameObject& child = GameObject::Create(name);
  child.transform().SetParent(&parent.transform(), false);
  child.transform().SetLocalPosition(position);
  return child;
}

/// Name and flag on a small board above the roof, facing the cars behind it.
void AddNameLabel(GameObject& car, UserInfo& racer) {
  GameObject& board = engine::UiFactory::CreateWorldCanvas("NameLabel", {320.0f, 84.0f});
  board.transform().SetParent(&car.transform(), false);
  board.transform().SetLocalPosition({0.0f, 2.9f, 0.0f});
  engine::Image& panel = engine::UiFactory::CreatePanel(board.transform(), "Board");
  panel.SetCornerRadius(22.0f);
  engine::Image& flag =
      engine::UiFactory::CreateImage(panel.transform(), "Flag", {84.0f, 56.0f}, Color::white());
  engine::UiFactory::Place(*flag.GetComponent<engine::RectTransform>(), {0.0f, 0.5f}, {14.0f, 0.0f},
                           {84.0f, 56.0f});
  engine::Text& name = engine::UiFactory::CreateText(
      panel.transform(), "Name", "", 40, engine::TextAnchor::MiddleLeft, engine::UiPalette::kText);
  name.SetBold(true);
  engine::UiFactory::Place(*name.GetComponent<engine::RectTransform>(), {0.0f, 0.5f},
                           {110.0f, 0.0f}, {200.0f, 70.0f});
  // The text is still empty and the flag plain white here; UserInfo fills both through these
  // handles when it starts, from the index it drew.
  racer._name = &name;
  racer.flag = &flag;
}

engine::Prefab BoostBurst() {
  return engine::Prefab("BoostPick", []() -> GameObject& {
    GameObject& burst = GameObject::Create("BoostPick");
    AddParticles(burst, particle_presets::kBoostPickup);
    // Each burst removes itself after 1.5 s, so the code that spawns one has no cleanup to do.
    engine::Object::Destroy(burst, 1.5f);
    return burst;
  });
}

void AddWheels(GameObject& model, AICar& car) {
  for (engine::Transform* anchor : FindVehicleModelParts(model).wheelAnchors) {
    // A null anchor, or one without a "Tyre" child, is skipped, so car.Wheels can end up shorter
    // than the anchor list and its indices need not match the anchors.
    engine::Transform* tyre = anchor ? anchor->Find("Tyre") : nullptr;
    if (!tyre) continue;
    auto& spin = tyre->gameObject().AddComponent<engine::Animator>();
    spin.SetController(engine::Controllers::WheelSpin(kWheelSpin));
    // Starts disabled so the wheels stand still while the car waits on the grid.
    spin.SetEnabled(false);
    car.Wheels.push_back(&spin);
  }
}

void AddFlames(GameObject& root, AICar& car) {
  const auto& looks = TrackItemLooks::Get();
  // One flame on each side of the centre line. At z −2.6 they sit behind the car's box collider,
  // whose rear face is at −2.2.
  for (const float side : {-0.55f, 0.55f}) {
    GameObject& flame = AddItemPiece(root, "BoostFlame", mesh::Cone(0.22f, 1.1f, 10), looks.nitro,
                                     {side, 0.55f, -2.6f}, {-90.0f, 0.0f, 0.0f});
    flame.SetActive(false);
    car.boostParticle.push_back(&flame);
  }
}

}  // namespace

engine::Prefab OpponentTemplate(int model, const OpponentSetup& setup) {
  // The model and setup are captured by value, because the prefab can run long after the caller's
  // setup has gone.
  return engine::Prefab("Opponent", [model, setup]() -> GameObject& {
    GameObject& root = GameObject::Create("Opponent");
    root.SetTag("AI");
    root.SetLayer(engine::LayerMask::NameToLayer("AI"));
    // The body first: the bounce animates child 0.
    GameObject& body = Child(root, "Body");
    GameObject& shape = BuildVehicleModel(model, body.transform());
    // Attached to the root and not to the body, so the body's bounce does not move it. The racer
    // record below keeps a handle to it.
    GameObject& driver = AddItemPiece(root, "Driver", mesh::Sphere(0.22f, 10, 6),
                                      TrackItemLooks::Get().skin, {-0.35f, 1.2f, -0.1f});

    auto& rigidbody = root.AddComponent<engine::Rigidbody>();
    rigidbody.SetMass(1200.0f);
    rigidbody.SetUseGravity(false);
    // While kinematic, the body ignores forces and the path follower moves the car.
    // UserInfo::SetOnLastPosition switches this off, and from then on the mass counts, though
    // gravity stays off.
    rigidbody.SetKinematic(true);
    auto& collider = root.AddComponent<engine::BoxCollider>();
    collider.SetSize({2.0f, 1.4f, 4.4f});
    // With a height of 1.4 centred at 0.8, the box spans 0.1 to 1.5 and keeps clear of ground
    // level at the root.
    collider.SetCenter({0.0f, 0.8f, 0.0f});

    auto& follower = root.AddComponent<engine::PathFollower>();
    follower.endOfPath = engine::PathFollower::EndOfPath::Stop;
    follower.SetEnabled(false);  // "GO" starts it

    auto& engineSound = root.AddComponent<engine::AudioSource>();
    // The source gets no clip here and must stay silent on creation; the hum is handed to AICar
    // below.
    engineSound.SetPlayOnAwake(false);
    engineSound.SetLoop(true);
    engineSound.SetSpatialBlend(1.0f);
    engineSound.SetVolume(0.35f);
    engineSound.SetPitch(0.8f);

    auto& car = root.AddComponent<AICar>();
    // These pointers refer to components on the same root, so the follower and the sound source
    // must be added before this block.
    car.pathFollower = &follower;
    car.enginSound = &engineSound;
    car.runingEnginSound = engine::ClipLibrary::Get("engine hum");
    car.speed = setup.speeds;
    car.boostPickEffect = BoostBurst();
    // Takes the model and not the root, since the wheel anchors are looked up among the model's
    // parts.
    AddWheels(shape, car);
    AddFlames(root, car);

    auto& laps = root.AddComponent<AICarController>();
    // Every car made from this template starts its lap chain at the same checkpoint.
    laps.nextLapTrigger = setup.firstLap;
    laps.totalCheckPoints = setup.lapCheckpoints;

    auto& racer = root.AddComponent<UserInfo>();
    // Must be set before the record starts, because the default is Player: the car would then be
    // named "Player", get no flag, and could be returned by PlayersRankManager::PlayerIndex.
    racer.userType = UserInfo::UserType::AI;
    racer.driver = &driver;
    AddNameLabel(root, racer);
    return root;
  });
}

engine::Prefab FigureTemplate(const std::string& name, std::shared_ptr<engine::Material> shirt) {
  // The captured pointer keeps the shirt material alive for as long as the prefab exists.
  return engine::Prefab(name, [name, shirt]() -> GameObject& {
    const auto& looks = TrackItemLooks::Get();
    GameObject& figure = GameObject::Create(name);
    // The parts stack up from the figure's origin: legs from 0 to 0.8, body from 0.8 to 1.7, and
    // the head centred at 1.95. Changing one height means moving the parts above it.
    AddItemPiece(figure, "Body", mesh::Cylinder(0.32f, 0.9f, 10), shirt, {0, 1.25f, 0});
    AddItemPiece(figure, "Head", mesh::Sphere(0.26f, 10, 6), looks.skin, {0, 1.95f, 0});
    AddItemPiece(figure, "ArmUpLeft", mesh::Box({0.14f, 0.8f, 0.14f}), looks.skin,
                 {-0.42f, 1.85f, 0}, {0, 0, -25});
    AddItemPiece(figure, "ArmUpRight", mesh::Box({0.14f, 0.8f, 0.14f}), looks.skin,
                 {0.42f, 1.85f, 0}, {0, 0, 25});
    for (const float side : {-0.14f, 0.14f}) {
      AddItemPiece(figure, "Leg", mesh::Box({0.18f, 0.8f, 0.18f}), looks.post, {side, 0.4f, 0});
    }
    // It has no controller yet and is disabled, so the figure stands still until a pose is
    // assigned and the animator enabled.
    figure.AddComponent<engine::Animator>().SetEnabled(false);
    return figure;
  });
}

std::vector<std::shared_ptr<engine::AnimatorController>> PodiumPoses() {
  auto jump = std::make_shared<engine::AnimatorController>("Winner");
  jump->Add(std::make_shared<engine::BounceClip>(0.6f, 0.7f));
  auto sway = std::make_shared<engine::AnimatorController>("Second");
  sway->Add(std::make_shared<engine::PulseClip>(0.08f, 1.0f));
  auto turn = std::make_shared<engine::AnimatorController>("Third");
  turn->Add(std::make_shared<engine::SpinClip>(Vector3::up(), 45.0f));
  return {jump, sway, turn};
}

std::vector<std::shared_ptr<engine::Sprite>> RaceFlags() {
  // Three horizontal bands each, top to bottom.
  static const Color kBands[][3] = {
      {{0.85f, 0.1f, 0.15f, 1}, {1, 1, 1, 1}, {0.1f, 0.3f, 0.8f, 1}},
      {{0.1f, 0.6f, 0.3f, 1}, {1, 0.85f, 0.1f, 1}, {0.85f, 0.1f, 0.15f, 1}},
      {{0.1f, 0.1f, 0.12f, 1}, {0.85f, 0.1f, 0.15f, 1}, {1, 0.8f, 0.1f, 1}},
      {{0.2f, 0.5f, 0.9f, 1}, {1, 1, 1, 1}, {0.2f, 0.5f, 0.9f, 1}},
      {{1, 0.55f, 0.1f, 1}, {1, 1, 1, 1}, {0.1f, 0.6f, 0.3f, 1}},
      {{0.55f, 0.1f, 0.6f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.55f, 0.1f, 0.6f, 1}},
      {{0.1f, 0.3f, 0.8f, 1}, {1, 0.85f, 0.1f, 1}, {0.1f, 0.3f, 0.8f, 1}},
      {{0.9f, 0.9f, 0.9f, 1}, {0.1f, 0.6f, 0.3f, 1}, {0.85f, 0.1f, 0.15f, 1}},
  };
  constexpr int kWidth = 24, kHeight = 15;
  std::vector<std::shared_ptr<engine::Sprite>> flags;
  for (const auto& bands : kBands) {
    auto texture = engine::Texture::CreateShared(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      // Rows count from the bottom while the bands are listed from the top, so the index is
      // reversed: y 0 to 4 takes band 2, and y 10 to 14 takes band 0. A height above 15 would make
      // the index negative.
      for (int x = 0; x < kWidth; ++x) texture->SetPixel(x, y, bands[2 - y / 5]);
    }
    texture->Apply();
    flags.push_back(
        engine::Sprite::Create(texture, engine::Rect{0, 0, kWidth, kHeight}, {0.5f, 0.5f}));
  }
  return flags;
}

// Eight names for the eight rows of kBands. UserInfo checks each list's size separately, so a
// ninth name would be shown beside a plain white flag.
std::vector<std::string> RaceNames() {
  return {"AVA", "KENJI", "MARTA", "LUCA", "NOOR", "DIEGO", "INGRID", "TARIQ"};
}

}  // namespace game
