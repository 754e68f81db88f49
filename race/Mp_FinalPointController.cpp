/*
 * Stages the end of a race when its object is enabled, then opens the result panel after a delay.
 * One pass over the ranked racer list puts cars and figures on the podium, and the same pass
 * stores the player's place and pays the reward for first place. Afterwards a win unlocks the next
 * level and starts the confetti, and a level file run is told the outcome. List order is the
 * finishing order throughout, so it must be settled before the object is enabled.
 */
#include "race/Mp_FinalPointController.h"

#include "common/DatabaseManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/kits/PathFollower.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "levelplay/GameManager.h"
#include "levelplay/LevelFileRun.h"
#include "race/AICar.h"
#include "race/MP_Manager.h"
#include "race/PlayersRankManager.h"
#include "race/RaceDraw.h"
#include "race/UserInfo.h"

namespace game {

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// Levels count from 0, so the last one is the count less one.
constexpr int kLastRaceLevel = kRaceLevelCount - 1;
constexpr float kPanelDelay = 5.0f;
constexpr float kConfettiGap = 0.3f;

const char* const kPlaces[] = {"1ST", "2ND", "3RD"};

// Takes the world position but the local rotation of the pose; without a pose the object stays
// where it is.
void PlaceAt(GameObject& object, const GameObject* pose) {
  if (!pose) return;
  object.transform().SetPosition(pose->transform().position());
  object.transform().SetLocalRotation(pose->transform().localRotation());
}

}  // namespace

Mp_FinalPointController::Mp_FinalPointController() {
  BindMethod("OnUI", &Mp_FinalPointController::OnUI);
}

void Mp_FinalPointController::OnEnable() {
  // Enabled again (a scene reload of the panel), it must not pay or unlock twice.
  if (staged_) return;
  staged_ = true;
  GameManager* gm = GameManager::instance;
  if (gm && gm->gameplayPanel) gm->gameplayPanel->SetActive(false);
  const MP_Manager* race = MP_Manager::Instance;
  const PlayersRankManager* ranks = race ? race->playersRankManager.get() : nullptr;
  const std::size_t racers = ranks ? ranks->AllPlayer.size() : 0;
  if (racers < carPosition.size()) {
    engine::Debug::LogWarning("Mp_FinalPointController: " + std::to_string(racers) +
                              " racers for " + std::to_string(carPosition.size()) +
                              " podium places");
  }
  int playerPlace = 0;
  // Bounded by both lists, so a short field leaves the remaining places empty.
  for (std::size_t i = 0; i < carPosition.size() && i < racers; ++i) {
    UserInfo* racer = ranks->AllPlayer[i].get();
    if (!racer) continue;
    if (racer->driver) racer->driver->SetActive(false);
    const GameObject* figurePose = i < heroPosition.size() ? heroPosition[i].get() : nullptr;
    engine::Prefab figure;
    if (racer->userType == UserInfo::UserType::AI) {
      if (auto* car = racer->GetComponent<AICar>(); car && car->pathFollower) {
        car->pathFollower->Pause();
        car->CancelInvoke("MoveForward");  // a ram's recovery must not drive it off the podium
      }
      if (!heroPlayerUnique.empty()) {
        figure = heroPlayerUnique[static_cast<std::size_t>(GetRandomNumCar())];
      }
    } else {
      if (engine::Transform* first = racer->transform().GetChild(0)) {
        first->gameObject().SetActive(false);
      }
      const int vehicle = gm ? gm->currentVehicle : 0;
      if (vehicle >= 0 && vehicle < kGarageVehicleCount) figure = heroPlayer[vehicle];
      if (playerPosition && i < 3) playerPosition->SetText(kPlaces[i]);
      // A player's race file keeps no place of a race slot.
      if (gm && !gm->playingFile) KeepBestRacePlace(gm->currentLevel, static_cast<int>(i) + 1);
      // Stays 0 if the player is not among the podium places, which the run below then reports as
      // not won.
      if (gm) playerPlace = static_cast<int>(i) + 1;
      if (i == 0 && gm) GrantCoins(gm->levelreward);
    }
    if (figure && figurePose) {
      temp = &GameObject::Instantiate(figure, figurePose->transform().position(),
                                      figurePose->transform().rotation());
      // Replaces the world rotation given at creation with the pose's local one, matching how
      // PlaceAt turns the car.
      temp->transform().SetLocalRotation(figurePose->transform().localRotation());
    }
    PlaceAt(racer->gameObject(), carPosition[i].get());
    // From here on neither gravity nor contacts can push the car off its place.
    if (auto* body = racer->GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
    if (temp && i < animator.size()) {
      engine::Animator* pose = temp->GetComponent<engine::Animator>();
      // A figure without an animator gets one, since the controller for its place needs a
      // component to run on.
      if (!pose) pose = &temp->AddComponent<engine::Animator>();
      pose->SetController(animator[i]);
      pose->SetEnabled(true);
    }
    // Cleared for each racer; otherwise one without a figure would hand its controller to the
    // previous racer's figure.
    temp = {};
  }
  if (racers > 0 && ranks->AllPlayer[0] &&
      ranks->AllPlayer[0]->userType == UserInfo::UserType::Player) {
    // Races from a player's file leave the saved progress alone but still get confetti. Without a
    // game manager the level comes from the saved number.
    if (!gm || !gm->playingFile) {
      AdvanceLevel(gm ? gm->currentLevel : PlayerPrefs::GetInt(PrefKeys::LevelNo));
    }
    StartCoroutine(ConfettiParticl());
  }
  // A race from the editor goes back to it: won when the player is first.
  if (gm) {
    if (auto* run = gm->GetComponent<LevelFileRunner>()) {
      // Time used is the total less what is left: 180 s with 120 s left gives 60 s.
      run->End(playerPlace == 1, gm->totalTime - gm->TimeLeft());
    }
  }
  Invoke("OnUI", kPanelDelay);
}

void Mp_FinalPointController::AdvanceLevel(int level) {
  const std::string unlockedKey = PrefKeys::ModeLevelsUnlocked(3);
  const int unlocked = PlayerPrefs::GetInt(unlockedKey);
  // Only winning the newest unlocked level opens another. With 2 unlocked, winning level 2 stores
  // 3 under both keys, while winning level 1 again only selects level 2. Winning the last level
  // changes neither key.
  if (level == unlocked && level < kLastRaceLevel) {
    PlayerPrefs::SetInt(unlockedKey, unlocked + 1);
    PlayerPrefs::SetInt(PrefKeys::LevelNo, unlocked + 1);
  } else if (level < kLastRaceLevel) {
    PlayerPrefs::SetInt(PrefKeys::LevelNo, level + 1);
  }
}

engine::Sequence Mp_FinalPointController::ConfettiParticl() {
  for (const ObjectRef& confetti : confetii) {
    if (confetti) confetti->SetActive(true);
    // The pause follows unset entries too, so the rhythm depends on the list's length alone.
    co_await engine::WaitForSeconds{kConfettiGap};
  }
}

void Mp_FinalPointController::OnUI() {
  if (LevelCompleteUI) LevelCompleteUI->SetActive(true);
}

int Mp_FinalPointController::GetRandomNumCar() {
  // Draws from the figures with this object's own pair of remembered numbers, apart from the race
  // manager's car draws; the caller ensures the list is not empty.
  const int drawn =
      DrawNoRepeat(static_cast<int>(heroPlayerUnique.size()), randomNum2, lastRandomNum2);
  engine::Debug::Log(std::to_string(drawn));
  return drawn;
}

}  // namespace game
