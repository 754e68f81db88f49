/*
 * Drives a vehicle's tyre dust and scrape sparks from its wheel contacts, speed and collisions.
 * Each late update moves a dust emitter to its wheel's contact point and runs it while that wheel
 * slides, then decides whether the belly is scraping, testing the springs before casting rays.
 * Hard impacts add a single burst of sparks through the same emitter. The emitters are attached by
 * the factory function, and nothing runs per frame until Start has found the wheeled vehicle.
 */
#include "vehicles/VehicleEffects.h"

#include <cmath>
#include <memory>
#include <string>

#include "common/ParticlePresets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/kits/WheelCollider.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace game {

namespace {

using engine::ParticleSystem;
using engine::Vector3;

constexpr float kScrapeHold = 0.15f;  // seconds sparks keep flying after the last scrape seen
constexpr int kStrikeSparks = 24;

// One material is shared by the dust of every vehicle, so changing it at run time changes them
// all.
std::shared_ptr<engine::Material> DustMaterial() {
  static const auto material = engine::Material::Create(engine::ShaderKind::Transparent,
                                                        {0.52f, 0.48f, 0.43f, 0.7f}, "Tyre Dust");
  return material;
}

std::shared_ptr<engine::Material> SparkMaterial() {
  static const auto material =
      engine::Material::Create(engine::ShaderKind::Additive, {1.0f, 0.75f, 0.3f, 1.0f}, "Sparks");
  return material;
}

// Acts only when the state changes, so it can be called every frame without calling Play on an
// emitter that is already emitting.
void SetEmitting(ParticleSystem& particles, bool on) {
  if (on && !particles.isEmitting()) particles.Play();
  if (!on && particles.isEmitting()) particles.Stop();
}

}  // namespace

// Dust emitters are added in index order because the update pairs emitter i with wheel i of the
// vehicle's list.
VehicleEffects& AddVehicleEffects(engine::GameObject& vehicle, int wheelCount) {
  auto& effects = vehicle.AddComponent<VehicleEffects>();
  for (int i = 0; i < wheelCount; ++i) {
    ParticleSystem& dust =
        AddParticleChild(vehicle, "Dust" + std::to_string(i), particle_presets::kWheelDust);
    dust.material = DustMaterial();
    effects.dust.emplace_back(&dust);
  }
  ParticleSystem& sparks = AddParticleChild(vehicle, "Sparks", particle_presets::kWheelSparks);
  sparks.material = SparkMaterial();
  effects.sparks = &sparks;
  return effects;
}

void VehicleEffects::Start() {
  vehicle_ = GetComponent<engine::WheeledVehicle>();
}

void VehicleEffects::LateUpdate() {
  if (!vehicle_) return;
  const std::vector<engine::WheelCollider*> wheels = vehicle_->wheels();
  UpdateDust(*vehicle_, wheels);
  if (!sparks) return;
  const bool fast = std::fabs(vehicle_->speed()) > sparkSpeed;
  // The order matters: the cheap tests come first, and BellyOnGround also moves the spark emitter.
  // The hold is set before this frame's time is taken off, so with 0.02 s frames 0.13 s remain,
  // enough to bridge short gaps between contacts.
  if (fast && !OnItsSprings(wheels) && BellyOnGround()) scrapeLeft_ = kScrapeHold;
  scrapeLeft_ = std::max(scrapeLeft_ - engine::Time::deltaTime(), 0.0f);
  SetEmitting(*sparks, scrapeLeft_ > 0.0f);
}

// An emitter without a matching wheel, or whose wheel is airborne, is stopped and stays where it
// was. The hit is read only after grounded has been established.
void VehicleEffects::UpdateDust(const engine::WheeledVehicle& vehicle,
                                const std::vector<engine::WheelCollider*>& wheels) {
  const bool moving = std::fabs(vehicle.speed()) > 8.0f;
  for (std::size_t i = 0; i < dust.size(); ++i) {
    ParticleSystem* emitter = dust[i].get();
    if (!emitter) continue;
    engine::WheelHit hit;
    const bool grounded = i < wheels.size() && wheels[i]->GetGroundHit(hit);
    const bool sliding =
        grounded && moving && (std::fabs(hit.sidewaysSlip) > slideSlip || hit.forwardSlip < -0.5f);
    if (grounded) emitter->transform().SetPosition(hit.point + Vector3::up() * 0.05f);
    SetEmitting(*emitter, sliding);
  }
}

// With a travel of 0.3, compression above 0.27 counts as bottomed out. An empty wheel list returns
// false, so the belly check still runs.
bool VehicleEffects::OnItsSprings(const std::vector<engine::WheelCollider*>& wheels) const {
  // Every wheel down and none bottomed out: the chassis rides clear, so the belly needs no rays.
  const float bottomedOut = vehicle_->def().suspensionTravel * 0.9f;
  for (const engine::WheelCollider* wheel : wheels) {
    engine::WheelHit hit;
    if (!wheel->GetGroundHit(hit) || wheel->compression() > bottomedOut) return false;
  }
  return !wheels.empty();
}

// Casts along world down from two points on the centre line, 40% of the length ahead of and behind
// the middle, which works upside down too. A chassis 1.0 high gives a reach of 0.58.
bool VehicleEffects::BellyOnGround() const {
  // The chassis box within a few centimetres of solid ground below it: on its springs it rides
  // well clear, so this is a bottomed-out landing or a car on its roof sliding along.
  const engine::Transform& t = transform();
  const auto* body = GetComponent<engine::Rigidbody>();
  const Vector3 chassis = vehicle_->def().chassisSize;
  for (const float z : {0.4f, -0.4f}) {
    const Vector3 from = t.TransformPoint({0.0f, 0.0f, z * chassis.z});
    for (const engine::RaycastHit& h :
         engine::Physics::RaycastAll(from, Vector3::down(), chassis.y * 0.5f + 0.08f)) {
      // The rays start inside the chassis, so the vehicle's own colliders must be skipped or they
      // could pass for ground.
      if (body && h.rigidbody == body) continue;
      sparks->transform().SetPosition(h.point);
      return true;
    }
  }
  return false;
}

void VehicleEffects::OnCollisionEnter(const engine::Collision& collision) {
  if (!sparks || collision.contacts.empty()) return;
  // The factor 3.6 turns metres per second into km/h to match sparkSpeed: a limit of 36 would need
  // an impact of 10 m/s.
  if (collision.relativeVelocity.magnitude() * 3.6f < sparkSpeed) return;
  sparks->transform().SetPosition(collision.contacts.front().point);
  // The burst leaves the scrape timer alone, so continuous sparks still depend on the belly check.
  sparks->Emit(kStrikeSparks);
}

}  // namespace game
