/*
 * Builds a level's trees and rocks from simple meshes and merges them for drawing. BuildMapProps
 * creates one parent object, BuildProp adds each prop with its collider, and AddShape hangs the
 * visible parts below it. The merge comes last, once all parts exist under that parent.
 */
#include "scenes/level/MapProps.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatching.h"

namespace game {

using engine::Color;
using engine::Vector3;

namespace {

// Props never move: one mesh per material and 300 m square.
constexpr float kBatchCell = 300.0f;

// One set is made per build and shared by all props. The merge groups meshes by material, so a
// material for each prop would leave little to merge.
struct PropLooks {
  std::shared_ptr<engine::Material> bark =
      engine::Material::Create(engine::ShaderKind::Lit, Color{0.45f, 0.30f, 0.18f, 1}, "Bark");
  std::shared_ptr<engine::Material> leaves =
      engine::Material::Create(engine::ShaderKind::Lit, Color{0.22f, 0.52f, 0.24f, 1}, "Leaves");
  std::shared_ptr<engine::Material> stone =
      engine::Material::Create(engine::ShaderKind::Lit, Color{0.58f, 0.58f, 0.62f, 1}, "Stone");
};

// The part's position is relative to the prop, so it follows the prop's place, heading and scale.
void AddShape(engine::GameObject& prop, const char* name, std::shared_ptr<engine::Mesh> mesh,
              const std::shared_ptr<engine::Material>& material, const Vector3& at) {
  engine::GameObject& part = engine::GameObject::Create(name);
  part.transform().SetParent(&prop.transform(), false);
  part.transform().SetLocalPosition(at);
  part.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  part.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
}

void BuildProp(const PropSpec& spec, const PropLooks& looks, engine::Transform& parent) {
  const bool tree = spec.kind == PropKind::Tree;
  engine::GameObject& prop = engine::GameObject::Create(tree ? "Tree" : "Rock");
  prop.transform().SetParent(&parent, false);
  prop.transform().SetPositionAndRotation(spec.position,
                                          engine::Quaternion::Euler(0.0f, spec.heading, 0.0f));
  prop.transform().SetLocalScale(Vector3::one() * spec.scale);
  auto& collider = prop.AddComponent<engine::BoxCollider>();
  if (tree) {
    AddShape(prop, "Trunk", engine::MeshFactory::Cylinder(0.35f, 3.0f, 7), looks.bark,
             {0, 1.5f, 0});
    AddShape(prop, "Crown", engine::MeshFactory::Cone(2.2f, 5.5f, 8), looks.leaves, {0, 5.2f, 0});
    // The box covers the trunk alone, from y = 0 to 3 before scaling; the crown has no collider.
    collider.SetSize({0.8f, 3.0f, 0.8f});
    collider.SetCenter({0, 1.5f, 0});
  } else {
    AddShape(prop, "Boulder", engine::MeshFactory::Sphere(1.5f, 7, 4), looks.stone, {0, 0.6f, 0});
    // Centred at 0.6 and 1.8 high, the box runs from -0.3 to 1.5, so it reaches slightly below the
    // prop's foot.
    collider.SetSize({2.4f, 1.8f, 2.4f});
    collider.SetCenter({0, 0.6f, 0});
    prop.SetTag("Ground");
  }
}

}  // namespace

void BuildMapProps(const LevelData& level, engine::Transform& root) {
  // A level without props gets no empty parent object.
  if (level.props.empty()) return;
  engine::GameObject& props = engine::GameObject::Create("Props");
  props.transform().SetParent(&root, false);
  const PropLooks looks;
  for (const PropSpec& prop : level.props) BuildProp(prop, looks, props.transform());
  engine::StaticBatching::Combine(props, kBatchCell);
}

}  // namespace game
