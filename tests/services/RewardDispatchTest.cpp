/*
 * Checks how a finished rewarded video is paid out. A grant is registered under a reward code
 * together with an owning component, the requested code is put in GlobalConstant::watchvideo, and
 * Data_Korvel::RewardedAdWatched runs the matching grant and sets the code back to 0. The tests
 * play both sides: they register, set the code, dispatch and then read the counters. Registrations
 * and the code are static state, which the base fixture resets around each test.
 */
#include <array>
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/GlobalConstant.h"
#include "engine/core/GameObject.h"
#include "services/Data_Korvel.h"
#include "tests/services/ServicesFixture.h"

namespace game::test {
namespace {

/// A screen that owns one reward and counts its grants.
class RewardOwner : public engine::Component {
 public:
  int grants = 0;
};

class RewardDispatchTest : public ServicesTest {
 protected:
  // The grant keeps a reference to the owner component, so the counter and the returned reference
  // are valid only as long as the owner's game object lives.
  RewardOwner& MakeOwner(int code) {
    auto& owner =
        engine::GameObject::Create("owner" + std::to_string(code)).AddComponent<RewardOwner>();
    Data_Korvel::RegisterReward(code, owner, [&owner] { ++owner.grants; });
    return owner;
  }
};

TEST_F(RewardDispatchTest, EachCodeGrantsItsOwnerExactlyOnceAndIsCleared) {
  std::vector<RewardOwner*> owners;
  for (int code = kFirstRewardCode; code <= kLastRewardCode; ++code) {
    owners.push_back(&MakeOwner(code));
  }
  for (int code = kFirstRewardCode; code <= kLastRewardCode; ++code) {
    SCOPED_TRACE(code);
    GlobalConstant::watchvideo = code;
    Data_Korvel::RewardedAdWatched();
    EXPECT_EQ(GlobalConstant::watchvideo, 0);
    // A repeated reward callback, or a video requested without a code, pays nothing.
    Data_Korvel::RewardedAdWatched();
    // Owners were added in code order starting at code 1, so code n sits at index n - 1. After
    // code 3 was dispatched, the owners of 1 to 3 have one grant each and the later ones none,
    // which also proves that the repeated dispatch paid nothing.
    for (int other = kFirstRewardCode; other <= kLastRewardCode; ++other) {
      EXPECT_EQ(owners[static_cast<std::size_t>(other - 1)]->grants, other <= code ? 1 : 0)
          << "owner of code " << other;
    }
  }
}

TEST_F(RewardDispatchTest, CodesOutsideTheTableGrantNothing) {
  RewardOwner& first = MakeOwner(kFirstRewardCode);
  RewardOwner& last = MakeOwner(kLastRewardCode);
  // A code without an entry is still cleared, so it cannot linger and be taken for a later
  // request. The extreme integers show that the lookup copes with any value.
  for (const int code : {0, -1, 13, 100, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(code);
    GlobalConstant::watchvideo = code;
    Data_Korvel::RewardedAdWatched();
    EXPECT_EQ(GlobalConstant::watchvideo, 0);
  }
  EXPECT_EQ(first.grants, 0);
  EXPECT_EQ(last.grants, 0);
  // A returned id of 0 means that nothing was registered. Codes 0 and 13 lie outside the table,
  // and an empty function is refused even under the valid code 5.
  EXPECT_EQ(Data_Korvel::RegisterReward(0, first, [] {}), 0);
  EXPECT_EQ(Data_Korvel::RegisterReward(13, first, [] {}), 0);
  EXPECT_EQ(Data_Korvel::RegisterReward(5, first, {}), 0);
}

enum class Absence { Destroyed, ObjectInactive, ComponentDisabled, Unregistered };

class AbsentOwnerTest : public RewardDispatchTest, public ::testing::WithParamInterface<Absence> {};

TEST_P(AbsentOwnerTest, AnOwnerThatIsNotThereGrantsNothing) {
  constexpr int kCode = 9;
  auto& owner = engine::GameObject::Create("LevelSelection").AddComponent<RewardOwner>();
  // Kept as a local instead of in the owner, so that it can still be read after the Destroyed case
  // has removed the owner.
  int grants = 0;
  const int id = Data_Korvel::RegisterReward(kCode, owner, [&grants] { ++grants; });
  switch (GetParam()) {
    case Absence::Destroyed:
      engine::Object::Destroy(owner.gameObject());
      // Runs a frame so that the destruction is complete before the dispatch.
      w.Frames(1);
      break;
    case Absence::ObjectInactive:
      owner.gameObject().SetActive(false);
      break;
    case Absence::ComponentDisabled:
      owner.SetEnabled(false);
      break;
    // The owner stays alive and active in this case, so only the missing registration can hold the
    // grant back.
    case Absence::Unregistered:
      EXPECT_TRUE(Data_Korvel::UnregisterReward(id));
      break;
  }
  GlobalConstant::watchvideo = kCode;
  Data_Korvel::RewardedAdWatched();
  EXPECT_EQ(grants, 0);
  // The code is used up although nobody was paid, so a screen opened later does not receive this
  // reward.
  EXPECT_EQ(GlobalConstant::watchvideo, 0);
}

void PrintTo(Absence absence, std::ostream* os) {
  switch (absence) {
    case Absence::Destroyed:
      *os << "Destroyed";
      return;
    case Absence::ObjectInactive:
      *os << "ObjectInactive";
      return;
    case Absence::ComponentDisabled:
      *os << "ComponentDisabled";
      return;
    case Absence::Unregistered:
      *os << "Unregistered";
      return;
  }
  *os << "Unknown";
}

// Goes through PrintTo, so the test names and the failure messages use the same words.
std::string AbsenceName(const ::testing::TestParamInfo<Absence>& info) {
  return ::testing::PrintToString(info.param);
}

INSTANTIATE_TEST_SUITE_P(Absences, AbsentOwnerTest,
                         ::testing::Values(Absence::Destroyed, Absence::ObjectInactive,
                                           Absence::ComponentDisabled, Absence::Unregistered),
                         AbsenceName);

TEST_F(RewardDispatchTest, TheFirstLiveOwnerOfACodeGrants) {
  auto& closed = engine::GameObject::Create("closed").AddComponent<RewardOwner>();
  auto& open = engine::GameObject::Create("open").AddComponent<RewardOwner>();
  auto& later = engine::GameObject::Create("later").AddComponent<RewardOwner>();
  for (RewardOwner* owner : {&closed, &open, &later}) {
    // Registration order decides who is asked first. The inactive first owner is passed over, the
    // second is paid, and the third gets nothing because one video pays one grant.
    Data_Korvel::RegisterReward(6, *owner, [owner] { ++owner->grants; });
  }
  closed.gameObject().SetActive(false);
  GlobalConstant::watchvideo = 6;
  Data_Korvel::RewardedAdWatched();
  EXPECT_EQ(closed.grants, 0);
  EXPECT_EQ(open.grants, 1);
  EXPECT_EQ(later.grants, 0);
}

TEST_F(RewardDispatchTest, AGrantMayChangeTheRegistrationsAndRequestAgain) {
  auto& owner = engine::GameObject::Create("GameManager").AddComponent<RewardOwner>();
  int id = 0;
  int nested = 0;
  // Captures id by reference because RegisterReward returns it only after the lambda was built; by
  // the time the grant runs, the variable holds the real id.
  id = Data_Korvel::RegisterReward(7, owner, [&] {
    ++owner.grants;
    // The grant removes its own registration and then goes on using its captures. The dispatch
    // must therefore keep the function alive until it returns and must not rely on the list
    // staying unchanged.
    Data_Korvel::UnregisterReward(id);
    Data_Korvel::RegisterReward(4, owner, [&nested] { ++nested; });
    // A grant that re-enters the dispatch finds the code already cleared.
    Data_Korvel::RewardedAdWatched();
  });
  GlobalConstant::watchvideo = 7;
  Data_Korvel::RewardedAdWatched();
  EXPECT_EQ(owner.grants, 1);
  // Code 4 was registered during the grant but not requested, and the inner dispatch saw code 0,
  // so the new grant has not run.
  EXPECT_EQ(nested, 0);
  EXPECT_EQ(Data_Korvel::RegisteredRewardCount(7), 0);
  EXPECT_EQ(Data_Korvel::RegisteredRewardCount(4), 1);
}

TEST_F(RewardDispatchTest, TheSecondOfTwoRequestedCodesWins) {
  RewardOwner& coins = MakeOwner(1);
  RewardOwner& vehicle = MakeOwner(2);
  GlobalConstant::watchvideo = 1;
  // There is room for one pending code, so this assignment replaces the first and the single
  // dispatch pays code 2 alone.
  GlobalConstant::watchvideo = 2;
  Data_Korvel::RewardedAdWatched();
  EXPECT_EQ(coins.grants, 0);
  EXPECT_EQ(vehicle.grants, 1);
}

}  // namespace
}  // namespace game::test
