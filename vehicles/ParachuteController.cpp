/*
 * Builds a parachute under a vehicle and works its canopy from a ray cast towards the ground. The
 * ray and GlobalConstant::isGameSuccess set the animator's "OnP" flag; the same Update reads the
 * flag back, eases open_ towards it and scales the canopy by the result. BuildParachute wires the
 * three handles Update uses; without the animator or the emit point, a frame changes nothing.
 */
#include "vehicles/ParachuteController.h"

#include "common/GlobalConstant.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kGroundRay = 2.0f;
// A full opening or closing takes 1 / 2.5 = 0.4 s.
constexpr float kOpenPerSecond = 2.5f;
}  // namespace

void ParachuteController::Start() {
  // Lets "OnP" survive the object being switched off and on again.
  if (engine::Animator* anim = parachuteAnim.get()) anim->keepAnimatorStateOnDisable = true;
}

void ParachuteController::Update() {
  engine::Animator* anim = parachuteAnim.get();
  const GameObject* from = emitPoint.get();
  if (!anim || !from) return;
  const Vector3 down = -transform().up();
  if (!engine::Physics::Raycast(from->transform().position(), down, kGroundRay, hit_, layerMask)) {
    anim->SetBool("OnP", false);
  } else {
    // Ground in reach does not open the canopy by itself: before the level is won the flag keeps
    // its last value.
    if (GlobalConstant::isGameSuccess) anim->SetBool("OnP", true);
    if (!anim->gameObject().activeSelf()) anim->gameObject().SetActive(true);
  }
  if (GameObject* shell = canopy.get()) {
    const float target = anim->GetBool("OnP") ? 1.0f : 0.0f;
    open_ = engine::Mathf::MoveTowards(open_, target, kOpenPerSecond * engine::Time::deltaTime());
    // Shut, the canopy keeps 0.15 of its width and 0.3 of its height; half open (0.5) it has 0.575
    // and 0.65; fully open, 1 and 1.
    const float s = 0.15f + 0.85f * open_;
    shell->transform().SetLocalScale({s, 0.3f + 0.7f * open_, s});
  }
}

GameObject& BuildParachute(engine::Transform& vehicleRoot) {
  // Static, so every parachute shares these two materials and a change to one shows on all.
  static const auto silk = engine::Material::Create(engine::ShaderKind::Lit,
                                                    {1.0f, 0.42f, 0.18f, 1.0f}, "ParachuteSilk");
  static const auto cord =
      engine::Material::Create(engine::ShaderKind::Lit, {0.9f, 0.9f, 0.85f, 1.0f}, "Cord");
  GameObject& chute = GameObject::Create("Parachute");
  chute.transform().SetParent(&vehicleRoot, false);
  chute.SetActive(false);

  GameObject& shell = GameObject::Create("Canopy");
  shell.transform().SetParent(&chute.transform(), false);
  shell.transform().SetLocalPosition({0.0f, 5.0f, -1.0f});
  GameObject& dome = GameObject::Create("Dome");
  dome.transform().SetParent(&shell.transform(), false);
  // Flattened on a child of its own, because Update overwrites the scale of the shell above it.
  dome.transform().SetLocalScale({1.0f, 0.45f, 1.0f});
  dome.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::MeshFactory::Sphere(3.0f, 16, 8));
  dome.AddComponent<engine::MeshRenderer>().SetSharedMaterial(silk);
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& line = GameObject::Create("Cord");
    line.transform().SetParent(&chute.transform(), false);
    line.transform().SetLocalPosition({side * 1.4f, 2.6f, -0.6f});
    // Mirrored by side: the cord at x = -1.4 rolls +28 degrees, the one at 1.4 rolls -28.
    line.transform().SetLocalEulerAngles({-10.0f, 0.0f, side * -28.0f});
    line.AddComponent<engine::MeshFilter>().SetSharedMesh(
        engine::MeshFactory::Cylinder(0.03f, 4.6f, 4));
    line.AddComponent<engine::MeshRenderer>().SetSharedMaterial(cord);
  }
  GameObject& emit = GameObject::Create("EmitPoint");
  emit.transform().SetParent(&chute.transform(), false);
  // Starting 0.1 above the parachute's origin, the 2 m ray reaches 1.9 m below it when no parent
  // is scaled.
  emit.transform().SetLocalPosition({0.0f, 0.1f, 0.0f});

  auto& controller = chute.AddComponent<ParachuteController>();
  controller.parachuteAnim = &shell.AddComponent<engine::Animator>();
  controller.emitPoint = &emit;
  controller.canopy = &shell;
  return chute;
}

}  // namespace game
