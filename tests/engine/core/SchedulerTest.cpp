/*
 * Pins down when delayed calls, sequences and fixed steps run, and what cancels them. The tests
 * start work on a component, advance a TestWorld by frames or seconds, and read back what the
 * component recorded. Delayed calls find their method through a name bound beforehand, while
 * sequences are coroutines that suspend at each wait. Both are tied to their component, so
 * disabling or destroying its object drops them for good, even when they were started during the
 * teardown itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class Timer : public Component {
 public:
  // Invoke looks methods up by these names, so they are bound before a test can schedule anything.
  // A name that is not bound is logged and nothing is scheduled.
  Timer() {
    BindMethod("newcam", &Timer::NewCam);
    BindMethod("tick", &Timer::Tick);
  }
  void NewCam() { calls.push_back("newcam@" + std::to_string(Time::frameCount())); }
  void Tick() { ++ticks; }

  Sequence Waits(float seconds, bool realtime) {
    if (realtime) {
      co_await WaitForSecondsRealtime{seconds};
    } else {
      co_await WaitForSeconds{seconds};
    }
    // The finish is stamped in unscaled time for both kinds of wait, so one clock serves to
    // compare them. doneAt keeps its -1 if the wait never ends.
    doneAt = Time::unscaledTime();
  }
  Sequence Steps() {
    steps.push_back("begin");
    co_await NextFrame{};
    steps.push_back("next");
    // Inner runs straight away up to its own first wait. When it ends, Steps carries on in the
    // same frame rather than waiting for another.
    co_await Inner();
    steps.push_back("after inner");
    co_await EndOfFrame{};
    steps.push_back("end of frame");
    co_await WaitUntil{[this] { return gate; }};
    steps.push_back("gate");
  }
  Sequence Inner() {
    steps.push_back("inner");
    co_await NextFrame{};
    steps.push_back("inner next");
  }
  Sequence Forever() {
    while (true) {
      // Counting before the wait means that starting the sequence already adds one, ahead of any
      // frame.
      ++loops;
      co_await NextFrame{};
    }
  }

  std::vector<std::string> calls;
  std::vector<std::string> steps;
  int ticks = 0;
  int loops = 0;
  bool gate = false;
  float doneAt = -1.0f;
};

class SchedulerTest : public ::testing::Test {
 protected:
  TestWorld world_;
  // Declared after world_ because members are built in order and the object is created in that
  // world.
  Timer& timer_ = GameObject::Create("timer").AddComponent<Timer>();
};

TEST_F(SchedulerTest, InvokeRunsOnceAfterItsDelay) {
  timer_.Invoke("newcam", 0.5f);
  EXPECT_TRUE(timer_.IsInvoking("newcam"));
  // 0.45 s falls short of the 0.5 s delay, and the next 0.1 s carries the time past it to 0.55 s.
  // The full second after that shows the call does not repeat.
  world_.Seconds(0.45f);
  EXPECT_TRUE(timer_.calls.empty());
  world_.Seconds(0.1f);
  ASSERT_EQ(timer_.calls.size(), 1u);
  EXPECT_FALSE(timer_.IsInvoking("newcam"));
  world_.Seconds(1.0f);
  EXPECT_EQ(timer_.calls.size(), 1u);
}

TEST_F(SchedulerTest, InvokeIsDroppedWhenTheObjectIsDisabledOrCancelled) {
  timer_.Invoke("newcam", 0.2f);
  timer_.Invoke("tick", 0.2f);
  timer_.CancelInvoke("tick");
  EXPECT_TRUE(timer_.IsInvoking("newcam"));
  EXPECT_FALSE(timer_.IsInvoking("tick"));
  // Deactivating discards the pending call instead of pausing it, so activating the object again
  // does not bring it back.
  timer_.gameObject().SetActive(false);
  EXPECT_FALSE(timer_.IsInvoking());
  timer_.gameObject().SetActive(true);
  world_.Seconds(1.0f);
  EXPECT_TRUE(timer_.calls.empty());
  EXPECT_EQ(timer_.ticks, 0);
}

TEST_F(SchedulerTest, InvokeOnDestroyedTargetIsSkipped) {
  timer_.Invoke("newcam", 0.1f);
  Object::Destroy(timer_.gameObject());
  world_.Seconds(0.5f);  // would crash or call into freed memory if not skipped
  EXPECT_EQ(world_.world().objectCount(), 0u);
}

TEST_F(SchedulerTest, UnboundNameLogsAndSchedulesNothing) {
  timer_.Invoke("missing", 0.1f);
  EXPECT_FALSE(timer_.IsInvoking());
  EXPECT_EQ(world_.log().CountContaining("missing"), 1);
}

TEST_F(SchedulerTest, InvokeRepeatingKeepsItsRate) {
  // The first number delays the first call and the second is the gap between calls. A fifth call
  // would be due at 1.1 s, beyond the second simulated here.
  timer_.InvokeRepeating("tick", 0.1f, 0.25f);
  world_.Seconds(1.0f);
  EXPECT_EQ(timer_.ticks, 4);  // 0.1, 0.35, 0.6, 0.85
}

// One row for a wait of 1 s. A scaled wait takes 1 / timeScale unscaled seconds, so 0.5 gives 2 s
// and 0 never finishes, while a realtime wait takes 1 s at any scale.
struct ScaleCase {
  float timeScale;
  bool realtime;
  float expectedDone;  // unscaled seconds; < 0: never within 3 s
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter.
void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << "timeScale" << c.timeScale << (c.realtime ? "_realtime" : "_scaled");
}

class WaitScaleTest : public SchedulerTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(WaitScaleTest, ScaledAndUnscaledWaits) {
  const ScaleCase c = GetParam();
  Time::SetTimeScale(c.timeScale);
  timer_.StartCoroutine(timer_.Waits(1.0f, c.realtime));
  world_.Seconds(3.0f);
  if (c.expectedDone < 0) {
    EXPECT_LT(timer_.doneAt, 0.0f);
  } else {
    // A wait can only end on a frame, so it may finish up to one frame of 1/60 s late; the small
    // extra term allows for float rounding.
    EXPECT_NEAR(timer_.doneAt, c.expectedDone, 1.0f / 60.0f + 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(TimeScales, WaitScaleTest,
                         ::testing::Values(ScaleCase{1.0f, false, 1.0f},
                                           ScaleCase{0.5f, false, 2.0f},
                                           ScaleCase{0.0f, false, -1.0f},
                                           ScaleCase{0.0f, true, 1.0f},
                                           ScaleCase{0.5f, true, 1.0f}));

TEST_F(SchedulerTest, SequenceStepsThroughEveryKindOfWait) {
  timer_.StartCoroutine(timer_.Steps());
  // StartCoroutine runs the body up to its first wait before it returns, so "begin" is there with
  // no frame stepped.
  EXPECT_THAT(timer_.steps, ElementsAre("begin"));
  world_.Frames(1);
  EXPECT_THAT(timer_.steps, ElementsAre("begin", "next", "inner"));
  // This one frame resumes Inner, returns to Steps, and then reaches the end-of-frame wait, which
  // is met within the same frame. That adds three entries at once.
  world_.Frames(1);
  EXPECT_THAT(timer_.steps,
              ElementsAre("begin", "next", "inner", "inner next", "after inner", "end of frame"));
  // The gate is still closed, so these frames add nothing to the six entries.
  world_.Frames(3);
  EXPECT_EQ(timer_.steps.size(), 6u);
  timer_.gate = true;
  world_.Frames(1);
  EXPECT_EQ(timer_.steps.back(), "gate");
}

TEST_F(SchedulerTest, SequenceStopsByHandleAndOnDisable) {
  SequenceHandle first = timer_.StartCoroutine(timer_.Forever());
  SequenceHandle second = timer_.StartCoroutine(timer_.Forever());
  world_.Frames(2);
  // Each sequence counts once when started and once per frame: 2 + 2 * 2 = 6. With one of them
  // stopped, two more frames add only 2, which gives 8.
  EXPECT_EQ(timer_.loops, 6);
  timer_.StopCoroutine(first);
  EXPECT_FALSE(first.running());
  EXPECT_TRUE(second.running());
  world_.Frames(2);
  EXPECT_EQ(timer_.loops, 8);
  timer_.gameObject().SetActive(false);
  EXPECT_FALSE(second.running());
  timer_.gameObject().SetActive(true);
  world_.Frames(2);
  EXPECT_EQ(timer_.loops, 8);
}

TEST_F(SchedulerTest, SequenceOfDestroyedOwnerIsDropped) {
  SequenceHandle handle = timer_.StartCoroutine(timer_.Forever());
  Object::Destroy(timer_.gameObject());
  world_.Frames(3);
  EXPECT_FALSE(handle.running());
}

TEST_F(SchedulerTest, SequenceCannotStartOnInactiveObject) {
  timer_.gameObject().SetActive(false);
  // The refused sequence does not run even its first stretch, so loops stays at 0, and the
  // returned handle reports that it is not running.
  EXPECT_FALSE(timer_.StartCoroutine(timer_.Forever()).running());
  EXPECT_EQ(timer_.loops, 0);
}

TEST_F(SchedulerTest, FixedStepsFollowTheTimeScale) {
  struct Counter : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto& counter = GameObject::Create("c").AddComponent<Counter>();
  world_.Seconds(1.0f);
  // One second at full scale makes 50 fixed steps. Half scale adds 25 for a total of 75, and scale
  // zero adds none.
  EXPECT_EQ(counter.steps, 50);
  Time::SetTimeScale(0.5f);
  world_.Seconds(1.0f);
  EXPECT_EQ(counter.steps, 75);
  Time::SetTimeScale(0.0f);
  world_.Seconds(1.0f);
  EXPECT_EQ(counter.steps, 75);
}

TEST_F(SchedulerTest, ZeroSecondWaitResumesInThisFramesPassNextFrameInTheNext) {
  struct Waiter : Component {
    std::vector<std::string> steps;
    bool begun = false;
    void Update() override {
      // Starts the two sequences just once, from the Update of the first frame.
      if (begun) return;
      begun = true;
      StartCoroutine(ZeroWait());
      StartCoroutine(OneFrame());
    }
    Sequence ZeroWait() {
      co_await WaitForSeconds{0.0f};
      steps.push_back("zero@" + std::to_string(Time::frameCount()));
    }
    Sequence OneFrame() {
      co_await NextFrame{};
      steps.push_back("next@" + std::to_string(Time::frameCount()));
    }
  };
  auto& waiter = GameObject::Create("w").AddComponent<Waiter>();
  world_.Frames(2);
  // Sequences are resumed after Update, so the zero wait is already over in frame 1, whereas
  // NextFrame holds until frame 2.
  EXPECT_THAT(waiter.steps, ElementsAre("zero@1", "next@2"));
}

/// Starts a sequence and a delayed call from its own OnDisable and OnDestroy. The sequence
/// touches the component when it resumes, so running it after the component is freed is a
/// use after free.
class Farewell : public Component {
 public:
  // The results live outside the component, as the test reads them after the component may be
  // gone.
  Farewell(int& resumed, std::vector<SequenceHandle>& handles)
      : resumed_(resumed), handles_(handles) {
    BindMethod("bye", &Farewell::Bye);
  }
  void OnDisable() override { Begin(); }
  void OnDestroy() override { Begin(); }

 private:
  void Begin() {
    // Begin can run twice in one teardown, once from each hook, so every handle is kept for
    // checking.
    handles_.push_back(StartCoroutine(Later()));
    Invoke("bye", 0.0f);
  }
  void Bye() { ++resumed_; }
  Sequence Later() {
    co_await NextFrame{};
    ++resumed_;
  }

  int& resumed_;
  std::vector<SequenceHandle>& handles_;
};

// One way of ending the component. The same checks must hold for each of them.
struct TeardownCase {
  const char* name;
  void (*end)(GameObject& object, Farewell& farewell);
};

void PrintTo(const TeardownCase& c, std::ostream* os) {
  *os << c.name;
}

class TeardownWorkTest : public ::testing::TestWithParam<TeardownCase> {};

TEST_P(TeardownWorkTest, WorkStartedWhileGoingAwayNeverRuns) {
  int resumed = 0;
  std::vector<SequenceHandle> handles;  // both outlive the world, whose teardown still calls
  TestWorld world;
  GameObject& parent = GameObject::Create("parent");
  GameObject& object = GameObject::Create("farewell");
  object.transform().SetParent(&parent.transform());
  auto& farewell = object.AddComponent<Farewell>(resumed, handles);
  world.Frames(1);

  GetParam().end(object, farewell);
  world.Frames(3);
  // Both the delayed call and the sequence would raise this counter, so zero proves that neither
  // ran. The handles and the scheduler's count show that nothing was left waiting either.
  EXPECT_EQ(resumed, 0);
  EXPECT_EQ(world.world().scheduler().sequenceCount(), 0u);
  for (const SequenceHandle& handle : handles) EXPECT_FALSE(handle.running());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TeardownWorkTest,
    ::testing::Values(
        TeardownCase{"RemovedComponent",
                     [](GameObject& object, Farewell& f) { object.RemoveComponent(f); }},
        TeardownCase{"DestroyedComponent", [](GameObject&, Farewell& f) { Object::Destroy(f); }},
        TeardownCase{"DestroyedObject",
                     [](GameObject& object, Farewell&) { Object::Destroy(object); }},
        TeardownCase{"DestroyedParent",
                     [](GameObject& object, Farewell&) {
                       // The component's object is a child here, so it goes away only as a
                       // consequence of its parent being destroyed.
                       Object::Destroy(object.transform().parent()->gameObject());
                     }},
        TeardownCase{"DeactivatedObject",
                     [](GameObject& object, Farewell&) { object.SetActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
