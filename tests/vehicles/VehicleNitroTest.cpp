/*
 * Follows the nitro bar through its life: drained by boosting, refilled by time in free mode or by
 * pickups, and offered or hidden through its button. The fixture hands one bar and one button to
 * both the level controller and the vehicle's nitro, so both act on the same objects. Tests press
 * and release through the driving input, let time pass, and read the bar, the button, the
 * afterburners and the camera's field of view. Pickups are trigger boxes told apart by tag, and
 * the vehicle has to drive through them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common/MenuFlags.h"
#include "engine/anim/Animator.h"
#include "engine/core/ConstructionScope.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressHoldButton.h"
#include "tests/vehicles/VehicleFixture.h"
#include "vehicles/Nos.h"

namespace game::test {
namespace {

class NitroTest : public VehicleTest {
 protected:
  // Build comes first because it creates the controller and the vehicle that are wired here.
  // Settle comes last, so the first frames already see the bar and the button.
  void Prepare(int mode, float fill) {
    Road(600.0f);
    Build(mode);
    bar = &GameObject::Create("Nosbar").AddComponent<engine::Image>();
    bar->SetFillAmount(fill);
    gm->Nosbar = bar;
    vehicle.nitro->nitrobar = bar;
    nitroButton = &GameObject::Create("NitroButton").AddComponent<engine::Button>();
    // This must stay the button's first child, since the tests reach the highlight as child 0.
    GameObject::Create("Highlight").transform().SetParent(&nitroButton->transform(), false);
    attention = &nitroButton->gameObject().AddComponent<engine::Animator>();
    // It starts switched off, so finding it on later proves that a pickup did it.
    attention->SetEnabled(false);
    vehicle.nitro->Nos = nitroButton;
    gm->nosbtn = &nitroButton->gameObject();
    Settle();
  }

  /// A pickup volume tagged `tag` on the road at z.
  GameObject& Pickup(const char* tag, float z) {
    GameObject& pickup = GameObject::Create(tag);
    pickup.SetTag(tag);
    pickup.transform().SetPosition({0, 1.5f, z});
    auto& box = pickup.AddComponent<engine::BoxCollider>();
    // With its centre 1.5 m up, the box stands on the road and reaches 1 m to either side of z. A
    // pickup at 25 spans 24 to 26, so driving to 28 goes right through it.
    box.SetSize({8, 3, 2});
    box.SetIsTrigger(true);
    return pickup;
  }

  /// Drives at full throttle until the vehicle has passed z (or 10 s).
  void DriveTo(float z) {
    // The throttle stays down after the return. If the vehicle is already past z, no frame runs at
    // all.
    input->RaceInput(1);
    for (int i = 0; i < 600 && vehicle.root->transform().position().z < z; ++i) world.Frames(1);
  }

  engine::Image* bar = nullptr;
  engine::Button* nitroButton = nullptr;
  engine::Animator* attention = nullptr;
};

TEST_F(NitroTest, AFullBarBoostsForAboutSixSecondsThenTheButtonGoes) {
  Prepare(0, 1.0f);
  const float before = lens->fieldOfView();
  input->IsNitrodown();
  world.Seconds(1.0f);
  EXPECT_TRUE(VehicleNitro1::NitroClicked);
  EXPECT_GT(lens->fieldOfView(), before);  // the view widens while boosting
  EXPECT_LE(lens->fieldOfView(), vehicle.nitro->EndLook);
  EXPECT_TRUE(vehicle.nitro->Car1AfterBurner1->activeSelf());
  // The checks bracket the end of the boost: still burning after 1.0 + 4.3 = 5.3 s, over after
  // another 0.7 s, at 6.0 s.
  world.Seconds(4.3f);
  EXPECT_TRUE(VehicleNitro1::NitroClicked);  // 5.3 s in: still burning
  world.Seconds(0.7f);
  // The finger is still down, but an empty bar ends it.
  EXPECT_FALSE(VehicleNitro1::NitroClicked);
  EXPECT_FALSE(nitroButton->gameObject().activeSelf());
  // The flames and the view get a further second to return, because they are not checked at the
  // moment the boost ends.
  world.Seconds(1.0f);
  EXPECT_FALSE(vehicle.nitro->Car1AfterBurner1->activeSelf());
  EXPECT_NEAR(lens->fieldOfView(), vehicle.nitro->startLook, 0.01f);
}

TEST_F(NitroTest, BoostPushesHarderThanTheEngineAlone) {
  Prepare(0, 1.0f);
  DriveTo(-100.0f);  // nothing: just to hold the pedal
  world.Seconds(2.0f);
  const float plain = vehicle.physics->speed();
  input->IsNitrodown();
  world.Seconds(2.0f);
  const float boosted = vehicle.physics->speed();
  EXPECT_GT(boosted - plain, 30.0f);
}

TEST_F(NitroTest, FreeModeRefillsThreeSecondsAfterTheBarDrops) {
  Prepare(1, 1.0f);
  input->IsNitrodown();
  world.Seconds(1.0f);
  input->IsNitroup();
  const float drained = bar->fillAmount();
  EXPECT_LT(drained, 0.9f);
  // The wait counts from the drop and not from the release. At 1.5 s after the release the bar has
  // not moved; a second later, 3.5 s after the press, it is full.
  world.Seconds(1.5f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), drained);  // waits first
  world.Seconds(1.0f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
  // Boosting in free mode never empties it.
  input->IsNitrodown();
  // Nine seconds is well past the six or so that a full bar lasts in the other mode.
  world.Seconds(9.0f);
  EXPECT_TRUE(VehicleNitro1::NitroClicked);
  EXPECT_GT(bar->fillAmount(), 0.3f);
}

TEST_F(NitroTest, APickupFillsTheBarShowsTheButtonAndComesBack) {
  Prepare(0, 0.0f);
  world.Frames(1);
  ASSERT_FALSE(nitroButton->gameObject().activeSelf());
  GameObject& pickup = Pickup("Nitor", 25.0f);
  DriveTo(28.0f);
  EXPECT_FALSE(pickup.activeSelf());
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
  EXPECT_TRUE(nitroButton->gameObject().activeSelf());
  EXPECT_TRUE(nitroButton->transform().GetChild(0)->gameObject().activeSelf());  // highlight
  EXPECT_TRUE(vehicle.nitro->nitroparticles->activeSelf());
  EXPECT_TRUE(attention->enabled());  // the button calls for attention
  input->IsNitrodown();
  // No frame runs between the press and this check, so the press itself must switch the animator
  // off.
  EXPECT_FALSE(attention->enabled());
  input->IsNitroup();
  EXPECT_FALSE(nitroButton->transform().GetChild(0)->gameObject().activeSelf());
  world.Seconds(1.6f);
  EXPECT_TRUE(pickup.activeSelf());
}

TEST_F(NitroTest, APickupDuringABoostRefillsWithoutStoppingIt) {
  Prepare(0, 1.0f);
  Pickup("Nitor", 60.0f);
  input->IsNitrodown();
  DriveTo(40.0f);
  // The bar must have dropped before the pickup at 60, or the refill could not be seen.
  ASSERT_LT(bar->fillAmount(), 1.0f);
  DriveTo(63.0f);
  // Slightly below full is allowed, as the boost goes on draining between the pickup and z = 63.
  EXPECT_GT(bar->fillAmount(), 0.97f);
  EXPECT_TRUE(VehicleNitro1::NitroClicked);
}

class AutoNitroTest : public NitroTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AutoNitroTest, FiresByItselfOnlyInKidsMode) {
  const bool kids = GetParam();
  Prepare(0, 0.0f);
  // Set after Prepare, so that the frames run there cannot put the mode of the build back.
  gm->currentMode = 2;  // the kids' levels
  MenuFlags::kidsmode = kids;
  Pickup("AutoNitro", 25.0f);
  DriveTo(28.0f);
  EXPECT_EQ(VehicleNitro1::NitroClicked, kids);
  // In kids mode the boost starts at once and has already used a little of the bar; otherwise the
  // bar is still full. The limit fits both.
  EXPECT_GT(bar->fillAmount(), 0.9f);
  // Outside kids mode it is an ordinary pickup: the button is offered instead.
  EXPECT_EQ(nitroButton->gameObject().activeSelf(), !kids);
}

INSTANTIATE_TEST_SUITE_P(KidsOrNot, AutoNitroTest, ::testing::Bool());

TEST_F(NitroTest, WinningHidesTheAfterburnersAtOnce) {
  Prepare(0, 1.0f);
  input->IsNitrodown();
  world.Seconds(0.5f);
  ASSERT_TRUE(vehicle.nitro->Car1AfterBurner1->activeSelf());
  gm->win = true;
  // Called directly instead of running a frame, so the flames must go within this very update.
  vehicle.nitro->Update();
  EXPECT_FALSE(vehicle.nitro->Car1AfterBurner1->activeSelf());
  EXPECT_FALSE(vehicle.nitro->Car1AfterBurner2->activeSelf());
}

TEST_F(NitroTest, ANosPadHoldsTheButtonForFiveSecondsAndWorksOnce) {
  Prepare(0, 0.3f);
  auto& hold = GameObject::Create("HoldNitro").AddComponent<engine::PressHoldButton>();
  auto* pads = vehicle.root->GetComponent<Nos>();
  pads->nosbtn = &hold.gameObject();
  pads->activmat =
      engine::Material::Create(engine::ShaderKind::Lit, engine::Color::white(), "Used");
  GameObject& pad = Pickup("Nos", 25.0f);
  // The pad needs a renderer so that its change to the used material can be checked.
  pad.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::MeshFactory::Box());
  pad.AddComponent<engine::MeshRenderer>();
  DriveTo(28.0f);
  EXPECT_TRUE(pads->boosting());
  EXPECT_TRUE(hold.pressed);
  // Pads are recognised by tag, so losing it is what keeps a spent pad from starting a second
  // boost.
  EXPECT_EQ(pad.tag(), "Untagged");
  EXPECT_EQ(pad.GetComponent<engine::MeshRenderer>()->sharedMaterial(), pads->activmat);
  // 4.5 s and then 0.7 s more bracket the five seconds of the hold.
  world.Seconds(4.5f);
  EXPECT_TRUE(hold.pressed);
  world.Seconds(0.7f);
  EXPECT_FALSE(hold.pressed);
  EXPECT_FALSE(pads->boosting());
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);

  // Back over the same pad: it is spent.
  vehicle.root->transform().SetPosition({0, 1.2f, 15.0f});
  // The vehicle is set back still at speed; clearing the velocity makes the second pass start from
  // rest.
  vehicle.body->SetVelocity(Vector3::zero());
  DriveTo(28.0f);
  EXPECT_FALSE(pads->boosting());
}

}  // namespace
}  // namespace game::test
