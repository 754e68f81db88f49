/*
 * Sets lamps along railed road by walking the frames once and placing one when enough distance has
 * passed since the last. Each lamp is a parent object turned to suit its side of the road, with
 * three parts and a point light at fixed local offsets. The meshes and materials come from one
 * LampLook that the lamps share.
 */
#include "scenes/level/TrackLamps.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kPostHeight = 4.2f;
constexpr float kArm = 1.6f;  // how far the head reaches in over the road

struct LampLook {
  std::shared_ptr<engine::Mesh> post = engine::MeshFactory::Box({0.18f, kPostHeight, 0.18f});
  std::shared_ptr<engine::Mesh> arm = engine::MeshFactory::Box({kArm, 0.14f, 0.14f});
  std::shared_ptr<engine::Mesh> head = engine::MeshFactory::Box({0.7f, 0.16f, 0.4f});
  std::shared_ptr<engine::Material> metal =
      engine::Material::Create(engine::ShaderKind::Lit, {0.2f, 0.21f, 0.25f, 1}, "Lamp Post");
  std::shared_ptr<engine::Material> glow =
      engine::Material::Create(engine::ShaderKind::Emissive, {1.0f, 0.86f, 0.55f, 1}, "Lamp");
};

GameObject& Part(GameObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                 std::shared_ptr<engine::Material> material, const Vector3& at) {
  GameObject& part = GameObject::Create(name);
  part.transform().SetParent(&parent.transform(), false);
  part.transform().SetLocalPosition(at);
  part.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  part.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
  return part;
}

}  // namespace

int BuildTrackLamps(const std::vector<TrackFrame>& frames, engine::Transform& root) {
  // Made on the first call and kept until the program ends, so later levels reuse the same meshes
  // and materials.
  static const LampLook look;
  GameObject& lamps = GameObject::Create("Lamps");
  lamps.transform().SetParent(&root, false);
  int count = 0;
  float next = kLampSpacing * 0.5f;
  for (const TrackFrame& f : frames) {
    if (f.distance < next) continue;
    // Only where a rail carries it: not over gaps, forks' open sides or half-pipe walls.
    if (f.gap || !f.rails || f.wall > 0.0f || f.apart > 0.0f) continue;
    // Counted from where the lamp really stands. If one is due at 48 m but the frames from 45 to
    // 60 are unfit, it goes on the first fit frame after them, and the next is due 32 m past that.
    next = f.distance + kLampSpacing;
    // Alternates by lamps placed, not by distance, so a skipped stretch does not put two in a row
    // on one side. On a 10 m road the post stands 5.35 m from the centre.
    const float side = count % 2 == 0 ? 1.0f : -1.0f;
    GameObject& lamp = GameObject::Create("Lamp");
    lamp.transform().SetParent(&lamps.transform(), false);
    // Local x points in over the road from the rail.
    lamp.transform().SetPositionAndRotation(
        f.position + f.right * (side * (f.width * 0.5f + 0.35f)),
        engine::Quaternion::LookRotation(f.forward * side, f.up));
    // The lamp is turned about when side is -1, so this one local direction leads over the road
    // from either rail.
    const float inward = -1.0f;  // toward the road in the lamp's frame
    Part(lamp, "Post", look.post, look.metal, {0, kPostHeight * 0.5f, 0});
    Part(lamp, "Arm", look.arm, look.metal, {inward * kArm * 0.5f, kPostHeight, 0});
    Part(lamp, "Head", look.head, look.glow, {inward * kArm, kPostHeight - 0.12f, 0})
        .GetComponent<engine::MeshRenderer>()
        ->glow = 2.2f;
    GameObject& bulb = GameObject::Create("Lamp Light");
    bulb.transform().SetParent(&lamp.transform(), false);
    // Hangs 3.6 m up, clear of the head, whose underside is at 4 m.
    bulb.transform().SetLocalPosition({inward * kArm, kPostHeight - 0.6f, 0});
    auto& light = bulb.AddComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = {1.0f, 0.82f, 0.55f, 1};
    light.intensity = 1.4f;
    light.range = 14.0f;
    ++count;
  }
  return count;
}

}  // namespace game
