/*
 * Drives an Animator through world time and checks what it does to its object's transform, its
 * parameters and the methods its events name. The fixture supplies a world, one object and its
 * animator; most tests set a controller, advance time and compare the pose with a worked-out
 * value.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ProceduralClips.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

class Listener : public Component {
 public:
  // Clip events find Hit by this string, so it must match the name the event test puts in its
  // clip.
  Listener() { BindMethod("adsfalse", &Listener::Hit); }
  void Hit() { ++hits; }
  int hits = 0;
};

class AnimatorTest : public ::testing::Test {
 protected:
  // Declared first because members initialise in order and the two below create their object and
  // component.
  TestWorld world_;
  GameObject& object_ = GameObject::Create("animated");
  Animator& animator_ = object_.AddComponent<Animator>();
};

TEST_F(AnimatorTest, ParametersByNameWithTriggersConsumedOnce) {
  AnimatorParameters p;
  p.SetBool("OnP", true);
  p.SetFloat("Anim", 3.0f);
  p.SetInteger("Count", 2);
  EXPECT_TRUE(p.GetBool("OnP"));
  EXPECT_FLOAT_EQ(p.GetFloat("Anim"), 3.0f);
  EXPECT_EQ(p.GetInteger("Count"), 2);
  EXPECT_FALSE(p.GetBool("missing"));
  p.SetTrigger("anim");
  EXPECT_TRUE(p.ConsumeTrigger("anim"));
  EXPECT_FALSE(p.ConsumeTrigger("anim"));
}

TEST_F(AnimatorTest, SpinRunsOnlyWhileEnabledAndRebindRestoresThePose) {
  animator_.SetController(Controllers::WheelSpin(90.0f));
  world_.Seconds(0.5f);
  const float angle =
      Quaternion::Angle(Quaternion::identity(), object_.transform().localRotation());
  // 90 degrees a second for 0.5 s is 45. The tolerance is a little over one frame's turn of 1.5
  // degrees.
  EXPECT_NEAR(angle, 45.0f, 2.0f);
  animator_.keepAnimatorStateOnDisable = true;
  animator_.SetEnabled(false);
  world_.Seconds(0.5f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), object_.transform().localRotation()), angle,
              1e-3f);
  // The animator is still disabled here, so Rebind has to restore the pose without a further
  // update.
  animator_.Rebind();
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), object_.transform().localRotation()), 0.0f,
              1e-3f);
}

TEST_F(AnimatorTest, DisablingForgetsStateUnlessKept) {
  animator_.SetController(Controllers::Parachute());
  animator_.SetBool("OnP", true);
  world_.Seconds(1.0f);
  EXPECT_NEAR(object_.transform().localScale().x, 1.0f, 1e-3f);
  object_.SetActive(false);
  object_.SetActive(true);
  // With the keep flag at its default, deactivating the object drops the parameter set above.
  EXPECT_FALSE(animator_.GetBool("OnP"));

  animator_.keepAnimatorStateOnDisable = true;
  animator_.SetBool("OnP", true);
  object_.SetActive(false);
  object_.SetActive(true);
  EXPECT_TRUE(animator_.GetBool("OnP"));
}

TEST_F(AnimatorTest, AnimationEventsCallBoundMethodsOncePerCycle) {
  auto& listener = object_.AddComponent<Listener>();
  auto controller = std::make_shared<AnimatorController>("events");
  auto clip = std::make_shared<PulseClip>(0.1f, 1.0f);
  clip->events.push_back({0.5f, "adsfalse"});
  controller->Add(clip);
  animator_.SetController(controller);
  // Ending at 2.6 s, well clear of the events at 2.5 and 3.5, keeps frame rounding from changing
  // the count.
  world_.Seconds(2.6f);
  EXPECT_EQ(listener.hits, 3);  // at 0.5, 1.5 and 2.5 s
}

TEST_F(AnimatorTest, TriggerPulseReturnsToTheBindScale) {
  animator_.SetController(Controllers::UpgradeFlourish());
  animator_.SetTrigger("anim");
  // The first check at 0.2 s lands inside the pulse; the second, at 0.7 s, comes after it.
  world_.Seconds(0.2f);
  EXPECT_GT(object_.transform().localScale().x, 1.05f);
  world_.Seconds(0.5f);
  EXPECT_NEAR(object_.transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, IkGoalPullsItsBoneByWeight) {
  auto& hand = GameObject::Create("hand");
  hand.transform().SetParent(&object_.transform());
  animator_.SetController(std::make_shared<AnimatorController>("rider"));
  animator_.SetIKBone(AvatarIKGoal::RightHand, &hand.transform());
  animator_.onAnimatorIK = [this](int) {
    animator_.SetIKPosition(AvatarIKGoal::RightHand, {2, 0, 0});
    animator_.SetIKPositionWeight(AvatarIKGoal::RightHand, 0.5f);
  };
  world_.Frames(1);
  // The hand starts at x = 0 and the goal is at 2, so a weight of 0.5 puts it at 1.
  EXPECT_NEAR(hand.transform().position().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::test
