/*
 * Assembles an explosion object from particle children, a sound and an optional push, and hands it
 * back inactive. Nothing runs until someone activates it; that starts the sound through
 * play-on-awake and the push through ExplosionForce's Start.
 */
#include "vehicles/ExplosionEffect.h"

#include "common/ParticlePresets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/ExplosionForce.h"
#include "vehicles/HazardSounds.h"

namespace game {

using engine::GameObject;

namespace {

struct Burst {
  const char* name;
  const ParticlePreset& preset;
  bool additive;  // drawn as light in its own colour
};

void AddBurst(GameObject& parent, const Burst& b) {
  engine::ParticleSystem& particles = AddParticleChild(parent, b.name, b.preset);
  // Glowing bursts get an additive material tinted with the preset's start colour; smoke keeps the
  // one it was made with, since additive drawing could only brighten what is behind it.
  if (b.additive) {
    particles.material =
        engine::Material::Create(engine::ShaderKind::Additive, b.preset.main.startColor, b.name);
  }
}

}  // namespace

GameObject& BuildExplosion(engine::Transform& parent, float push) {
  GameObject& blast = GameObject::Create("Explosion");
  blast.transform().SetParent(&parent, false);
  const Burst bursts[] = {
      {"Fireball", particle_presets::kFireball, true},
      {"Core", particle_presets::kFireCore, true},
      {"Sparks", particle_presets::kFireSparks, true},
      {"Smoke", particle_presets::kFireSmoke, false},
  };
  for (const Burst& b : bursts) AddBurst(blast, b);
  auto& sound = blast.AddComponent<engine::AudioSource>();
  sound.SetClip(ExplosionClip());
  sound.SetPlayOnAwake(true);
  // The push comes from Start, so it happens on the first showing only.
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
