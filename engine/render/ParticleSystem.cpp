/*
 * Moves particles on the CPU and spawns new ones, with one Simulate call per Update. Simulate ages
 * and moves the live particles, removes the expired ones, then emits, so new particles start at
 * age 0 and can use the freed room.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"

namespace engine {

void ParticleSystem::Play() {
  // Also true for a one-shot that has stopped emitting but still shows particles, so it restarts
  // with a new burst.
  if (!playing_ || !emitting_) {
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
    if (emission.enabled && emission.burstCount > 0) Emit(emission.burstCount);
  }
  playing_ = true;
  emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() {
  particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

float ParticleSystem::NextRandom() {
  // xorshift32: each system has its own stream so effects never disturb the game's Random.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
  return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::EmitOne() {
  // At the cap the particle is dropped, not queued.
  if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) return;
  const Transform& t = transform();
  const Quaternion rotation = t.rotation();
  const float spin = NextRandom() * 2.0f * Mathf::PI;
  const float tilt = NextRandom() * std::clamp(shape.angle, 0.0f, 180.0f) * Mathf::Deg2Rad;
  // The square root spreads starts evenly over the disc's area: a draw of 0.25 lands at half the
  // radius, which encloses a quarter of the area.
  const float spread = std::sqrt(NextRandom()) * std::max(0.0f, shape.radius);
  const Vector3 local{std::sin(tilt) * std::cos(spin), std::cos(tilt),
                      std::sin(tilt) * std::sin(spin)};
  const Vector3 offset{std::cos(spin) * spread, 0.0f, std::sin(spin) * spread};
  Particle p;
  p.position = t.position() + rotation * offset;
  p.velocity = rotation * local * main.startSpeed;
  p.lifetime = std::max(0.01f, main.startLifetime * (0.8f + 0.4f * NextRandom()));
  p.size = main.startSize;
  p.color = main.startColor;
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
  // The negated test also rejects NaN.
  if (!(seconds > 0.0f)) return;
  const Vector3 gravity = Vector3::down() * (9.81f * main.gravityModifier);
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting_) {
    float emitFor = seconds;
    cycleTime_ += seconds;
    if (cycleTime_ >= main.duration) {
      if (main.loop) {
        cycleTime_ = std::fmod(cycleTime_, std::max(0.01f, main.duration));
      } else {
        // Emits only for the part of the step inside the cycle: duration 2, time 1.9 and a step of
        // 0.3 overshoot by 0.2, leaving 0.1.
        emitFor -= cycleTime_ - main.duration;
        cycleTime_ = main.duration;
        emitting_ = false;
      }
    }
    if (emission.enabled) {
      // Fractions carry over: with a budget of 1, 20 per second at 60 frames per second adds a
      // third of a particle per frame, so one appears about every third frame.
      emitDebt_ += std::max(0.0f, emission.rateOverTime) * QualitySettings::particleBudget() *
                   std::max(0.0f, emitFor);
      const int count = static_cast<int>(emitDebt_);
      emitDebt_ -= static_cast<float>(count);
      Emit(count);
    }
  }
  // A finished one-shot stays "playing" while its last particles are on screen.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
  Renderer::Current().Add(*this);
  if (main.playOnAwake) {
    // Cleared so that Play takes its restart branch.
    playing_ = emitting_ = false;
    Play();
  }
}

void ParticleSystem::OnDisable() {
  Stop(true);
  if (Renderer* renderer = Renderer::Find()) renderer->Remove(*this);
}

void ParticleSystem::Update() {
  Simulate(Time::deltaTime());
}

}  // namespace engine
