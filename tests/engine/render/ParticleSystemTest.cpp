/*
 * Steps a particle effect through simulated frames and checks its play state, particle count and
 * drawn quads. Most tests start from an idle effect, adjust its settings, call Play() and then let
 * the test world advance time. They separate three states that are easy to confuse: emitting,
 * playing, and still having live particles.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

/// An active effect that waits for Play() (built inactive, as a scene sets it up).
ParticleSystem& MakeIdleEffect() {
  GameObject& object = GameObject::Create("Effect");
  // The component is added while the object is inactive, so playOnAwake can be switched off first.
  // Otherwise activation would start the effect, as the first test below shows.
  object.SetActive(false);
  auto& ps = object.AddComponent<ParticleSystem>();
  ps.main.playOnAwake = false;
  object.SetActive(true);
  return ps;
}

TEST(ParticleSystemTest, PlaysWhenItsObjectIsActivated) {
  test::RecordingWorld w;
  GameObject& object = GameObject::Create("Coins");
  object.SetActive(false);
  auto& ps = object.AddComponent<ParticleSystem>();
  w.Frames(5);
  EXPECT_FALSE(ps.isPlaying());
  object.SetActive(true);
  EXPECT_TRUE(ps.isPlaying());
  w.Frames(30);
  EXPECT_GT(ps.particleCount(), 0);
  object.SetActive(false);  // switching off clears it
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST(ParticleSystemTest, PlayStopAndIsPlaying) {
  test::RecordingWorld w;
  ParticleSystem& ps = MakeIdleEffect();
  w.Frames(10);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 0);
  ps.Play();
  EXPECT_TRUE(ps.isPlaying());
  w.Frames(30);
  const int live = ps.particleCount();
  EXPECT_GT(live, 0);
  ps.Stop();
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.IsAlive());  // the particles already out fade away
  // A quarter more than the lifetime, so that particles born just before Stop() have expired too.
  w.Seconds(ps.main.startLifetime * 1.25f);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.IsAlive());
  ps.Play();
  ps.Stop(true);
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST(ParticleSystemTest, AOneShotStopsPlayingWhenItsLastParticleDies) {
  test::RecordingWorld w;
  ParticleSystem& ps = MakeIdleEffect();
  ps.main.loop = false;
  ps.main.duration = 0.5f;
  // With no continuous rate the burst is the only source, which makes the counts exact.
  ps.emission.rateOverTime = 0;
  ps.emission.burstCount = 12;
  ps.Play();
  // No frame has run yet: the burst is emitted inside Play() itself.
  EXPECT_EQ(ps.particleCount(), 12);
  w.Seconds(0.6f);
  EXPECT_FALSE(ps.isEmitting());
  // After 0.6 s the 0.5 s duration is over, but live particles keep a one-shot playing. An
  // explicit Stop() differs: it ends isPlaying() at once, even with particles still out.
  EXPECT_TRUE(ps.isPlaying());
  w.Seconds(ps.main.startLifetime * 1.25f);
  EXPECT_FALSE(ps.isPlaying());
  ps.Play();  // can be played again
  EXPECT_EQ(ps.particleCount(), 12);
}

TEST(ParticleSystemTest, MovedToAPointAndPlayedEmitsThere) {
  test::RecordingWorld w;
  ParticleSystem& ps = MakeIdleEffect();
  // Zero speed and zero radius pin each particle to the emitter's exact position, so the positions
  // can be compared for equality.
  ps.main.startSpeed = 0;
  ps.shape.radius = 0;
  ps.emission.rateOverTime = 0;
  ps.emission.burstCount = 3;
  ps.transform().SetPosition({40, 2, -7});
  ps.Play();
  ASSERT_EQ(ps.particleCount(), 3);
  for (const Particle& p : ps.particles()) EXPECT_EQ(p.position, (Vector3{40, 2, -7}));
  // Moving the emitter leaves earlier particles where they are (world space).
  ps.Stop();
  ps.transform().SetPosition({0, 0, 0});
  ps.Play();
  // Play() adds three new particles to the three still alive, and the older ones stay at the front
  // of the list.
  EXPECT_EQ(ps.particleCount(), 6);
  EXPECT_EQ(ps.particles().front().position, (Vector3{40, 2, -7}));
  EXPECT_EQ(ps.particles().back().position, Vector3::zero());
}

TEST(ParticleSystemTest, EmissionRateAndCapAreKept) {
  test::RecordingWorld w;
  ParticleSystem& ps = MakeIdleEffect();
  ps.main.startLifetime = 100;
  ps.emission.rateOverTime = 30;
  ps.Play();
  w.Seconds(1.0f);
  // At 30 per second, one second gives 30, with one either way for frame timing. The lifetime of
  // 100 s ensures that none dies meanwhile.
  EXPECT_NEAR(ps.particleCount(), 30, 1);
  ps.main.maxParticles = 40;
  // Two more seconds would bring the total to about 90, so the cap is what holds it at 40.
  w.Seconds(2.0f);
  EXPECT_EQ(ps.particleCount(), 40);
}

TEST(ParticleSystemTest, LiveParticlesAreDrawnAsCameraFacingQuads) {
  test::RecordingWorld w;
  test::MakeCamera({0, 0, -10});
  ParticleSystem& ps = MakeIdleEffect();
  ps.emission.rateOverTime = 0;
  ps.emission.burstCount = 5;
  ps.Play();
  w.Frames(1);
  const RenderView& view = test::Null().lastViews().at(0);
  // Each quad is two triangles with six unshared vertices, so five particles give 30 vertices, all
  // in a single batch.
  EXPECT_EQ(view.quadVertices.size(), 5u * 6u);
  ASSERT_EQ(view.quads.size(), 1u);
  EXPECT_EQ(view.quads[0].blend, QuadBlend::Alpha);
  auto additive = Material::Create(ShaderKind::Additive, Color::yellow());
  ps.material = additive;
  w.Frames(1);
  EXPECT_EQ(test::Null().lastViews().at(0).quads.at(0).blend, QuadBlend::Additive);
}

}  // namespace
}  // namespace engine
