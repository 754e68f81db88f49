/*
 * Pins down which component hooks run, in what order, and whether they run inside the triggering
 * call or wait for a frame. Most tests attach Recorders that append entries such as "a.Awake" to
 * one shared journal, then run frames and compare the whole list. Entries pile up, so a test
 * clears the journal before the step it cares about. Awake, OnEnable and OnDisable from activation
 * show up at once, while Start, the frame hooks and destruction need world_.Frames. Update,
 * FixedUpdate and LateUpdate are expected in the journal where a test has set recordFrames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A service with the game's single-instance pattern.
struct Service : Component {
  // Outlives each test's world, so it has to be cleared when its owner dies. A stale pointer would
  // make the next Service take itself for a duplicate and destroy its own object.
  static inline Service* instance = nullptr;
  void Awake() override {
    if (!instance) {
      instance = this;
    } else {
      Object::Destroy(gameObject());
    }
  }
  void OnDestroy() override {
    // A duplicate gets OnDestroy too; without the comparison it would wipe the pointer to the
    // surviving instance.
    if (instance == this) instance = nullptr;
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal_;  // outlives the world, whose teardown still records
  TestWorld world_;
};

TEST_F(LifecycleTest, FirstFrameRunsHooksInContractOrder) {
  auto& object = GameObject::Create("a");
  object.AddComponent<Recorder>(journal_, "a").recordFrames = true;
  world_.Frames(1);
  // 1/60 s is less than one 0.02 s fixed step, so the first frame has no FixedUpdate.
  EXPECT_THAT(journal_,
              ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
  journal_.clear();
  // Two frames add up to about 0.033 s, enough for one 0.02 s fixed step, and that step comes
  // before Update.
  world_.Frames(1);
  EXPECT_THAT(journal_, ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveWakesOnlyWhenActivated) {
  auto& object = GameObject::Create("a");
  // Deactivated before the component is added, because on an active object AddComponent would run
  // Awake and OnEnable right away.
  object.SetActive(false);
  object.AddComponent<Recorder>(journal_, "a");
  world_.Frames(3);
  EXPECT_THAT(journal_, IsEmpty());
  // Awake and OnEnable run inside this call; Start still waits for the next frame.
  object.SetActive(true);
  EXPECT_THAT(journal_, ElementsAre("a.Awake", "a.OnEnable"));
  world_.Frames(1);
  EXPECT_THAT(journal_, ElementsAre("a.Awake", "a.OnEnable", "a.Start"));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakenedButNotEnabledOrStarted) {
  auto& object = GameObject::Create("a");
  // Keeps Awake and OnEnable back until the component has been disabled, so that activation meets
  // an already disabled component.
  object.SetActive(false);
  auto& recorder = object.AddComponent<Recorder>(journal_, "a");
  recorder.SetEnabled(false);
  object.SetActive(true);
  world_.Frames(2);
  EXPECT_THAT(journal_, ElementsAre("a.Awake"));
  // Enabling later supplies the missing OnEnable and Start, but does not repeat Awake.
  recorder.SetEnabled(true);
  world_.Frames(1);
  EXPECT_THAT(journal_, ElementsAre("a.Awake", "a.OnEnable", "a.Start"));
}

TEST_F(LifecycleTest, ActivationCascadesParentsBeforeChildren) {
  auto& parent = GameObject::Create("p");
  auto& child = GameObject::Create("c");
  auto& grandchild = GameObject::Create("g");
  child.transform().SetParent(&parent.transform());
  grandchild.transform().SetParent(&child.transform());
  parent.AddComponent<Recorder>(journal_, "p");
  child.AddComponent<Recorder>(journal_, "c");
  grandchild.AddComponent<Recorder>(journal_, "g");
  journal_.clear();

  parent.SetActive(false);
  EXPECT_THAT(journal_, ElementsAre("p.OnDisable", "c.OnDisable", "g.OnDisable"));
  EXPECT_FALSE(grandchild.activeInHierarchy());
  // activeSelf is the object's own flag and is untouched by the parent; activeInHierarchy also
  // takes the ancestors into account.
  EXPECT_TRUE(grandchild.activeSelf());

  journal_.clear();
  // The child is already inactive through its parent, so this changes its own flag without running
  // a hook.
  child.SetActive(false);  // stays inactive when the parent comes back
  parent.SetActive(true);
  EXPECT_THAT(journal_, ElementsAre("p.OnEnable"));
  journal_.clear();
  // The grandchild's own flag was never cleared, so it comes back along with the child.
  child.SetActive(true);
  EXPECT_THAT(journal_, ElementsAre("c.OnEnable", "g.OnEnable"));
}

TEST_F(LifecycleTest, ConstructionScopeDefersHooksUntilFieldsAreSet) {
  struct Reads : Component {
    int value = 0;
    // Starts at -1 to tell "Awake has not run" from "Awake read the default value 0".
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
  };
  Reads* reads = nullptr;
  {
    // Without the scope, Awake would run inside AddComponent and see 0. With it, Awake waits for
    // the closing brace and sees 7.
    ConstructionScope scope;
    reads = &GameObject::Create("a").AddComponent<Reads>();
    reads->value = 7;
    EXPECT_EQ(reads->seenInAwake, -1);
  }
  EXPECT_EQ(reads->seenInAwake, 7);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
  struct Adder : Component {
    std::vector<std::string>* journal;
    // Limits the test to one late component; without it each further frame would add another
    // Recorder.
    bool added = false;
    void Update() override {
      if (added) return;
      added = true;
      gameObject().AddComponent<Recorder>(*journal, "late").recordFrames = true;
    }
  };
  auto& adder = GameObject::Create("a").AddComponent<Adder>();
  adder.journal = &journal_;
  world_.Frames(1);
  // recordFrames was already on when this frame reached LateUpdate, so the missing entry shows
  // that a component not yet started gets no frame hooks.
  EXPECT_THAT(journal_, ElementsAre("late.Awake", "late.OnEnable"));
  journal_.clear();
  world_.Frames(1);
  EXPECT_THAT(journal_,
              ElementsAre("late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyDetachesAtOnceAndDestroysAtEndOfFrame) {
  auto& parent = GameObject::Create("p");
  auto& child = GameObject::Create("c");
  child.transform().SetParent(&parent.transform());
  child.AddComponent<Recorder>(journal_, "c");
  Handle<GameObject> handle(child);
  world_.Frames(1);
  journal_.clear();

  // Destroy works in two stages: the object leaves its parent and name lookups inside the call,
  // while its hooks and its actual end wait for the frame to finish.
  Object::Destroy(child);
  EXPECT_EQ(parent.transform().childCount(), 0);
  EXPECT_EQ(GameObject::Find("c"), nullptr);
  EXPECT_TRUE(handle);  // still alive until the frame ends
  EXPECT_THAT(journal_, IsEmpty());

  world_.Frames(1);
  EXPECT_THAT(journal_, ElementsAre("c.OnDisable", "c.OnDestroy"));
  EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, SetActiveThroughAHandleSkipsAnObjectThatIsGone) {
  auto& object = GameObject::Create("a");
  const Handle<GameObject> handle(object);
  SetActive(handle, false);
  EXPECT_FALSE(object.activeSelf());
  Object::Destroy(object);
  world_.Frames(1);
  SetActive(handle, true);  // the object is gone: nothing to show, nothing touched
  // A handle that never pointed at anything must be ignored just like one whose object has died.
  SetActive(Handle<GameObject>{}, true);
  EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, DelayedDestroyIsNotCancelledByDeactivation) {
  auto& object = GameObject::Create("a");
  Handle<GameObject> handle(object);
  Object::Destroy(object, 0.5f);
  object.SetActive(false);
  // Checks at 0.4 s and again at 0.6 s, well to either side of the 0.5 s delay, so rounding to
  // whole frames does not matter.
  world_.Seconds(0.4f);
  EXPECT_TRUE(handle);
  world_.Seconds(0.2f);
  EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, RemovingOneComponentKeepsTheOthers) {
  auto& object = GameObject::Create("a");
  auto& first = object.AddComponent<Recorder>(journal_, "first");
  object.AddComponent<Recorder>(journal_, "second");
  journal_.clear();
  // Removal waits for the end of the frame, which is why the other component's Start comes before
  // this one's OnDisable. OnDisable is still due because adding the component had enabled it.
  object.RemoveComponent(first);
  world_.Frames(1);
  // A component waiting for removal is never started.
  EXPECT_THAT(journal_, ElementsAre("second.Start", "first.OnDisable", "first.OnDestroy"));
  EXPECT_EQ(object.GetComponents<Recorder>().size(), 1u);
}

TEST_F(LifecycleTest, PauseStopsGameHooksAndTime) {
  auto& recorder = GameObject::Create("a").AddComponent<Recorder>(journal_, "a");
  world_.Frames(1);
  // Switched on before the pause so that an Update slipping through during the five paused frames
  // would show in the journal.
  recorder.recordFrames = true;
  journal_.clear();
  const float before = Time::time();
  world_.world().SetApplicationPaused(true);
  world_.Frames(5);
  EXPECT_EQ(Time::time(), before);
  // No frame runs after this, so the Resume entry has to come from inside the call.
  world_.world().SetApplicationPaused(false);
  EXPECT_THAT(journal_, ElementsAre("a.Pause", "a.Resume"));
}

TEST_F(LifecycleTest, StaticInstanceIsClearedOnDestroyAndClaimedByTheNextCopy) {
  auto& first = GameObject::Create("s1").AddComponent<Service>();
  EXPECT_EQ(Service::instance, &first);
  auto& duplicate = GameObject::Create("s2").AddComponent<Service>();
  // The duplicate asked for its own destruction in Awake and goes at the end of this frame, so the
  // reference to it must not be used afterwards. Its OnDestroy has run by the next check.
  world_.Frames(1);
  EXPECT_EQ(Service::instance, &first);
  (void)duplicate;
  Object::Destroy(first.gameObject());
  world_.Frames(1);
  EXPECT_EQ(Service::instance, nullptr);
  auto& next = GameObject::Create("s3").AddComponent<Service>();
  EXPECT_EQ(Service::instance, &next);
}

TEST_F(LifecycleTest, TagsDefaultToUntaggedAndLookupsFollowActivation) {
  auto& a = GameObject::Create("car");
  EXPECT_EQ(a.tag(), "Untagged");
  a.SetTag("Player");
  auto& b = GameObject::Create("car2");
  b.SetTag("Player");
  b.AddComponent<Recorder>(journal_, "b");
  // Both objects carry the tag; the one created first is returned.
  EXPECT_EQ(GameObject::FindWithTag("Player"), &a);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 2u);
  b.SetActive(false);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
  EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), nullptr);
  // Passing true includes components on inactive objects.
  EXPECT_NE(GameObject::FindObjectOfType<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, ComponentLookupsOnChildrenAndParents) {
  auto& root = GameObject::Create("root");
  auto& mid = GameObject::Create("mid");
  auto& leaf = GameObject::Create("leaf");
  mid.transform().SetParent(&root.transform());
  leaf.transform().SetParent(&mid.transform());
  auto& onMid = mid.AddComponent<Recorder>(journal_, "mid");
  auto& onLeaf = leaf.AddComponent<Recorder>(journal_, "leaf");
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &onMid);
  // The search upwards begins at the object itself, so the leaf finds its own Recorder before the
  // one on mid.
  EXPECT_EQ(leaf.GetComponentInParent<Recorder>(), &onLeaf);
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 2u);
  // Hides leaf as well, since it sits below mid, so both the component search and the path lookup
  // come up empty.
  mid.SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 2u);
  EXPECT_EQ(GameObject::Find("root/mid/leaf"), nullptr);
  mid.SetActive(true);
  EXPECT_EQ(GameObject::Find("root/mid/leaf"), &leaf);
  EXPECT_EQ(GameObject::Find("leaf"), &leaf);
}

TEST_F(LifecycleTest, DestroyedChildKeepsItsWorldPoseUntilItGoes) {
  struct PoseReader : Component {
    explicit PoseReader(std::vector<Vector3>& seen) : seen(seen) {}
    // Refers to a local of the test, so the component must be gone before the test body ends; the
    // single frame at the end sees to that.
    std::vector<Vector3>& seen;
    void OnDisable() override { seen.push_back(transform().position()); }
    void OnDestroy() override { seen.push_back(transform().position()); }
  };
  std::vector<Vector3> seen;
  auto& parent = GameObject::Create("p");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  auto& child = GameObject::Create("c");
  // With false the child keeps its local scale of 1 rather than its world pose. Its world x is
  // then 10 + 2 * 1 = 12 and its world scale 2.
  child.transform().SetParent(&parent.transform(), false);
  child.transform().SetLocalPosition({1, 0, 0});
  child.AddComponent<PoseReader>(seen);
  Object::Destroy(child);
  // Detaching must turn the inherited pose into the child's own. Otherwise it would jump to x = 1
  // and both hooks would read the wrong place.
  EXPECT_EQ(child.transform().parent(), nullptr);
  EXPECT_EQ(child.transform().position(), Vector3(12, 0, 0));
  EXPECT_EQ(child.transform().lossyScale(), Vector3(2, 2, 2));
  world_.Frames(1);
  EXPECT_THAT(seen, ElementsAre(Vector3(12, 0, 0), Vector3(12, 0, 0)));
}

struct ToggleCase {
  const char* name;
  bool togglerFirst;  // the toggling component updates before the toggled one
  bool viaObject;     // SetActive on the toggled object rather than SetEnabled
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ToggleCase; failures then show the case name instead of raw bytes.
void PrintTo(const ToggleCase& c, std::ostream* os) {
  *os << c.name;
}

// Uses WithParamInterface because LifecycleTest already derives from testing::Test, and
// TestWithParam would bring in that base a second time.
class ToggleInFrameTest : public LifecycleTest, public ::testing::WithParamInterface<ToggleCase> {};

// Switched off and on again within a frame, a component still gets that frame's hooks, once.
TEST_P(ToggleInFrameTest, EachFrameHookOncePerFrame) {
  const ToggleCase c = GetParam();
  struct Toggler : Component {
    std::function<void()> toggle;
    void Update() override {
      if (toggle) toggle();
    }
  };
  auto& first = GameObject::Create("first");
  auto& second = GameObject::Create("second");
  // The toggler is added before the recorder in all cases; what togglerFirst swaps is whether it
  // sits on the earlier or the later created object.
  Toggler& toggler = (c.togglerFirst ? first : second).AddComponent<Toggler>();
  GameObject& target = c.togglerFirst ? second : first;
  Recorder& recorder = target.AddComponent<Recorder>(journal_, "t");
  // Gets Start out of the way while toggle is still empty, so the measured frame holds a running
  // component.
  world_.Frames(1);
  recorder.recordFrames = true;
  toggler.toggle = [&] {
    if (c.viaObject) {
      target.SetActive(false);
      target.SetActive(true);
    } else {
      recorder.SetEnabled(false);
      recorder.SetEnabled(true);
    }
  };
  journal_.clear();
  world_.Frames(1);
  // Counts single entries instead of matching the whole list, because toggling also puts OnDisable
  // and OnEnable in the journal.
  const auto count = [this](const std::string& entry) {
    return std::count(journal_.begin(), journal_.end(), entry);
  };
  EXPECT_EQ(count("t.Update"), 1);
  EXPECT_EQ(count("t.LateUpdate"), 1);
  // As the second frame, this one holds exactly one fixed step. It has run before Update toggles
  // the component, and must not be run again.
  EXPECT_EQ(count("t.FixedUpdate"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToggleInFrameTest,
                         ::testing::Values(ToggleCase{"EnabledByEarlier", true, false},
                                           ToggleCase{"EnabledByLater", false, false},
                                           ToggleCase{"ActivatedByEarlier", true, true},
                                           ToggleCase{"ActivatedByLater", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
