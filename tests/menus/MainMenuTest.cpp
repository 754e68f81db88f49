/*
 * Exercises the main menu through its button handlers and checks what it shows, stores and pays. A
 * case first writes the preferences or the menu's static flags, because the menu reads them as it
 * starts, then calls MakeMenu, runs a frame and looks at the panels. A daily reward comes either
 * from a direct call with the day or from DailyRewards, whose claim the menu hears while it is
 * enabled, and a watched video can then double it. Coins are held both in the preferences and in
 * DatabaseManager, so the grant cases compare the two.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/RewardedAdCodes.h"
#include "common/DatabaseManager.h"
#include "common/PrefKeys.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/QualitySettings.h"
#include "menus/DailyRewards.h"
#include "menus/MainMenu.h"
#include "tests/menus/MenuFixture.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::PlayerPrefs;

class MainMenuTest : public MenuTest {
 protected:
  /// A menu with its panels as the scene has them; its hooks run as the scope closes.
  MainMenu& MakeMenu() {
    // The panels are assigned after AddComponent, so start-up has to wait until they are all in
    // place; otherwise it would work on unset panels.
    engine::ConstructionScope scope;
    auto& m = GameObject::Create("MainMenu").AddComponent<MainMenu>();
    m.mainPanel = Object("MainPanel", true);
    m.modePanel = Object("ModePanel", false);
    m.vehicleSelectionPanel = Object("VehicleSelectionPanel", false);
    m.Levelselection = Object("levelSelection", false);
    m.kidsLevelSelection = Object("KidsLevelSelection", false);
    m.privacypolicy = Object("PrivacyPanel", false);
    // Starts shown, unlike most of the panels, so that the doubling case can see it being closed.
    m.dailyrewardp = Object("DailyRewardPanel", true);
    m.Tutorial = {Object("Hint0", false), Object("Hint1", false), Object("Hint2", false)};
    auto& rewards = GameObject::Create("DailyRewards").AddComponent<DailyRewards>();
    // Links the two components, so that a claim made on DailyRewards can reach this menu.
    m.dailyRewards = rewards;
    return m;
  }
  static int Coins() { return PlayerPrefs::GetInt(PrefKeys::Coins); }
};

struct DayCase {
  int day;
  int coins;
  std::vector<int> vehicles;  // unlocked by the day
  // 0 for days whose reward is not doubled, which includes day 7 although it pays coins.
  int doubled;                // coins the double adds afterwards
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter in
// messages; without it a struct like this one is printed as raw bytes.
void PrintTo(const DayCase& c, std::ostream* os) {
  *os << "day" << c.day;
}

class DailyGrantTest : public MainMenuTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DailyGrantTest, GrantsTheDayAndItsDoubleThroughTheDispatch) {
  const DayCase& c = GetParam();
  // Both copies of the balance start at the same 100, so a grant that updates only one of them, or
  // overwrites instead of adding, shows up.
  PlayerPrefs::SetInt(PrefKeys::Coins, 100);
  DatabaseManager::instance->coins = 100;
  PlayerPrefs::SetInt(PrefKeys::Sound, 1);
  MainMenu& m = MakeMenu();
  w.Frames(1);

  m.OnClaimPrizeDailyRewards(c.day);
  EXPECT_EQ(Coins(), 100 + c.coins);
  EXPECT_EQ(DatabaseManager::instance->coins, 100 + c.coins);
  // Goes through the whole garage, so a vehicle unlocked by mistake fails as surely as one that
  // was missed. Day 7 must unlock 17 and 18 and nothing else.
  for (int v = 0; v < kGarageVehicleCount; ++v) {
    const bool unlocked = std::find(c.vehicles.begin(), c.vehicles.end(), v) != c.vehicles.end();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::VehicleUnlocked(v)), unlocked ? 1 : 0) << v;
  }

  // Pays the second half of the claim. Day 1 goes from 100 to 5100 and then to 10100; day 7 stays
  // at 100100, as its double is 0.
  Watched(RewardedAdCode::kDailyRewardDouble);
  EXPECT_EQ(Coins(), 100 + c.coins + c.doubled);
  EXPECT_EQ(DatabaseManager::instance->coins, 100 + c.coins + c.doubled);
  // The panel closes and the volume is 0.5 for every row, also where there was nothing to double.
  EXPECT_FALSE(m.dailyrewardp->activeSelf());
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.5f);
  Watched(RewardedAdCode::kDailyRewardDouble);  // a second video for the same claim
  EXPECT_EQ(Coins(), 100 + c.coins + c.doubled);
}

// Days 0 and 8 lie just outside the seven-day range and must grant neither coins nor vehicles.
INSTANTIATE_TEST_SUITE_P(Days, DailyGrantTest,
                         ::testing::Values(DayCase{1, 5000, {}, 5000}, DayCase{2, 0, {3}, 0},
                                           DayCase{3, 10000, {}, 10000},
                                           DayCase{4, 20000, {}, 20000},
                                           DayCase{5, 40000, {}, 40000}, DayCase{6, 0, {15}, 0},
                                           DayCase{7, 100000, {17, 18}, 0}, DayCase{0, 0, {}, 0},
                                           DayCase{8, 0, {}, 0}),
                         [](const auto& info) { return "day" + std::to_string(info.param.day); });

TEST_F(MainMenuTest, TheClaimedDayReachesTheMenuOnlyWhileItIsEnabled) {
  MainMenu& m = MakeMenu();
  w.Frames(1);
  m.dailyRewards->Claim();  // day 1
  EXPECT_EQ(m.currentday, 1);
  EXPECT_EQ(Coins(), 5000);

  m.gameObject().SetActive(false);
  // A day has to pass before the next claim is due. The simulated clock is moved, so the test does
  // not wait.
  engine::Time::AdvanceUtc(std::chrono::hours(24));
  m.dailyRewards->Claim();  // day 2, nobody listens
  // The menu still holds day 1, and vehicle 3, the reward of day 2, stays locked because a
  // disabled menu does not take part in the claim.
  EXPECT_EQ(m.currentday, 1);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::VehicleUnlocked(3)), 0);
}

struct PrivacyCase {
  const char* name;
  int accepted;
  int storedQuality;  // -1: none stored
  bool panelShown;
  int qualityAfter;  // stored afterwards, -1: still none
};

class PrivacyTest : public MainMenuTest, public ::testing::WithParamInterface<PrivacyCase> {};

// The panel shows until the policy is accepted; quality 1 is written only as the first default,
// never over the player's own choice.
TEST_P(PrivacyTest, ShowsThePanelAndKeepsTheChosenQuality) {
  const PrivacyCase& c = GetParam();
  PlayerPrefs::SetInt(PrefKeys::PrivacyPolicy, c.accepted);
  if (c.storedQuality >= 0) PlayerPrefs::SetInt(PrefKeys::QualityLevel, c.storedQuality);
  // With nothing stored, the live level starts at 2, so the 1 expected on a first run can only
  // have been set by the menu. With a stored choice the engine starts in step with it, as after a
  // normal start.
  engine::QualitySettings::SetQualityLevel(c.storedQuality >= 0 ? c.storedQuality : 2);
  MainMenu& m = MakeMenu();
  w.Frames(1);
  EXPECT_EQ(m.privacypolicy->activeSelf(), c.panelShown);
  // Looks for the key itself, because a missing value and a stored 0 can read the same, and 0 is a
  // valid quality. An accepted policy with no stored quality must not cause a default to be
  // written.
  if (c.qualityAfter < 0) {
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::QualityLevel));
  } else {
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::QualityLevel), c.qualityAfter);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.qualityAfter);
  }
  m.gameObject().SetActive(false);  // a second visit changes nothing more
  m.gameObject().SetActive(true);
  if (c.qualityAfter >= 0) {
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::QualityLevel), c.qualityAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(Visits, PrivacyTest,
                         ::testing::Values(PrivacyCase{"firstRun", 0, -1, true, 1},
                                           PrivacyCase{"notAcceptedHighChosen", 0, 2, true, 2},
                                           PrivacyCase{"notAcceptedLowChosen", 0, 0, true, 0},
                                           PrivacyCase{"accepted", 1, -1, false, -1},
                                           PrivacyCase{"acceptedHigh", 1, 2, false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, AcceptingHidesThePanelAndShowsTheFirstHint) {
  // Accepting shows the first hint even with this value stored, so the hint here comes from the
  // accept handler.
  PlayerPrefs::SetInt(PrefKeys::Tutorial, 1);
  MainMenu& m = MakeMenu();
  w.Frames(1);
  ASSERT_TRUE(m.privacypolicy->activeSelf());
  m.privacypolicyaccept();
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::PrivacyPolicy), 1);
  EXPECT_FALSE(m.privacypolicy->activeSelf());
  EXPECT_TRUE(m.Tutorial[0]->activeSelf());
}

struct ReturnCase {
  const char* name;
  // nextbtn asks for a level list and kidsmode picks which one; levelscomplete asks for the mode
  // panel.
  bool nextbtn, kidsmode, levelscomplete;
  bool mainShown, careerShown, kidsShown, modeShown;
};

class ReturnTest : public MainMenuTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnTest, ReopensWhatTheLevelAskedFor) {
  const ReturnCase& c = GetParam();
  // The flags are static, which is how a request survives from one scene to the next. They must be
  // set before the menu is made, since it acts on them as it starts.
  MainMenu::nextbtn = c.nextbtn;
  MainMenu::kidsmode = c.kidsmode;
  MainMenu::levelscomplete = c.levelscomplete;
  MainMenu& m = MakeMenu();
  w.Frames(1);
  EXPECT_EQ(m.mainPanel->activeSelf(), c.mainShown);
  EXPECT_EQ(m.Levelselection->activeSelf(), c.careerShown);
  EXPECT_EQ(m.kidsLevelSelection->activeSelf(), c.kidsShown);
  EXPECT_EQ(m.modePanel->activeSelf(), c.modeShown);
  EXPECT_FALSE(MainMenu::nextbtn);  // consumed before the first frame
  // Unlike nextbtn, this flag is not used up by the visit and keeps the value it came with.
  EXPECT_EQ(MainMenu::levelscomplete, c.levelscomplete);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SceneNo), 1);
}

// The two requests are independent: with both set, the career list and the mode panel are shown
// together. Either one alone is enough to hide the main panel.
INSTANTIATE_TEST_SUITE_P(
    Entries, ReturnTest,
    ::testing::Values(ReturnCase{"plain", false, false, false, true, false, false, false},
                      ReturnCase{"nextCareer", true, false, false, false, true, false, false},
                      ReturnCase{"nextKids", true, true, false, false, false, true, false},
                      ReturnCase{"allComplete", false, false, true, false, false, false, true},
                      ReturnCase{"both", true, false, true, false, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ModeCase {
  int mode;
  bool kidsmode;
  bool garageShown, kidsShown, modeShown;
};

class SelectModeTest : public MainMenuTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SelectModeTest, StoresTheModeAndOpensItsPanel) {
  const ModeCase& c = GetParam();
  MainMenu& m = MakeMenu();
  w.Frames(1);
  m.Play();
  ASSERT_TRUE(m.modePanel->activeSelf());
  // Starts the flag at the opposite of the expected value, so a choice that fails to write it
  // cannot pass by luck.
  MainMenu::kidsmode = !c.kidsmode;  // shows whether the choice rewrites it
  m.SelectMode(c.mode);
  // The number is stored as given, even the 5 that opens no panel.
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Mode), c.mode);
  EXPECT_EQ(m.vehicleSelectionPanel->activeSelf(), c.garageShown);
  EXPECT_EQ(m.kidsLevelSelection->activeSelf(), c.kidsShown);
  EXPECT_EQ(m.modePanel->activeSelf(), c.modeShown);
  // The flag is compared only for the four real modes; for 5 the row's kidsmode merely sets the
  // starting value.
  if (c.mode >= 0 && c.mode <= 3) {
    EXPECT_EQ(MainMenu::kidsmode, c.kidsmode);
  }
}

// Mode 2 is the only one that goes straight to its level list; 0, 1 and 3 pass through the vehicle
// panel first. An unknown mode leaves the player on the mode panel.
INSTANTIATE_TEST_SUITE_P(Modes, SelectModeTest,
                         ::testing::Values(ModeCase{0, false, true, false, false},
                                           ModeCase{1, false, true, false, false},
                                           ModeCase{2, true, false, true, false},
                                           ModeCase{3, false, true, false, false},
                                           ModeCase{5, true, false, false, true}),
                         [](const auto& info) { return "mode" + std::to_string(info.param.mode); });

// Nothing is stored for the tutorial, so the hints run. Each step hides the hint before it: Play
// moves from 0 to 1, and choosing the career moves from 1 to 2.
TEST_F(MainMenuTest, TheFirstRunHintsFollowPlayAndTheCareer) {
  MainMenu& m = MakeMenu();
  w.Frames(1);
  EXPECT_TRUE(m.Tutorial[0]->activeSelf());
  m.Play();
  EXPECT_FALSE(m.Tutorial[0]->activeSelf());
  EXPECT_TRUE(m.Tutorial[1]->activeSelf());
  m.SelectMode(0);
  EXPECT_FALSE(m.Tutorial[1]->activeSelf());
  EXPECT_TRUE(m.Tutorial[2]->activeSelf());
}

TEST_F(MainMenuTest, LinksOpenTheStorePagesAndThePolicyFromTheSettings) {
  // The address ends where an application id belongs, so the rating link is this setting joined to
  // application.identifier, and a promoted game's link is the same setting joined to that game's
  // id.
  engine::BuildSettings::Set("platform.storeWebAddress", "https://store.example/details?id=");
  engine::BuildSettings::Set("application.identifier", "com.example.game");
  engine::BuildSettings::Set("menu.moreGamesUrl", "https://store.example/dev");
  engine::BuildSettings::Set("menu.privacyUrl", "https://example.com/privacy");
  engine::BuildSettings::Set("menu.promoted2.id", "com.example.two");
  engine::BuildSettings::Set("menu.promoted2.title", "Two");
  MainMenu& m = MakeMenu();
  w.Frames(1);
  m.RateUs();
  m.MoreGame();
  m.AD2();
  m.privacypolicybtn();
  for (const char* opened :
       {"https://store.example/details?id=com.example.game", "https://store.example/dev",
        "https://store.example/details?id=com.example.two", "https://example.com/privacy"}) {
    // An exact count of one shows that each button opened its own link and that none was opened
    // twice.
    EXPECT_EQ(w.log().Count(std::string("Application.OpenURL: ") + opened), 1) << opened;
  }
}

// A link the machine cannot open (no browser, a refused link) shows the notice; one that opens
// does not.
TEST_F(MainMenuTest, ALinkThatCannotOpenShowsTheNotice) {
  engine::BuildSettings::Set("menu.moreGamesUrl", "https://store.example/dev");
  engine::BuildSettings::Set("menu.privacyUrl", "file:///etc/passwd");
  MainMenu& m = MakeMenu();
  m.linkNotice = Object("LinkNotice", false);
  w.Frames(1);
  bool opens = true;
  // Takes the place of the system's browser. The lambda refers to the local variable, so changing
  // opens below switches the outcome without installing another opener.
  engine::Application::SetUrlOpener([&opens](const std::string&) { return opens; });
  m.MoreGame();
  EXPECT_FALSE(m.linkNotice->activeSelf());
  opens = false;
  m.MoreGame();
  EXPECT_TRUE(m.linkNotice->activeSelf());
  EXPECT_EQ(w.log().CountContaining("Application.OpenURL could not open"), 1);
  // Hidden again so that the next check sees a fresh notice and not the one from the failed link.
  m.linkNotice->SetActive(false);
  // The opener would now report success, so the notice for the file: address can only come from
  // the link being refused before the opener's answer counts.
  opens = true;
  m.privacypolicybtn();
  EXPECT_TRUE(m.linkNotice->activeSelf());
  // The opener refers to a variable of this test and must be removed before that variable goes out
  // of scope, or a later link would call into a dead reference.
  engine::Application::SetUrlOpener(nullptr);
}

// Sound has no stored value here, which is what marks a first start: the menu stores 1 and sets
// full volume. The two offers are stored as pending beforehand, so reading 0 afterwards proves
// that they were cleared and not merely absent.
TEST_F(MainMenuTest, FirstStartTurnsTheSoundOnAndClearsThePendingOffers) {
  PlayerPrefs::SetInt(PrefKeys::WatchAd, 1);
  PlayerPrefs::SetInt(PrefKeys::DoubleReward, 1);
  MakeMenu();
  w.Frames(1);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Sound), 1);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::WatchAd), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::DoubleReward), 0);
}

}  // namespace
}  // namespace game::test
