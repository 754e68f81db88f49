/*
 * Turns a preset into a live emitter by copying its three modules onto a newly added component, so
 * tuning one emitter later leaves the shared preset unchanged.
 */
#include "common/ParticlePresets.h"

#include "engine/core/GameObject.h"

namespace game {

engine::ParticleSystem& AddParticles(engine::GameObject& object, const ParticlePreset& preset) {
  auto& particles = object.AddComponent<engine::ParticleSystem>();
  particles.main = preset.main;
  particles.emission = preset.emission;
  particles.shape = preset.shape;
  return particles;
}

engine::ParticleSystem& AddParticleChild(engine::GameObject& parent, const std::string& name,
                                         const ParticlePreset& preset) {
  engine::GameObject& object = engine::GameObject::Create(name);
  object.transform().SetParent(&parent.transform(), false);
  // Parented first, so the object already hangs under `parent` when the component is added.
  return AddParticles(object, preset);
}

}  // namespace game
