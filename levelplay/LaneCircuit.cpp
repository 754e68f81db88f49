#include "levelplay/LaneCircuit.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureFactory.h"
#include "vehicles/LapTriggerScript.h"
#include "vehicles/TurnAngleTrigger.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Quaternion;
using engine::ShaderKind;
using engine::Vector3;

constexpr float kPi = 3.14159265f;
constexpr int kTurnPieces = 8;
// Road tops are at the circuit's height; grass sits a little lower so a downward ray always
// meets the road first where they overlap.
constexpr float kSlab = 0.4f;
constexpr float kInnerGrassDrop = 0.04f;
constexpr float kOuterGrassDrop = 0.07f;
constexpr float kRailHeight = 0.8f;
constexpr float kTurnHold = 35.0f;

struct CircuitLooks {
  std::shared_ptr<Material> road, turnLower, turnUpper, grassLower, grassUpper, hurdle, gate, rail;
};

const CircuitLooks& Looks() {
  static const CircuitLooks looks = [] {
    CircuitLooks l;
    const auto striped = [](const char* name, Color a, Color b, int stripes) {
      auto m = Material::Create(ShaderKind::Lit, Color::white(), name);
      m->SetMainTexture(engine::TextureFactory::Stripes(64, stripes, a, b));
      return m;
    };
    l.road = striped("Lane Road", {0.30f, 0.31f, 0.35f, 1}, {0.34f, 0.35f, 0.39f, 1}, 8);
    l.turnLower = striped("Lane Turn", {0.31f, 0.32f, 0.36f, 1}, {0.36f, 0.37f, 0.41f, 1}, 4);
    l.turnUpper = striped("Lane Turn Outer", {0.86f, 0.2f, 0.18f, 1}, {0.95f, 0.95f, 0.95f, 1}, 6);
    l.grassLower = Material::Create(ShaderKind::Lit, {0.36f, 0.66f, 0.28f, 1}, "Infield Grass");
    l.grassUpper = Material::Create(ShaderKind::Lit, {0.30f, 0.58f, 0.25f, 1}, "Outfield Grass");
    l.hurdle = striped("Lane Hurdle", {0.95f, 0.8f, 0.1f, 1}, {0.12f, 0.12f, 0.14f, 1}, 6);
    l.rail = striped("Lane Rail", {0.95f, 0.95f, 0.95f, 1}, {0.85f, 0.15f, 0.15f, 1}, 10);
    l.gate = Material::Create(ShaderKind::Emissive, {0.25f, 0.85f, 1.0f, 1}, "Lap Gate");
    l.gate->SetColor("_EmissionColor", {0.1f, 0.5f, 0.7f, 1});
    return l;
  }();
  return looks;
}

/// A solid slab whose top face is at `top`, seen with `look`.
GameObject& Slab(engine::Transform& parent, const std::string& name, const std::string& tag,
                 const Vector3& top, const Vector3& size, float yaw,
                 const std::shared_ptr<Material>& look) {
  GameObject& slab = GameObject::Create(name);
  slab.SetTag(tag);
  slab.transform().SetParent(&parent, false);
  slab.transform().SetPosition(top - Vector3{0, size.y * 0.5f, 0});
  slab.transform().SetRotation(Quaternion::Euler(0, yaw, 0));
  slab.AddComponent<engine::BoxCollider>().SetSize(size);
  slab.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::MeshFactory::Box(size, 0.25f));
  slab.AddComponent<engine::MeshRenderer>().SetSharedMaterial(look);
  return slab;
}

GameObject& Volume(engine::Transform& parent, const std::string& name, const std::string& tag,
                   const Vector3& centre, const Vector3& size, float yaw) {
  GameObject& volume = GameObject::Create(name);
  volume.SetTag(tag);
  volume.transform().SetParent(&parent, false);
  volume.transform().SetPosition(centre);
  volume.transform().SetRotation(Quaternion::Euler(0, yaw, 0));
  auto& box = volume.AddComponent<engine::BoxCollider>();
  box.SetSize(size);
  box.SetIsTrigger(true);
  return volume;
}

/// Heading (degrees, 0 = +z, 90 = +x) of travel along straight `side` of the clockwise circuit.
float Heading(int side) {
  return 90.0f * static_cast<float>(side);
}

Vector3 Direction(float heading) {
  const float r = heading * kPi / 180.0f;
  return {std::sin(r), 0.0f, std::cos(r)};
}

/// Where the circuit's parts go: four straights clockwise from the origin, a quarter turn of
/// radius `rc` (the lane's centre line) after each.
struct CircuitPlan {
  float rc = 0.0f;
  float half = 0.0f;  // half the lane's width
  float lengths[4] = {};
  // Turn centres, in driving order: the turn at the end of straight i is centred at corner[i+1].
  Vector3 corner[4];
};

CircuitPlan PlanOf(const LaneCircuitSpec& spec, const Vector3& origin) {
  return {spec.turnRadius,
          spec.laneWidth * 0.5f,
          {spec.straightZ, spec.straightX, spec.straightZ, spec.straightX},
          {origin, origin + Vector3{0, 0, spec.straightZ},
           origin + Vector3{spec.straightX, 0, spec.straightZ},
           origin + Vector3{spec.straightX, 0, 0}}};
}

/// Straight `side` with its rails and its lap checkpoint; it runs from corner[side], offset
/// outwards by rc, to corner[side + 1] likewise.
void BuildStraight(engine::Transform& r, const LaneCircuitSpec& spec, const CircuitPlan& plan,
                   int side, LaneCircuit& circuit) {
  const CircuitLooks& looks = Looks();
  const float heading = Heading(side);
  const Vector3 along = Direction(heading);
  const Vector3 outward = Direction(heading - 90.0f);  // the left of travel is the outside
  const Vector3 start = plan.corner[side] + outward * plan.rc;
  const Vector3 mid = start + along * (plan.lengths[side] * 0.5f);
  Slab(r, "Straight" + std::to_string(side), "Road", mid,
       {spec.laneWidth, kSlab, plan.lengths[side] + 0.2f}, heading, looks.road);
  // Rails along the straight: the cars' side sensors keep them off these.
  for (const float s : {-1.0f, 1.0f}) {
    Slab(r, "Rail", "Untagged",
         mid + outward * (s * (plan.half + 0.2f)) + Vector3{0, kRailHeight, 0},
         {0.4f, kRailHeight, plan.lengths[side] - 2.0f}, heading, looks.rail);
  }

  // Wide, so a car that slid off the lane still counts its lap.
  GameObject& lap =
      Volume(r, "LapCheckPoint" + std::to_string(side), "LapCheckPoint", mid + Vector3{0, 2.0f, 0},
             {spec.laneWidth + 30.0f, 4.0f, 2.0f}, heading);
  for (const float s : {-1.0f, 1.0f}) {
    GameObject& post = GameObject::Create("GatePost");
    post.transform().SetParent(&lap.transform(), false);
    post.transform().SetLocalPosition({s * (plan.half + 0.4f), 0.5f, 0});
    post.AddComponent<engine::MeshFilter>().SetSharedMesh(
        engine::MeshFactory::Box({0.3f, 5.0f, 0.3f}));
    post.AddComponent<engine::MeshRenderer>().SetSharedMaterial(looks.gate);
  }
  lap.AddComponent<LapTriggerScript>();
  circuit.checkpoints.push_back(&lap);
}

/// The turn at the end of straight `side`, centred on the next corner: its pieces, the grass
/// inside and outside it and the volume that steers a car round.
void BuildTurn(engine::Transform& r, const LaneCircuitSpec& spec, const CircuitPlan& plan,
               int side) {
  const CircuitLooks& looks = Looks();
  const float heading = Heading(side);
  const float rc = plan.rc;
  const float half = plan.half;
  const Vector3 c = plan.corner[(side + 1) % 4];
  engine::Transform& turn = GameObject::Create("Turn" + std::to_string(side)).transform();
  turn.SetParent(&r, true);
  const float width = std::tan(kPi / (4.0f * kTurnPieces)) * 2.0f;
  for (int piece = 0; piece < kTurnPieces; ++piece) {
    const float a = heading - 90.0f + 90.0f * (static_cast<float>(piece) + 0.5f) / kTurnPieces;
    const Vector3 radial = Direction(a);
    const float lower = rc - half * 0.5f;
    const float upper = rc + half * 0.5f;
    Slab(turn, "TurnLower", "TurnLower", c + radial * lower, {half, kSlab, width * (rc + 0.2f)},
         a + 90.0f, looks.turnLower);
    Slab(turn, "TurnUpper", "TurnUpper", c + radial * upper,
         {half, kSlab, width * (rc + half + 0.2f)}, a + 90.0f, looks.turnUpper);
  }
  // The grass inside the turn and the grass outside it, each a square in the turn's quadrant.
  const Vector3 q = (Direction(heading - 90.0f) + Direction(heading)) * 0.5f;
  const float inner = (rc - half) * 0.9f;
  const float outer = rc + half + 16.0f;
  Slab(turn, "grassLower", "Grass", c + q * inner - Vector3{0, kInnerGrassDrop, 0},
       {inner, kSlab, inner}, 0.0f, looks.grassLower);
  Slab(turn, "grassUpper", "Grass", c + q * outer - Vector3{0, kOuterGrassDrop, 0},
       {outer, kSlab, outer}, 0.0f, looks.grassUpper);
  // The volume reaches into the next straight, where the car is held on its new heading
  // until it has settled.
  const Vector3 exit = Direction(heading + 90.0f);
  const Vector3 centre = c + q * outer + exit * (kTurnHold * 0.5f) + Vector3{0, 1.5f, 0};
  const Vector3 size =
      Vector3{outer, 5.0f, outer} + Vector3{std::fabs(exit.x), 0, std::fabs(exit.z)} * kTurnHold;
  GameObject& volume = Volume(turn, "TurnVolume", "Untagged", centre, size, 0.0f);
  auto& record = volume.AddComponent<TurnAngleTrigger>();
  record.steerAmount = spec.steerAmount;
  record.targetAngle = std::fmod(heading + 90.0f, 360.0f);
  record.isLeft = false;
}

/// Hurdles on the east- and west-running straights, well past the lap checkpoint (where a car
/// that got stuck starts again) so it has room to see them and steer round.
void BuildHurdles(engine::Transform& r, const LaneCircuitSpec& spec, const CircuitPlan& plan,
                  LaneCircuit& circuit) {
  for (int h = 0; h < spec.hurdles; ++h) {
    const int side = 1 + 2 * (h % 2);
    const float heading = Heading(side);
    const Vector3 outward = Direction(heading - 90.0f);
    const Vector3 start = plan.corner[side] + outward * plan.rc;
    const bool left = h % 2 == 0;
    // From 3 m off the centre line to the rail: a car near the centre line passes it.
    const float inner = 3.0f;
    const float outer = plan.half - 0.5f;
    const Vector3 at =
        start +
        Direction(heading) * (plan.lengths[side] * (0.8f + 0.08f * static_cast<float>(h / 2))) +
        outward * ((left ? 1.0f : -1.0f) * (inner + outer) * 0.5f);
    GameObject& hurdle =
        Slab(r, left ? "LeftHurdle" : "RightHurdle", left ? "LeftHurdle" : "RightHurdle",
             at + Vector3{0, 1.0f, 0}, {outer - inner, 1.0f, 0.4f}, heading, Looks().hurdle);
    circuit.hurdles.push_back(&hurdle);
  }
}

}  // namespace

LaneCircuit BuildLaneCircuit(const LaneCircuitSpec& spec, const Vector3& origin,
                             engine::Transform* parent) {
  LaneCircuit circuit;
  GameObject& root = GameObject::Create("LaneCircuit");
  if (parent) root.transform().SetParent(parent, false);
  root.transform().SetPosition(origin);
  circuit.root = &root;
  engine::Transform& r = root.transform();

  const CircuitPlan plan = PlanOf(spec, origin);
  for (int side = 0; side < 4; ++side) {
    BuildStraight(r, spec, plan, side, circuit);
    BuildTurn(r, spec, plan, side);
    circuit.lapLength += plan.lengths[side] + plan.rc * kPi * 0.5f;
  }
  for (std::size_t i = 0; i < circuit.checkpoints.size(); ++i) {
    circuit.checkpoints[i]->GetComponent<LapTriggerScript>()->nextTrigger =
        circuit.checkpoints[(i + 1) % circuit.checkpoints.size()];
  }
  BuildHurdles(r, spec, plan, circuit);
  const Vector3 gridStart = plan.corner[0] + Direction(-90.0f) * plan.rc + Vector3{0, 0.9f, 12.0f};
  for (int slot = 0; slot < 4; ++slot) {
    const float lateral = (slot % 2 == 0 ? -1.0f : 1.0f) * 2.5f;
    circuit.grid.push_back(gridStart + Vector3{lateral, 0, 9.0f * static_cast<float>(slot / 2)});
  }
  return circuit;
}

}  // namespace game
