#include "vehicles/ExplosionEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/ExplosionForce.h"
#include "vehicles/HazardSounds.h"

namespace game {

using engine::Color;
using engine::GameObject;

namespace {

struct Burst {
  const char* name;
  Color color;
  int count;
  float speed;
  float size;
  float lifetime;
  float gravity;
  float endSize;
  bool additive;
};

void AddBurst(GameObject& parent, const Burst& b) {
  GameObject& object = GameObject::Create(b.name);
  object.transform().SetParent(&parent.transform(), false);
  auto& particles = object.AddComponent<engine::ParticleSystem>();
  particles.main.loop = false;
  particles.main.duration = 0.15f;
  particles.main.startLifetime = b.lifetime;
  particles.main.startSpeed = b.speed;
  particles.main.startSize = b.size;
  particles.main.startColor = b.color;
  particles.main.gravityModifier = b.gravity;
  particles.main.endSizeMultiplier = b.endSize;
  particles.emission.rateOverTime = 0.0f;
  particles.emission.burstCount = b.count;
  particles.shape.angle = 80.0f;
  particles.shape.radius = 0.5f;
  if (b.additive) {
    particles.material = engine::Material::Create(engine::ShaderKind::Additive, b.color, b.name);
  }
}

}  // namespace

GameObject& BuildExplosion(engine::Transform& parent, float push) {
  GameObject& blast = GameObject::Create("Explosion");
  blast.transform().SetParent(&parent, false);
  const Burst bursts[] = {
      {"Fireball", {1.0f, 0.55f, 0.12f, 1.0f}, 60, 7.0f, 1.6f, 0.7f, -0.3f, 2.2f, true},
      {"Core", {1.0f, 0.95f, 0.6f, 1.0f}, 20, 3.0f, 2.4f, 0.35f, 0.0f, 2.0f, true},
      {"Sparks", {1.0f, 0.8f, 0.3f, 1.0f}, 40, 16.0f, 0.18f, 1.0f, 1.0f, 0.5f, true},
      {"Smoke", {0.22f, 0.2f, 0.2f, 0.85f}, 30, 3.5f, 1.8f, 2.4f, -0.15f, 3.0f, false},
  };
  for (const Burst& b : bursts) AddBurst(blast, b);
  auto& sound = blast.AddComponent<engine::AudioSource>();
  sound.SetClip(ExplosionClip());
  sound.SetPlayOnAwake(true);
  if (push > 0.0f) {
    auto& force = blast.AddComponent<ExplosionForce>();
    force.radius = 6.0f;
    force.power = push;
    force.mode = engine::ForceMode::VelocityChange;
  }
  blast.SetActive(false);
  return blast;
}

}  // namespace game
