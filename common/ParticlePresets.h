/*
 * Holds the looks of the game's particle effects as compile-time constants and declares the two
 * functions that put one on an object. Continuous effects fill in a preset directly, while
 * one-shot effects go through Burst, which explosions and confetti reach by way of their own
 * helpers. Each helper takes the main module by value, overrides the fields it owns and returns a
 * finished preset. Designated initializers must follow the declaration order of the engine's
 * module structs, and a field left out keeps the engine's default.
 */
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiPalette.h"

namespace engine {
// The declarations below only take references, so the full header is needed only where the
// functions are defined.
class GameObject;
}

namespace game {

/// What an emitter starts with. Every particle effect of the game is one of the presets below,
/// so their looks can be compared and tuned side by side.
struct ParticlePreset {
  // The empty braces let a preset leave out a whole module: kEmbers names no shape and so emits
  // from the engine's default one.
  engine::ParticleSystem::MainModule main{};
  engine::ParticleSystem::EmissionModule emission{};
  engine::ParticleSystem::ShapeModule shape{};
};

/// Adds particles set up as `preset` to `object`. The component is added first and then set up,
/// so outside a construction scope its first hooks see the engine's defaults.
engine::ParticleSystem& AddParticles(engine::GameObject& object, const ParticlePreset& preset);
/// A new child `name` of `parent` carrying particles set up as `preset`.
engine::ParticleSystem& AddParticleChild(engine::GameObject& parent, const std::string& name,
                                         const ParticlePreset& preset);

namespace particle_presets {

/// A one-shot burst: `count` particles at once when it plays, none after.
constexpr ParticlePreset Burst(engine::ParticleSystem::MainModule main, int count,
                               engine::ParticleSystem::ShapeModule shape) {
  // Set after the caller has filled in `main`, so a preset built here cannot loop even if it asks
  // to.
  main.loop = false;
  // The zero rate is spelled out so that the total stays at `count` whatever the module's default
  // rate is.
  return {main, {.rateOverTime = 0.0f, .burstCount = count}, shape};
}

// The vehicle: wheel dust and sparks (started and stopped by the driving), the afterburners,
// the nitro pickup, the crash and the lane cars' collision sparks.
inline constexpr ParticlePreset kWheelDust{.main = {.playOnAwake = false,
                                                    .startLifetime = 0.9f,
                                                    .startSpeed = 1.2f,
                                                    .startSize = 0.8f,
                                                    .endSizeMultiplier = 3.0f,
                                                    .maxParticles = 60},
                                           .emission = {.rateOverTime = 45.0f},
                                           .shape = {.angle = 40.0f, .radius = 0.2f}};
// At 90 a second for 0.35 s about 32 sparks are alive at once, well under the cap of 120. The dust
// above comes closer to its own cap, with 45 × 0.9, about 40 of 60, so raising its rate or
// lifetime by half would reach the limit.
inline constexpr ParticlePreset kWheelSparks{.main = {.playOnAwake = false,
                                                      .startLifetime = 0.35f,
                                                      .startSpeed = 6.0f,
                                                      .startSize = 0.1f,
                                                      .gravityModifier = 1.5f,
                                                      .endSizeMultiplier = 0.3f,
                                                      .maxParticles = 120},
                                             .emission = {.rateOverTime = 90.0f},
                                             .shape = {.angle = 70.0f}};
// A short, narrow jet: 7 units a second for 0.25 s reaches about 1.75 units, and 60 a second keeps
// about 15 particles alive. Unlike the wheel effects it leaves playOnAwake at the engine's
// default, so whether it starts by itself is not decided here.
inline constexpr ParticlePreset kAfterburner{.main = {.startLifetime = 0.25f,
                                                      .startSpeed = 7.0f,
                                                      .startSize = 0.32f,
                                                      .startColor = {1.0f, 0.55f, 0.15f, 0.9f},
                                                      .endSizeMultiplier = 0.2f},
                                             .emission = {.rateOverTime = 60.0f},
                                             .shape = {.angle = 6.0f}};
// With playOnAwake off, nothing shows until something plays it. The particles spread about 3 units
// (5 × 0.6) before they die.
inline constexpr ParticlePreset kNitroPickup = Burst({.duration = 0.3f,
                                                      .playOnAwake = false,
                                                      .startLifetime = 0.6f,
                                                      .startSpeed = 5.0f,
                                                      .startSize = 0.3f,
                                                      .startColor = {0.4f, 0.8f, 1.0f, 1.0f}},
                                                     40, {.angle = 80.0f});
// Does not switch playOnAwake off as the pickup above does, so check how it is started before
// reusing it in place of that one. Particles grow from 0.9 to 2.25 (0.9 × 2.5) while they travel
// about 8 units.
inline constexpr ParticlePreset kCrash = Burst({.duration = 0.6f,
                                                .startLifetime = 1.0f,
                                                .startSpeed = 8.0f,
                                                .startSize = 0.9f,
                                                .startColor = {1.0f, 0.5f, 0.12f, 1.0f},
                                                .endSizeMultiplier = 2.5f},
                                               70, {.angle = 90.0f});
// Also waits to be played. Full gravity bends the sparks down during their half second, and the
// small size keeps them apart from the crash fire.
inline constexpr ParticlePreset kCollisionSparks = Burst({.duration = 0.1f,
                                                          .playOnAwake = false,
                                                          .startLifetime = 0.5f,
                                                          .startSpeed = 7.0f,
                                                          .startSize = 0.12f,
                                                          .startColor = {1.0f, 0.8f, 0.35f, 1.0f},
                                                          .gravityModifier = 1.0f},
                                                         25, {.angle = 70.0f});

// A hazard's explosion: a fireball round a bright core, flying sparks and slow smoke, all
// leaving at once from a wide cone.
constexpr ParticlePreset ExplosionPart(engine::ParticleSystem::MainModule main, int count) {
  // Overwrites any duration the caller passed, so the parts of an explosion share one timing; set
  // a different one here, not in a preset.
  main.duration = 0.15f;
  // The cone is fixed here as well, which leaves colour, speed, size, gravity and lifetime as what
  // tells the parts apart.
  return Burst(main, count, {.angle = 80.0f, .radius = 0.5f});
}
inline constexpr ParticlePreset kFireball = ExplosionPart({.startLifetime = 0.7f,
                                                           .startSpeed = 7.0f,
                                                           .startSize = 1.6f,
                                                           .startColor = {1.0f, 0.55f, 0.12f, 1.0f},
                                                           .gravityModifier = -0.3f,
                                                           .endSizeMultiplier = 2.2f},
                                                          60);
// Slower and shorter-lived than the fireball, so it stays in the middle: 3 × 0.35 is about 1 unit
// of travel against 7 × 0.7, about 4.9.
inline constexpr ParticlePreset kFireCore = ExplosionPart({.startLifetime = 0.35f,
                                                           .startSpeed = 3.0f,
                                                           .startSize = 2.4f,
                                                           .startColor = {1.0f, 0.95f, 0.6f, 1.0f},
                                                           .endSizeMultiplier = 2.0f},
                                                          20);
// The fastest part, flying up to 16 units in its one second, with normal gravity pulling it into
// arcs while the fire rises.
inline constexpr ParticlePreset kFireSparks = ExplosionPart({.startLifetime = 1.0f,
                                                             .startSpeed = 16.0f,
                                                             .startSize = 0.18f,
                                                             .startColor = {1.0f, 0.8f, 0.3f, 1.0f},
                                                             .gravityModifier = 1.0f,
                                                             .endSizeMultiplier = 0.5f},
                                                            40);
// Outlives the other parts: it lasts 2.4 s against at most 1 s for them. Code that removes an
// explosion has to wait for this lifetime and not for the 0.15 s duration, or the smoke vanishes
// in mid-air. With all four parts played together, 60 + 20 + 40 + 30 makes 150 particles.
inline constexpr ParticlePreset kFireSmoke =
    ExplosionPart({.startLifetime = 2.4f,
                   .startSpeed = 3.5f,
                   .startSize = 1.8f,
                   .startColor = {0.22f, 0.2f, 0.2f, 0.85f},
                   .gravityModifier = -0.15f,
                   .endSizeMultiplier = 3.0f},
                  30);

// The finish: three colours of confetti and a bright flash.
constexpr ParticlePreset Confetti(engine::Color color, float speed) {
  // Only colour and speed vary between the confetti presets; a change to the count, size or spread
  // here reaches all three.
  return Burst({.duration = 0.2f,
                .startLifetime = 2.2f,
                .startSpeed = speed,
                .startSize = 0.7f,
                .startColor = color,
                .gravityModifier = 0.5f},
               90, {.angle = 40.0f, .radius = 0.6f});
}
// The three speeds differ slightly so the colours separate in flight: over 2.2 s, before gravity,
// 11 gives about 24 units, 12 about 26 and 13 about 29. Together they release 270 pieces.
inline constexpr ParticlePreset kConfettiRed = Confetti({1.0f, 0.25f, 0.3f, 1.0f}, 12.0f);
inline constexpr ParticlePreset kConfettiYellow = Confetti({1.0f, 0.85f, 0.2f, 1.0f}, 13.0f);
inline constexpr ParticlePreset kConfettiBlue = Confetti({0.3f, 0.6f, 1.0f, 1.0f}, 11.0f);
// Bright but brief: it is gone after 0.6 s, while the confetti keeps falling for 2.2 s.
inline constexpr ParticlePreset kFinishFlash = Burst({.duration = 0.2f,
                                                      .startLifetime = 0.6f,
                                                      .startSpeed = 16.0f,
                                                      .startSize = 2.2f,
                                                      .startColor = {1.0f, 0.95f, 0.7f, 1.0f}},
                                                     50, {.angle = 90.0f, .radius = 0.6f});

// The race: a boost pickup's burst and the spray of a car in water.
inline constexpr ParticlePreset kBoostPickup = Burst({.duration = 0.3f,
                                                      .startLifetime = 0.7f,
                                                      .startSpeed = 6.0f,
                                                      .startSize = 0.4f,
                                                      .startColor = {0.3f, 0.85f, 1.0f, 1.0f}},
                                                     30, {.angle = 70.0f});
// Built without Burst, because spray has to keep coming: 40 a second for 0.8 s holds about 32
// drops in the air. Stopping it is up to the code that owns the emitter.
inline constexpr ParticlePreset kWaterSplash{
    .main = {.startLifetime = 0.8f, .startSpeed = 5.0f, .startSize = 0.5f, .gravityModifier = 1.0f},
    .emission = {.rateOverTime = 40.0f},
    .shape = {.angle = 40.0f}};

// The menus: sparkles round a garage model as it appears, and the gallery's embers.
inline constexpr ParticlePreset kShowroomSparkle = Burst({.duration = 0.4f,
                                                          .playOnAwake = false,
                                                          .startLifetime = 0.9f,
                                                          .startSpeed = 2.5f,
                                                          .startSize = 0.12f,
                                                          .startColor = engine::UiPalette::kAccent},
                                                         40, {.angle = 90.0f});
// Sets no lifetime, so the number alive at 40 a second depends on the engine's default. Each ember
// shrinks from 0.35 to 0.14 (0.35 × 0.4).
inline constexpr ParticlePreset kEmbers{.main = {.startSpeed = 3.0f,
                                                 .startSize = 0.35f,
                                                 .startColor = {1.0f, 0.45f, 0.12f, 1.0f},
                                                 .gravityModifier = 0.4f,
                                                 .endSizeMultiplier = 0.4f},
                                        .emission = {.rateOverTime = 40.0f}};

}  // namespace particle_presets
}  // namespace game
