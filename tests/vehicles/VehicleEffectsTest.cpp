/*
 * Drives one vehicle into slides, a wall and onto its roof, and watches its particle systems for
 * dust and sparks. The fixture settles the vehicle first and fetches the effects component that
 * all tests read. Because effects may last only briefly, the tests look after every frame instead
 * of once at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/render/ParticleSystem.h"
#include "tests/vehicles/VehicleFixture.h"
#include "vehicles/VehicleEffects.h"

namespace game::test {
namespace {

class EffectsTest : public VehicleTest {
 protected:
  void SetUp() override {
    Road(400.0f);
    Build();
    Settle();
    effects = vehicle.root->GetComponent<VehicleEffects>();
    ASSERT_NE(effects, nullptr);
  }

  bool AnyDust() const {
    for (const auto& dust : effects->dust) {
      // An entry of the dust list may be null and is passed over.
      if (dust && dust->isEmitting()) return true;
    }
    return false;
  }

  VehicleEffects* effects = nullptr;
};

TEST_F(EffectsTest, WheelsThrowDustOnlyWhileSliding) {
  input->RaceInput(1);
  bool dustWhileGripping = false;
  for (int i = 0; i < 150; ++i) {
    world.Frames(1);
    // The flag latches, so dust in any one of the 150 frames fails the check.
    dustWhileGripping = dustWhileGripping || AnyDust();
  }
  EXPECT_FALSE(dustWhileGripping);
  input->RaceInput(0);
  input->HandBrakeInput(1);
  input->SteerInput(1.0f);
  bool dustInTheSlide = false;
  for (int i = 0; i < 40 && !dustInTheSlide; ++i) {
    world.Frames(1);
    dustInTheSlide = AnyDust();
  }
  EXPECT_TRUE(dustInTheSlide);
}

TEST_F(EffectsTest, StrikingAWallAtSpeedThrowsSparks) {
  Slab("Wall", {0, 3, 60}, {30, 3, 1});
  input->RaceInput(1);
  for (int i = 0; i < 300 && effects->sparks->particleCount() == 0; ++i) world.Frames(1);
  EXPECT_GT(effects->sparks->particleCount(), 0);
  // The wall is 1 m thick and centred on z = 60, so the face that is struck lies at 59.5.
  EXPECT_NEAR(effects->sparks->transform().position().z, 59.5f, 3.0f);
}

TEST_F(EffectsTest, SlidingOnTheRoofScrapesSparks) {
  // A roll of 180 degrees turns the roof to the road; the forward velocity then makes it slide
  // instead of merely landing.
  vehicle.root->transform().SetPositionAndRotation({0, 1.0f, 0}, Quaternion::Euler(0, 0, 180));
  vehicle.body->SetVelocity({0, 0, 15});
  bool scraping = false;
  for (int i = 0; i < 60 && !scraping; ++i) {
    world.Frames(1);
    scraping = effects->sparks->isEmitting();
  }
  EXPECT_TRUE(scraping);
}

}  // namespace
}  // namespace game::test
