/*
 * Drives a see-through copy of a recorded car along its stored poses. Create builds the vehicle's
 * model under a new root, makes it translucent and hands the run to the component. Awake notes the
 * start time and hides the model; Update then turns elapsed game time into a fractional pose
 * index, and shows and moves the car by it.
 */
#include "replay/GhostCar.h"

#include <cmath>

#include "common/GlobalConstant.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "vehicles/VehiclePrefabs.h"

namespace game {

namespace {

constexpr int kKidsMode = 2;
constexpr float kGhostAlpha = 0.35f;
// A cool tint, so the ghost reads as not quite a car even where it overlaps the player's.
constexpr engine::Color kGhostTint{0.75f, 0.9f, 1.0f, kGhostAlpha};

}  // namespace

// The model is attached before the component is added, so Awake finds it as a child to hide. The
// run is moved into the ghost last, after its mode and vehicle have been read.
GhostCar& GhostCar::Create(std::shared_ptr<const RunRecording> run) {
  engine::GameObject& root = engine::GameObject::Create("GhostCar");
  engine::GameObject& model = run->mode == kKidsMode
                                  ? BuildKidsVehicleModel(run->vehicle, root.transform())
                                  : BuildVehicleModel(run->vehicle, root.transform());
  MakeTranslucent(model);
  GhostCar& ghost = root.AddComponent<GhostCar>();
  ghost.run = std::move(run);
  return ghost;
}

void GhostCar::MakeTranslucent(engine::GameObject& model) {
  for (engine::MeshRenderer* renderer : model.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    std::vector<std::shared_ptr<engine::Material>> ghostly;
    for (const std::shared_ptr<engine::Material>& material : renderer->sharedMaterials()) {
      if (!material) {
        // An empty slot stays in the list, so the materials after it keep their positions.
        ghostly.push_back(nullptr);
        continue;
      }
      // Its own copy: the paint is shared with the player's car, which must stay solid.
      auto copy = material->Clone();
      copy->SetShader(engine::ShaderKind::Transparent);
      const engine::Color c = material->color();
      copy->SetColor(
          engine::Color{c.r * kGhostTint.r, c.g * kGhostTint.g, c.b * kGhostTint.b, kGhostAlpha});
      ghostly.push_back(std::move(copy));
    }
    renderer->SetSharedMaterials(std::move(ghostly));
    renderer->castShadows = false;
    renderer->blobShadow = false;
  }
}

void GhostCar::Awake() {
  startTime_ = engine::Time::timeAsDouble();
  ShowModel(false);
}

// shown_ starts true, so the first call, from Awake, does take effect. The children are switched,
// not the root that carries this component.
void GhostCar::ShowModel(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  for (int i = 0; i < transform().childCount(); ++i) {
    transform().GetChild(i)->gameObject().SetActive(shown);
  }
}

void GhostCar::Update() {
  if (!run || run->poses.empty()) return;
  // Pose i is where the car stood when step (i + 1) × stride began.
  const double steps = (engine::Time::timeAsDouble() - startTime_) / engine::Time::fixedDeltaTime();
  // If the stride were 5, 9 elapsed steps would give (9 + 1) / 5 - 1 = 1, exactly pose 1, and 0
  // elapsed steps would give -0.8, before the first sample, so the car stays hidden.
  const double at = (steps + 1.0) / kPoseStride - 1.0;
  const bool within = at >= 0.0 && at <= static_cast<double>(run->poses.size() - 1);
  ShowModel(GlobalConstant::m_RaceStart && within);
  if (!within) return;
  const auto index = static_cast<std::size_t>(std::floor(at));
  // At exactly the last pose there is no next one, so both ends become that pose.
  const std::size_t after = std::min(index + 1, run->poses.size() - 1);
  const float t = static_cast<float>(at - static_cast<double>(index));
  const RecordedPose& a = run->poses[index];
  const RecordedPose& b = run->poses[after];
  transform().SetPositionAndRotation(engine::Vector3::Lerp(a.position, b.position, t),
                                     engine::Quaternion::Slerp(a.rotation, b.rotation, t));
}

}  // namespace game
