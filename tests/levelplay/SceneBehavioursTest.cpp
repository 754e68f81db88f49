// The small scene behaviours: delayed hiding and destroying, beginner hints, late close buttons,
// the start barrier, the stunt camera hand-over, the outcome watcher and the movers.

#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/kits/VehicleAIDriver.h"
#include "engine/render/Material.h"
#include "levelplay/Caractive.h"
#include "levelplay/GamePlayTest_Korvel.h"
#include "levelplay/WaterMove.h"
#include "levelplay/blinkeffectstop.h"
#include "levelplay/btndisactive1.h"
#include "levelplay/camactive.h"
#include "levelplay/coldisable.h"
#include "levelplay/crossbtnactive.h"
#include "levelplay/crossbtnactive1.h"
#include "levelplay/destroyAfter.h"
#include "levelplay/disable.h"
#include "levelplay/follow.h"
#include "levelplay/move.h"
#include "levelplay/objdisable.h"
#include "levelplay/objfalse.h"
#include "levelplay/objfalse1.h"
#include "levelplay/panelfalse.h"
#include "levelplay/particlesactive.h"
#include "levelplay/repos.h"
#include "tests/levelplay/TriggerFixture.h"

namespace game::test {
namespace {

/// A behaviour that hides (or destroys) its own object after a delay.
struct DelayCase {
  const char* name;
  std::function<void(GameObject&)> add;  // adds the behaviour with a 2 s delay
  // True when the delay removes the object itself, in which case the handle must come up empty.
  bool destroys;
  // True when switching the object on again starts a new delay. It has no effect on a case that
  // destroys, because the test returns before reading it.
  bool rearmsOnEnable;
};

// These behaviours need no level, so a bare world is enough. gtest builds a new fixture object for
// each case, so no timer carries over.
class DelayedHideTest : public ::testing::TestWithParam<DelayCase> {
 protected:
  engine::test::TestWorld world;
};

// With a delay of 2 s the object must still show at 1.9 s and be gone at 2.1 s. It is then
// switched on again and given another 2.1 s: a behaviour that re-arms has hidden it once more, and
// one that fires a single time leaves it showing.
TEST_P(DelayedHideTest, HidesAfterItsDelayAndRearmsAsItSays) {
  const DelayCase& c = GetParam();
  GameObject* created = nullptr;
  {
    // The delay is set before the behaviour wakes, as scene data would be.
    engine::ConstructionScope scope;
    created = &GameObject::Create(c.name);
    c.add(*created);
  }
  GameObject& object = *created;
  // The handle empties when the object is destroyed, whereas the plain reference would dangle. It
  // is therefore asked first, before the reference is used.
  engine::Handle<GameObject> handle = &object;
  world.Seconds(1.9f);
  ASSERT_TRUE(handle);
  EXPECT_TRUE(object.activeSelf());
  world.Seconds(0.2f);
  if (c.destroys) {
    EXPECT_FALSE(handle);
    // The object no longer exists here, so the steps below must not touch it.
    return;
  }
  EXPECT_FALSE(object.activeSelf());
  object.SetActive(true);
  world.Seconds(2.1f);
  EXPECT_EQ(object.activeSelf(), !c.rearmsOnEnable);
}

INSTANTIATE_TEST_SUITE_P(
    Behaviours, DelayedHideTest,
    ::testing::Values(DelayCase{"objfalse",
                                [](GameObject& o) { o.AddComponent<objfalse>().time = 2; }, false,
                                false},
                      DelayCase{"panelfalse",
                                [](GameObject& o) { o.AddComponent<panelfalse>().time = 2; }, false,
                                false},
                      DelayCase{"objdisable",
                                [](GameObject& o) {
                                  // This scope opens inside the one the test already holds. The
                                  // delay is assigned before either of them ends.
                                  engine::ConstructionScope scope;
                                  o.AddComponent<objdisable>().time = 2;
                                },
                                false, true},
                      DelayCase{"destroyAfter",
                                [](GameObject& o) {
                                  engine::ConstructionScope scope;
                                  o.AddComponent<destroyAfter>().destroyTime = 2.0f;
                                },
                                true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The two behaviours stop at different points: the hint waits up to 3 unlocked levels, and the
// blink goes on up to 4.
struct BeginnerCase {
  int unlocked;
  bool hintWaits;  // objfalse1 keeps the hint for its delay
  bool blinks;     // blinkeffectstop blinks
};

class BeginnerTest : public ::testing::TestWithParam<BeginnerCase> {
 protected:
  engine::test::TestWorld world;
};

TEST_P(BeginnerTest, HintsAndBlinkFollowTheUnlockedLevels) {
  // The preferences are written before the behaviours are added, so that they are in place
  // whenever the behaviours read them.
  engine::PlayerPrefs::SetInt("Mode", 0);
  engine::PlayerPrefs::SetInt("Mode0LevelsUnlocked", GetParam().unlocked);
  GameObject& hint = GameObject::Create("Hint");
  hint.AddComponent<objfalse1>().time = 3;
  world.Frames(1);
  // One frame is far shorter than the 3 s delay, so a hint that is already hidden was dropped at
  // once and did not time out.
  EXPECT_EQ(hint.activeSelf(), GetParam().hintWaits);

  GameObject& glow = GameObject::Create("Glow");
  glow.SetActive(false);
  GameObject& button = GameObject::Create("PlayButton");
  // The button is built inactive so that the glow is assigned before blinkeffectstop wakes.
  // Switching it on then sets the blink and the glow with no frame in between.
  button.SetActive(false);
  auto& animator = button.AddComponent<engine::Animator>();
  button.AddComponent<blinkeffectstop>().glow = &glow;
  button.SetActive(true);
  EXPECT_EQ(animator.GetBool("Blink"), GetParam().blinks);
  EXPECT_EQ(glow.activeSelf(), GetParam().blinks);
}

// The middle case, 4, is what tells the two limits apart: the hint is already gone while the
// button still blinks.
INSTANTIATE_TEST_SUITE_P(Unlocked, BeginnerTest,
                         ::testing::Values(BeginnerCase{3, true, true},
                                           BeginnerCase{4, false, true},
                                           BeginnerCase{5, false, false}),
                         [](const auto& info) {
                           return "Unlocked" + std::to_string(info.param.unlocked);
                         });

TEST_F(TriggerTest, LateCloseButtonsComeAliveAfterEachShowingAndGoWhenHidden) {
  BuildLevel();
  GameObject& panel = Panel("OfferPanel");
  GameObject& cross = Panel("Cross");
  GameObject& cross1 = Panel("Cross1");
  GameObject& video = GameObject::Create("Video");
  auto& videoButton = video.AddComponent<engine::Button>();
  // The panel is still hidden at this point, so the fields can be filled in before its first
  // showing starts the delay.
  auto& late = panel.AddComponent<crossbtnactive1>();
  late.cross = &cross;
  late.cross1 = &cross1;
  late.videobnt = &videoButton;
  late.time = 2;
  panel.SetActive(true);
  world.Seconds(1.0f);
  panel.SetActive(false);
  EXPECT_FALSE(cross.activeSelf());
  EXPECT_FALSE(videoButton.interactable());
  // This brings the time since the first showing to 2.5 s, past the 2 s delay, so a timer that had
  // survived the hiding would have fired by now.
  world.Seconds(1.5f);
  EXPECT_FALSE(cross.activeSelf()) << "the delay was dropped with the panel";

  // The second showing has to wait its full 2 s again, since the 1 s from the first one does not
  // count.
  panel.SetActive(true);
  world.Seconds(2.1f);
  EXPECT_TRUE(cross.activeSelf());
  EXPECT_TRUE(cross1.activeSelf());
  EXPECT_TRUE(videoButton.interactable());

  GameObject& hidden = Panel("Close");
  GameObject& holder = GameObject::Create("Holder");
  // The holder is already active, so the fields are set after the component is added but before a
  // frame runs. This relies on the behaviour reading them no earlier than that.
  auto& once = holder.AddComponent<crossbtnactive>();
  once.cross = &hidden;
  once.time = 1;
  world.Seconds(1.1f);
  EXPECT_TRUE(hidden.activeSelf());
}

// The first frame hides the held object. After the 2 s delay the held object returns and the
// barrier goes.
TEST_F(TriggerTest, StartBarrierHoldsThePlayerOutsideKidsMode) {
  BuildLevel();
  GameObject& barrier = GameObject::Create("Barrier");
  GameObject& held = GameObject::Create("Held");
  auto& wall = barrier.AddComponent<coldisable>();
  wall.Player = &held;
  wall.time = 2.0f;
  world.Frames(1);
  EXPECT_FALSE(held.activeSelf());
  world.Seconds(2.1f);
  EXPECT_TRUE(held.activeSelf());
  EXPECT_FALSE(barrier.activeSelf());
}

// Player is assigned here too, so the held object staying active shows that the barrier left it
// alone, not that it had nothing to hide.
TEST_F(TriggerTest, StartBarrierInKidsModeOnlyHidesItself) {
  BuildLevel(2);
  MainMenu::kidsmode = true;
  GameObject& barrier = GameObject::Create("Barrier");
  GameObject& held = GameObject::Create("Held");
  auto& wall = barrier.AddComponent<coldisable>();
  wall.Player = &held;
  wall.time = 2.0f;
  world.Frames(1);
  EXPECT_TRUE(held.activeSelf());
  world.Seconds(2.1f);
  EXPECT_FALSE(barrier.activeSelf());
}

// No frame runs between adding the component and the check, so the object hides as the component
// is added, and the preference must be set before that.
TEST_F(TriggerTest, CoinModeHidesKidsOnlyObjects) {
  BuildLevel(2);
  engine::PlayerPrefs::SetInt("CoinsMode", 1);
  GameObject& kidsOnly = GameObject::Create("KidsOnly");
  kidsOnly.AddComponent<disable>();
  EXPECT_FALSE(kidsOnly.activeSelf());
}

// The controller already has a stunt camera from the fixture, so the check shows that camactive
// replaces the reference within a frame.
TEST_F(TriggerTest, CamactiveHandsOverTheStuntCameraAndCaractiveShowsTheCar) {
  BuildLevel();
  GameObject& other = GameObject::Create("OtherStuntCam");
  GameObject& holder = GameObject::Create("Holder");
  holder.AddComponent<camactive>().cam = &other;
  auto& cars = holder.AddComponent<Caractive>();
  GameObject& car0 = Panel("SceneCar0");
  cars.Cars[0] = &car0;
  world.Frames(1);
  EXPECT_EQ(gm->camerroate.get(), &other);
  EXPECT_TRUE(car0.activeSelf());
}

// The first two flags are the inputs and the last two the expected result: whether the effects
// show and whether the scene cars are made kinematic.
struct OutcomeCase {
  const char* name;
  bool breakUp;
  bool win;
  bool effects;
  bool carsFrozen;
};

class OutcomeWatchTest : public TriggerTest, public ::testing::WithParamInterface<OutcomeCase> {};

// A break-up shows the effects and leaves the cars free, while a win freezes the cars and shows no
// effects. Whichever is seen first settles it.
TEST_P(OutcomeWatchTest, ReactsOnlyToTheFirstOutcome) {
  BuildLevel();
  GameObject& watcher = GameObject::Create("Watcher");
  auto& watch = watcher.AddComponent<particlesactive>();
  for (int i = 0; i < 2; ++i) {
    GameObject& effect = Panel("Effect");
    watch.particles[static_cast<std::size_t>(i)] = &effect;
    GameObject& sceneCar = GameObject::Create("SceneCar");
    // Without gravity the cars do not fall away during the wait.
    sceneCar.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    watch.cars[static_cast<std::size_t>(i)] = &sceneCar;
  }
  gm->GameoverOnce = GetParam().breakUp;
  // The frame between the two flags lets the watcher see the break-up before the win. If both were
  // set together, the case with both would not test which came first.
  world.Frames(1);
  gm->win = GetParam().win;
  world.Seconds(1.1f);
  EXPECT_EQ(watch.particles[0]->activeSelf(), GetParam().effects);
  EXPECT_EQ(watch.particles[1]->activeSelf(), GetParam().effects);
  EXPECT_EQ(watch.cars[0]->GetComponent<engine::Rigidbody>()->isKinematic(), GetParam().carsFrozen);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, OutcomeWatchTest,
                         ::testing::Values(OutcomeCase{"BreakUp", true, false, true, false},
                                           OutcomeCase{"Win", false, true, false, true},
                                           OutcomeCase{"BreakUpThenWin", true, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pointer at the origin turns to the goal at (10, 0, 0), so its forward becomes +x. The mover
// covers 1 unit along z in 1 s. The parked object keeps its height of 7 when it is switched off,
// but its x and z are replaced.
TEST_F(TriggerTest, PointerMoverParkerAndWaterFollowTheirRules) {
  BuildLevel();
  GameObject& goal = GameObject::Create("Goal");
  goal.transform().SetPosition({10, 0, 0});
  gm->followcheckpoint = &goal;
  GameObject& pointer = GameObject::Create("Pointer");
  // The fixture has a member called follow that hides the class of the same name in this scope, so
  // the namespace has to be written out.
  pointer.AddComponent<game::follow>();
  GameObject& mover = GameObject::Create("Mover");
  mover.AddComponent<move>();
  GameObject& parked = GameObject::Create("Parked");
  parked.transform().SetLocalPosition({5, 7, 9});
  parked.AddComponent<repos>();
  GameObject& water = GameObject::Create("Water");
  auto& scroll = water.AddComponent<WaterMove>();
  scroll.material = engine::Material::Create();
  world.Seconds(1.0f);

  EXPECT_NEAR(pointer.transform().forward().x, 1.0f, 1e-4f);
  EXPECT_NEAR(mover.transform().position().z, 1.0f, 0.05f);
  parked.SetActive(false);
  EXPECT_EQ(parked.transform().localPosition(), Vector3(-3000, 7, 0));
  // The offset depends on the world's clock and not on when the component was added, so it is
  // compared with Time::time() and not with the 1 s waited here.
  EXPECT_NEAR(scroll.material->mainTextureOffset().x, engine::Time::time() * 0.9f, 0.05f);
  EXPECT_NEAR(scroll.material->mainTextureOffset().y, -engine::Time::time() * 0.9f, 0.05f);
}

TEST_F(TriggerTest, ColourControlFlagAndTestPanels) {
  BuildLevel();
  // Raised beforehand, so that the first frame of the control can be seen to clear it.
  GlobalConstant::colorpanel = true;
  GameObject& control = GameObject::Create("Colour");
  auto& flag = control.AddComponent<btndisactive1>();
  world.Frames(1);
  EXPECT_FALSE(GlobalConstant::colorpanel);
  flag.pointerdown();
  EXPECT_TRUE(GlobalConstant::colorpanel);
  flag.pointerup();
  EXPECT_FALSE(GlobalConstant::colorpanel);

  GameObject& panels = GameObject::Create("TestPanels");
  auto& test = panels.AddComponent<GamePlayTest_Korvel>();
  test.pasuePannel = &Panel("Pause");
  test.gameOn = &GameObject::Create("GameOn");
  // The two buttons are opposites: each shows one of the two objects and hides the other, with no
  // frame needed.
  test.btnPause();
  EXPECT_TRUE(test.pasuePannel->activeSelf());
  EXPECT_FALSE(test.gameOn->activeSelf());
  test.btnBack();
  EXPECT_FALSE(test.pasuePannel->activeSelf());
  EXPECT_TRUE(test.gameOn->activeSelf());
}

}  // namespace
}  // namespace game::test
