// Scene 2 as the game builds it from a level file: the controller's fields filled for the
// chosen mode, and a level file that does not load giving the menu instead.

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <utility>
#include <vector>

#include "common/GlobalConstant.h"
#include "common/PrefKeys.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/kits/WheeledVehicle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "levelplay/TrackCentreLine.h"
#include "levelplay/camerhight.h"
#include "levelplay/objective.h"
#include "levelplay/reset.h"
#include "menus/MainMenu.h"
#include "scenes/GameplayScene.h"
#include "scenes/level/LevelLoader.h"
#include "tests/levelplay/LevelFixture.h"
#include "vehicles/VehicleStandardInput.h"

namespace game::test {
namespace {

// Levels here come from the real scene builder and not from BuildLevel, so the tests work with the
// pointer that Load returns. The base class still supplies the world, the stored values and the
// reset of statics.
class GameplaySceneTest : public LevelTest {
 protected:
  // The mode and level are stored first because the scene builder reads them while it loads. The
  // result is null when the level could not be built, so callers check it before use. A second
  // call replaces the scene, and pointers from the first must not be kept.
  GameManager* Load(int mode, int level) {
    SetPref(PrefKeys::Mode, mode);
    SetPref(PrefKeys::LevelNo, level);
    RegisterGameplayScene();
    // An empty menu scene is registered at index 1 so that a failed level has somewhere to go.
    engine::SceneManager::Register({1, {"MainMenu"}, [] {}});
    engine::SceneManager::LoadScene(2);
    // Frames run before the instance is read, so that the requested load has taken effect.
    w().Frames(2);
    return GameManager::instance;
  }
};

TEST_F(GameplaySceneTest, ACareerLevelFillsTheControllersScreensAndPoses) {
  GameManager* gm = Load(0, 2);
  ASSERT_NE(gm, nullptr);
  for (const auto* field : {&gm->pausePanel,        &gm->gameplayPanel,
                            &gm->missionFailPanel,  &gm->missionCompletePanel,
                            &gm->WatchVideoAdPanel, &gm->Newcarwatchvideoad,
                            &gm->LoadingPanel,      &gm->adscaller,
                            &gm->firstCamera,       &gm->vehicleObj,
                            &gm->followcheckpoint,  &gm->camerroate,
                            &gm->maincam,           &gm->Rateuspanel,
                            &gm->timerobj,          &gm->freeMode,
                            &gm->challengeMode,     &gm->startPointObj,
                            &gm->endPointObj,       &gm->nosbtn,
                            &gm->finalcar,          &gm->finalkidscar,
                            &gm->cameractive}) {
    EXPECT_TRUE(*field);
  }
  EXPECT_TRUE(gm->levels[2]);
  EXPECT_TRUE(gm->levels[2]->activeSelf());
  EXPECT_TRUE(gm->vc[0]);
  EXPECT_TRUE(gm->vsi);
  EXPECT_TRUE(gm->playerRig);
  EXPECT_TRUE(gm->coinsText && gm->rewardtex && gm->totallevelsreward && gm->levelfailtotalcoin);
  for (const auto& b : gm->button) EXPECT_TRUE(b);
  for (const auto& c : gm->carcontrols) EXPECT_TRUE(c);
  for (const auto& sprite : gm->carsprite) EXPECT_FALSE(sprite) << "no car is offered here";
  EXPECT_EQ(gm->vehiclePos.size(), static_cast<std::size_t>(kLevelSlotCount));
  EXPECT_EQ(gm->startPointPositions->transform().childCount(), kLevelSlotCount);
  EXPECT_EQ(gm->vehicleObj->transform().position(), gm->vehiclePos[2]->transform().position());
  EXPECT_GT(gm->totalTime, 0.0f);
  EXPECT_GT(gm->levelreward, 0);
}

TEST_F(GameplaySceneTest, KidsLevelsBuildEveryKidsVehicleAndDriveOne) {
  MainMenu::kidsmode = true;
  GameManager* gm = Load(2, 1);
  ASSERT_NE(gm, nullptr);
  // The controller picks the kids vehicle itself during set-up, so the builder cannot know which
  // one is needed and has to make them all.
  for (int k = 0; k < kKidsVehicleCount; ++k)
    EXPECT_TRUE(gm->vehiclesKidsmode[k] && gm->vcKidsmode[k]);
  EXPECT_TRUE(gm->levelsKidsmode[1]);
  EXPECT_EQ(gm->vehicleObj.get(), gm->vehiclesKidsmode[gm->currentVehicle].get());
  EXPECT_TRUE(gm->vehicleObj->activeSelf());
}

TEST_F(GameplaySceneTest, FreeModeBuildsTheOfferedVehicles) {
  GameManager* gm = Load(1, 0);
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(gm->currentLevel, kFreeModeLevelSlot);
  int offered = 0;
  for (int v : {3, 4, 7, 8, 10, 11, 13, 14, 19, 22, 26, 27}) offered += gm->vehicles[v] ? 1 : 0;
  EXPECT_GE(offered, 3);
  EXPECT_TRUE(gm->freeMode->activeSelf());
  // Each parked car has the picture its offer shows, and no other slot holds one.
  std::array<bool, std::tuple_size_v<decltype(gm->carsprite)>> parked{};
  for (const engine::GameObject* car : engine::GameObject::FindGameObjectsWithTag("NewCar")) {
    int vehicle = 0;
    int slot = 0;
    ASSERT_TRUE(camerhight::OfferForName(car->name(), vehicle, slot)) << car->name();
    parked[static_cast<std::size_t>(slot)] = true;
  }
  EXPECT_GE(std::count(parked.begin(), parked.end(), true), 3);
  for (std::size_t slot = 0; slot < parked.size(); ++slot)
    EXPECT_EQ(gm->carsprite[slot] != nullptr, parked[slot]) << "slot " << slot;
}

// The intro and the countdown take no driving time: the level clock starts at GO, and the
// objective card is gone once the countdown starts, leaving the road ahead clear.
TEST_F(GameplaySceneTest, TheClockStartsAtGoAndTheObjectiveCardLeavesForTheCountdown) {
  GameManager* gm = Load(0, 3);
  ASSERT_NE(gm, nullptr);
  const objective* card = engine::GameObject::FindObjectOfType<objective>(true);
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->gameObject().activeInHierarchy()) << "shown through the intro";
  ASSERT_TRUE(RunUntil([] { return GlobalConstant::m_RaceStart; }));
  EXPECT_FALSE(card->gameObject().activeInHierarchy());
  EXPECT_FLOAT_EQ(gm->TimeLeft(), gm->totalTime);
  ASSERT_TRUE(RunUntil([gm] { return gm->gameplayPanel->activeInHierarchy(); }));
  EXPECT_NEAR(gm->TimeLeft(), gm->totalTime - 0.2f, 0.05f);
}

// A "Mode" outside 0..3 is read as career mode everywhere: the level's car appears after the intro
// as it does in a career level, instead of the level waiting for a car that never comes.
TEST_F(GameplaySceneTest, AnOutOfRangeModeIsACareerLevelWithItsCar) {
  for (const int mode : {7, -1}) {
    GameManager* gm = Load(mode, 0);
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->currentMode, 0) << "mode " << mode;
    EXPECT_TRUE(RunUntil([gm] { return gm->vehicleObj->activeInHierarchy(); }))
        << "mode " << mode << ": no car";
    EXPECT_EQ(w().log().CountContaining("\"Mode\" = " + std::to_string(mode)), 1);
  }
}

// Holding the accelerator through the intro and the countdown moves nothing: the keys drive only
// once GO shows the driving controls, as a finger on the screen does.
TEST_F(GameplaySceneTest, HeldKeysDoNotMoveTheCarBeforeTheControlsAreShown) {
  auto& keys = w().world().Get<engine::InputSystem>();
  keys.KeyDown(engine::KeyCode::UpArrow);
  GameManager* gm = Load(0, 0);
  ASSERT_NE(gm, nullptr);
  const engine::Vector3 start = gm->vehiclePos[0]->transform().position();
  ASSERT_TRUE(RunUntil([gm] { return gm->gameplayPanel->activeInHierarchy(); }));
  const engine::Vector3 flatMove = engine::Vector3::ProjectOnPlane(
      gm->vehicleObj->transform().position() - start, engine::Vector3::up());
  EXPECT_LT(flatMove.magnitude(), 0.3f);
  w().Seconds(2.0f);
  EXPECT_GT(gm->vehicleObj->GetComponent<engine::WheeledVehicle>()->speed(), 10.0f)
      << "and it drives from GO";
  keys.KeyUp(engine::KeyCode::UpArrow);
}

// The end marker ends a free ride through the fail screen; its words must not blame the player.
TEST_F(GameplaySceneTest, TheFailScreenSpeaksOfTheFreeRideInFreeMode) {
  struct Case {
    int mode;
    const char* title;
    const char* reason;
  };
  // Both modes run in the same world, one load after the other, so the controller and its panel
  // are looked up again on each pass.
  for (const Case& c : {Case{0, "LEVEL FAILED", "YOUR CAR LEFT THE TRACK"},
                        Case{1, "FREE RIDE OVER", "YOU REACHED THE END"}}) {
    GameManager* gm = Load(c.mode, 0);
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->missionFailPanel);
    const engine::Transform& panel = gm->missionFailPanel->transform();
    // The path is followed from child to child by name, so renaming or regrouping these objects in
    // the panel breaks the lookup, and the assertion below stops the test before a null is used.
    const engine::Transform* title = panel.Find("Card/TitleBand/Title");
    const engine::Transform* reason = panel.Find("Card/FailCrashText");
    ASSERT_TRUE(title && reason);
    EXPECT_EQ(title->gameObject().GetComponent<engine::Text>()->text(), c.title);
    EXPECT_EQ(reason->gameObject().GetComponent<engine::Text>()->text(), c.reason);
  }
}

// The fail screen says why: each way of failing has its own words, and a later cause (a time-out
// after a crash) does not rewrite them.
TEST_F(GameplaySceneTest, TheFailScreenSaysWhyTheLevelFailed) {
  using Cause = GameManager::FailCause;
  struct Case {
    std::vector<Cause> causes;
    const char* words;
  };
  const Case cases[] = {
      {{Cause::Hurdle}, "YOU CRASHED INTO A HURDLE"},
      {{Cause::BrokeApart}, "YOUR CAR BROKE APART"},
      {{Cause::Blast}, "YOUR CAR WAS BLOWN UP"},
      {{Cause::LeftTrack}, "YOUR CAR LEFT THE TRACK"},
      {{Cause::Hurdle, Cause::TimeOut}, "YOU CRASHED INTO A HURDLE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    GameManager* gm = Load(0, 0);
    ASSERT_NE(gm, nullptr);
    for (const Cause cause : c.causes) gm->MissionFail(cause);
    w().Seconds(1.1f);
    const engine::Transform* line = gm->missionFailPanel->transform().Find("Card/FailCrashText");
    ASSERT_TRUE(line && gm->missionFailPanel->activeSelf());
    EXPECT_EQ(line->gameObject().GetComponent<engine::Text>()->text(), c.words);
    EXPECT_TRUE(line->gameObject().activeSelf());
  }
}

// Started straight into a level, sound is on as the menu would have left it; a stored choice
// stays.
TEST_F(GameplaySceneTest, ADirectStartSeedsSoundOnlyWhenUnset) {
  // The key has to be absent, or the first load would have nothing to seed.
  ASSERT_FALSE(engine::PlayerPrefs::HasKey(PrefKeys::Sound));
  Load(0, 0);
  EXPECT_EQ(Pref(PrefKeys::Sound), 1);
  // A stored 0 is a choice and not a missing value. A seed that tested for zero instead of for a
  // missing key would turn the sound back on here.
  SetPref(PrefKeys::Sound, 0);
  Load(0, 0);
  EXPECT_EQ(Pref(PrefKeys::Sound), 0);
}

// The save point badge flashes when a save point is reached, then clears the view again.
TEST_F(GameplaySceneTest, TheSavePointBadgeShowsBriefly) {
  GameManager* gm = Load(0, 0);
  ASSERT_NE(gm, nullptr);
  ASSERT_TRUE(gm->vehicles[0]);
  // The badge belongs to the vehicle's reset component, so it is reached through the vehicle and
  // not through the controller.
  auto* resetter = gm->vehicles[0]->GetComponent<reset>();
  ASSERT_NE(resetter, nullptr);
  engine::GameObject* badge = resetter->Savepoint.get();
  ASSERT_NE(badge, nullptr);
  EXPECT_FALSE(badge->activeSelf());
  gm->gameplayPanel->SetActive(true);  // the driving screen, up once the countdown ends
  badge->SetActive(true);              // as a save point volume does
  // At the 60 frames a second that the fixture counts with, the badge is still up after one second
  // and gone after 150 frames, or two and a half.
  w().Frames(60);
  EXPECT_TRUE(badge->activeSelf());
  w().Frames(90);
  EXPECT_FALSE(badge->activeSelf());
}

// A granted revive stands the car on the road at the save point, facing along it, and it drives
// on from there, on every shipped level with a save point (some of them lost it through the road).
TEST_F(GameplaySceneTest, ARevivedCarStandsOnTheRoadAtTheSavePointAndDrivesOn) {
  int revived = 0;
  for (int level = 0; level < kCareerLevelCount; ++level) {
    GameManager* gm = Load(0, level);
    ASSERT_NE(gm, nullptr);
    engine::GameObject* save = engine::GameObject::FindWithTag("Reset1");
    if (!save) continue;
    const auto* track = engine::GameObject::FindObjectOfType<TrackCentreLine>();
    ASSERT_TRUE(track && track->line);
    gm->OnVehicle();
    gm->gameplayPanel->SetActive(true);
    gm->Savepoint = true;
    gm->resetpos = save;
    gm->playerRig->SetKinematic(true);  // as the hurdle left it
    gm->ResetGame();
    const engine::Transform& car = gm->vehicleObj->transform();
    const CentreLine& line = *track->line;
    const float at = line.Project(save->transform().position());
    EXPECT_GT(engine::Vector3::Dot(car.forward(), line.Sample(at).forward), 0.99f)
        << "level " << level << ": facing along the road";
    gm->vsi->RaceInput(1);
    w().Seconds(3.0f);
    const float now = line.Project(car.position(), at, 200.0f);
    const CentrePoint road = line.Sample(now);
    const float above = engine::Vector3::Dot(car.position() - road.position, road.up);
    EXPECT_GT(now, at + 10.0f) << "level " << level << ": it drove on";
    EXPECT_NEAR(above, 0.75f, 0.5f) << "level " << level << ": on the road, not through it";
    EXPECT_GT(engine::Vector3::Dot(car.up(), road.up), 0.9f) << "level " << level;
    ++revived;
  }
  EXPECT_GT(revived, 0);
}

// The pause screen's layout choice swaps the driving controls at once and stores the choice.
TEST_F(GameplaySceneTest, ThePauseScreenSwitchesBetweenArrowsAndWheel) {
  GameManager* gm = Load(0, 0);
  ASSERT_NE(gm, nullptr);
  gm->gameplayPanel->SetActive(true);
  gm->pausePanel->SetActive(true);
  const engine::Transform& choice = *gm->pausePanel->transform().Find("Card/ControlChoice");
  // The click handler is invoked directly, so the buttons are tested without any pointer position
  // or input frame.
  const auto press = [&choice](const char* name) {
    choice.Find(name)->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
  };
  // This is true when all the listed pieces are active and says nothing about the others. Pieces
  // that must be hidden are therefore checked separately.
  const auto shown = [gm](std::initializer_list<int> pieces) {
    for (int i : pieces) {
      if (!gm->carcontrols[static_cast<std::size_t>(i)]->activeSelf()) return false;
    }
    return true;
  };
  const auto ticked = [&choice](const char* name) {
    return choice.Find(std::string(name) + "/Tick")->gameObject().activeSelf();
  };
  // With no stored choice the level starts with the arrow layout, which is the starting point the
  // rest of the test relies on.
  ASSERT_TRUE(shown({0, 1, 3}));
  EXPECT_TRUE(ticked("ArrowsChoiceButton"));
  press("WheelChoiceButton");
  EXPECT_EQ(Pref(PrefKeys::CarControl), 1);
  EXPECT_TRUE(shown({2, 4}));
  EXPECT_FALSE(gm->carcontrols[0]->activeSelf() || gm->carcontrols[3]->activeSelf());
  EXPECT_TRUE(ticked("WheelChoiceButton"));
  EXPECT_FALSE(ticked("ArrowsChoiceButton"));
  press("WheelChoiceButton");  // already the wheel: nothing changes
  EXPECT_EQ(Pref(PrefKeys::CarControl), 1);
  EXPECT_TRUE(shown({2, 4}));
  press("ArrowsChoiceButton");
  EXPECT_EQ(Pref(PrefKeys::CarControl), 0);
  EXPECT_TRUE(shown({0, 1, 3}));
  EXPECT_FALSE(gm->carcontrols[2]->activeSelf() || gm->carcontrols[4]->activeSelf());
}

// The file name matches mode 0 and level 5, so it is the one the scene asks for in the directory
// set below.
TEST_F(GameplaySceneTest, ALevelFileThatDoesNotLoadGivesOneLineAndTheMenu) {
  const std::filesystem::path dir = w().dataDirectory() / "levels";
  std::filesystem::create_directories(dir);
  // The text breaks off inside the segments array, so it cannot be parsed. The temporary stream
  // closes at the end of the statement, which puts the text on disk before anything reads it.
  std::ofstream(dir / "career_05.json") << "{\"time\": 30, \"segments\": [";
  SetLevelDirectory(dir);
  // GameplayLevelError takes no arguments and works from the stored selection, so both values are
  // needed before it is called, ahead of Load storing them again.
  SetPref(PrefKeys::Mode, 0);
  SetPref(PrefKeys::LevelNo, 5);
  EXPECT_NE(GameplayLevelError().find("career_05.json"), std::string::npos);
  GameManager* gm = Load(0, 5);
  // The directory is put back before the remaining checks, as ResetStatics does not cover it and
  // later tests need the usual files.
  SetLevelDirectory({});
  EXPECT_EQ(gm, nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 1);
  // The broken file is met twice, by the direct query and by the load, yet the log may hold only
  // one line about it.
  EXPECT_EQ(w().log().CountContaining("career_05.json"), 1);
}

struct NitroGaugeCase {
  int mode;
  int level;
  bool shown;
};

// The gauge shows where nitro can be had: pickups on the track, or the free map's refill.
TEST_F(GameplaySceneTest, TheNitroGaugeShowsOnlyWhereNitroExists) {
  const NitroGaugeCase cases[] = {{0, 0, false}, {0, 3, false}, {0, 5, true},
                                  {0, 19, true}, {2, 0, true},  {1, 20, true}};
  for (const NitroGaugeCase& c : cases) {
    MainMenu::kidsmode = c.mode == 2;
    ASSERT_NE(Load(c.mode, c.level), nullptr);
    const engine::GameObject* gauge =
        engine::UiTestDriver::FindByNameIncludingInactive("NitroGauge");
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->activeSelf(), c.shown) << "mode " << c.mode << " level " << c.level;
  }
}

// The readouts keep to the corners at every screen size, and the top-right buttons close up
// where kids levels hide CAM.
TEST_F(GameplaySceneTest, TheHudLeavesTheMiddleClearAndHasNoGaps) {
  for (const auto& [width, height] :
       {std::pair{1280, 720}, std::pair{640, 360}, std::pair{1920, 1080}, std::pair{1024, 768}}) {
    engine::Screen::SetResolution(width, height);
    MainMenu::kidsmode = false;
    SetPref(PrefKeys::KeyboardHintShown, 0);  // a first drive: the keys' hint is up
    GameManager* gm = Load(0, 3);
    ASSERT_NE(gm, nullptr);
    gm->gameplayPanel->SetActive(true);  // as after the countdown
    w().Frames(1);
    engine::GameObject* hint = engine::UiTestDriver::FindByName("KeyboardHint");
    ASSERT_NE(hint, nullptr) << width << "x" << height;
    auto* hintRect = hint->GetComponent<engine::RectTransform>();
    hintRect->UpdateLayoutChain();
    for (const char* name : {"CoinsPanel", "TimerPanel", "DistancePanel", "Speedometer"}) {
      auto* rect = engine::UiTestDriver::FindByName(name)->GetComponent<engine::RectTransform>();
      rect->UpdateLayoutChain();
      EXPECT_FALSE(rect->worldRect().Overlaps(hintRect->worldRect()))
          << "the keys' hint covers " << name << " at " << width << "x" << height;
    }
    // The road ahead: its vanishing point, the rings and the gate (y up, in pixels).
    const engine::Rect middle =
        engine::Rect::MinMaxRect(0.3f * width, 0.2f * height, 0.7f * width, 0.85f * height);
    for (const char* name : {"CoinsPanel", "TimerPanel", "DistancePanel", "PauseButton",
                             "CameraButton", "ResetButton", "Speedometer"}) {
      engine::GameObject* part = engine::UiTestDriver::FindByName(name);
      ASSERT_NE(part, nullptr) << name;
      auto* rect = part->GetComponent<engine::RectTransform>();
      rect->UpdateLayoutChain();
      EXPECT_FALSE(rect->worldRect().Overlaps(middle)) << name << " at " << width << "x" << height;
    }
  }
  engine::Screen::SetResolution(1280, 720);
  const auto right = [](const char* name) {
    auto* rect = engine::UiTestDriver::FindByName(name)->GetComponent<engine::RectTransform>();
    rect->UpdateLayoutChain();
    return rect->worldRect().xMax();
  };
  const float flipCareer = right("ResetButton");
  MainMenu::kidsmode = true;
  GameManager* kids = Load(2, 0);
  ASSERT_NE(kids, nullptr);
  kids->gameplayPanel->SetActive(true);
  w().Frames(1);
  EXPECT_EQ(engine::UiTestDriver::FindByName("CameraButton"), nullptr);
  EXPECT_NEAR(right("ResetButton"), right("PauseButton") - 96.0f, 0.5f);
  EXPECT_GT(right("ResetButton"), flipCareer);
}

}  // namespace
}  // namespace game::test
