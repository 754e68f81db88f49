#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

namespace engine {

/// One live particle, in world space.
struct Particle {
  Vector3 position;
  Vector3 velocity;
  float age = 0.0f;
  float lifetime = 1.0f;
  float size = 1.0f;
  Color color;
};

/// A simple CPU emitter drawn as camera-facing quads. Particles leave from the object's
/// position in a cone around its up axis and live in world space, so moving the object and
/// calling Play() starts a new burst there while older particles stay put.
class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 2.0f;  // seconds of emission per cycle
    bool loop = true;
    /// Play whenever the object becomes active.
    bool playOnAwake = true;
    float startLifetime = 1.2f;
    float startSpeed = 4.0f;
    float startSize = 0.35f;
    Color startColor = Color::white();
    /// Multiplies gravity (9.81 m/s² down).
    float gravityModifier = 0.0f;
    /// Size at the end of life relative to the start size.
    float endSizeMultiplier = 1.0f;
    /// Alpha fades to zero over the lifetime.
    bool fadeOut = true;
    int maxParticles = 300;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 20.0f;  // particles per second
    int burstCount = 0;          // emitted at once when playing starts
  };
  struct ShapeModule {
    float angle = 25.0f;  // cone half-angle in degrees around the object's up
    float radius = 0.1f;  // start positions spread over a disc this wide
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  /// "_MainTex" and "_Color" tint the particles; kind Additive adds them. Null: soft white dots.
  std::shared_ptr<Material> material;

  /// Starts emitting (restarting the cycle when stopped); already playing: nothing changes.
  void Play();
  /// Stops emitting; live particles fade out unless `clear`.
  void Stop(bool clear = false);
  void Clear();
  /// Emits `count` particles now, playing or not.
  void Emit(int count);
  /// Emitting, or (for a system that ran out of duration) still showing particles.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// Seconds into the current cycle.
  float time() const { return cycleTime_; }
  const std::vector<Particle>& particles() const { return particles_; }

  /// Advances by `seconds` (Update does this with the scaled frame time).
  void Simulate(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void EmitOne();
  float NextRandom();  // 0..1

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0.0f;
  float emitDebt_ = 0.0f;
  std::uint32_t random_ = 0x2545F491u;
};

}  // namespace engine
