/*
 * Sets up and tracks one race through a shared Instance and the rank manager's racer list. Start
 * adds the player's car to that list and begins the spawning coroutine, which adds each opponent
 * as it appears. Update latches the moment of "GO", which the race clock counts from, then
 * refreshes the place label and moves the camera settings towards the wanted values. Level
 * settings, "GO" and camera zones all write those same two values, so the latest writer wins.
 */
#include "race/MP_Manager.h"

#include <limits>

#include "cameras/CamerFollow.h"
#include "common/GlobalConstant.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/kits/PathFollower.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"
#include "levelplay/GameManager.h"
#include "race/AICar.h"
#include "race/PlayersRankManager.h"
#include "race/RaceDraw.h"
#include "race/UserInfo.h"

namespace game {

namespace {
// The wanted chase camera from "GO" on, until a camera zone asks for another.
constexpr float kGoHeight = 1.0f;
constexpr float kGoDistance = 5.0f;
}  // namespace

MP_Manager::MP_Manager() = default;

MP_Manager::~MP_Manager() {
  // Only the registered manager clears the pointer, so destroying a second one leaves the first
  // reachable.
  if (Instance == this) Instance = nullptr;
}

void MP_Manager::Awake() {
  // The flag is global and would otherwise carry the previous race's end into this one, stopping
  // the opponents' wheels and sound at once.
  GlobalConstant::isGameSuccess = false;
  engine::Debug::Log(std::to_string(Cars.size()));
  if (!Instance) Instance = this;
}

void MP_Manager::Start() {
  // Started ahead of the game manager check, so opponents are spawned without one too, from the
  // set of level 0.
  StartCoroutine(AICargGen());
  const GameManager* gm = GameManager::instance;
  if (!gm) return;
  const int vehicle = gm->currentVehicle;
  if (playersRankManager && vehicle >= 0 && vehicle < kGarageVehicleCount) {
    if (const auto& car = gm->vehicles[vehicle]) {
      if (auto* racer = car->GetComponent<UserInfo>())
        playersRankManager->AllPlayer.push_back(racer);
    }
  }
  const int level = gm->currentLevel;
  if (level >= 0 && level < static_cast<int>(gm->cameraSettingMultiplayer.size())) {
    cameraHight = gm->cameraSettingMultiplayer[level].height;
    cameraDis = gm->cameraSettingMultiplayer[level].distance;
  }
}

engine::Sequence MP_Manager::AICargGen() {
  co_await engine::WaitForSeconds{1.0f};
  const GameManager* gm = GameManager::instance;
  const int level = gm ? gm->currentLevel : 0;
  if (level < 0 || level >= static_cast<int>(genManager.size())) {
    engine::Debug::LogWarning("MP_Manager: no spawn set for race level " + std::to_string(level));
    co_return;
  }
  // A copy, because the coroutine sleeps between cars and must not depend on the vector staying
  // unchanged meanwhile.
  const GenManager set = genManager[level];
  for (std::size_t i = 0; i < set.path.size() && i < set.genPoints.size(); ++i) {
    const int k = GetRandomNumCar();
    // Skipping a slot also skips its one-second pause, so the next opponent is tried immediately.
    if (k >= static_cast<int>(Cars.size()) || !set.genPoints[i]) continue;
    const engine::Transform& pose = set.genPoints[i]->transform();
    engine::GameObject& car =
        engine::GameObject::Instantiate(Cars[k], pose.position(), pose.rotation());
    AI_Object = &car;
    if (auto* follower = car.GetComponent<engine::PathFollower>(); follower && set.path[i]) {
      // The waypoints stand still: the path is given as their positions, measured once.
      std::vector<engine::Vector3> points;
      for (const engine::Transform* point : set.path[i]->transform().children()) {
        points.push_back(point->position());
      }
      follower->SetPath(std::move(points));
    }
    if (auto* racer = car.GetComponent<UserInfo>(); racer && playersRankManager) {
      playersRankManager->AllPlayer.push_back(racer);
    }
    co_await engine::WaitForSeconds{1.0f};
  }
}

void MP_Manager::Update() {
  // Latched by `started_`, so the start time is taken once and a zone's later camera request is
  // not overwritten each frame.
  if (GlobalConstant::m_RaceStart && !started_) {
    started_ = true;
    startedAt_ = engine::Time::time();
    ChnageCameraHight(kGoHeight, kGoDistance);
  }
  // While no racer is registered, the camera easing below is skipped along with the place label.
  if (!playersRankManager || playersRankManager->AllPlayer.empty()) return;
  updatedRank = playersRankManager->PlayerIndex();
  if (updatedRank != lastRank) {
    lastRank = updatedRank;
    if (const std::string place = PlaceText(updatedRank); !place.empty() && playerRank) {
      playerRank->SetText(place);
    }
  }
  if (CamerFollow* follow = camerFollow.get()) {
    auto& settings = follow->smoothFollowSettings;
    // At 0.02 s a frame t is 0.08, so a height of 3 with 1 wanted becomes 2.84 in the first step.
    const float t = 4.0f * engine::Time::deltaTime();
    settings.height = engine::Mathf::Lerp(settings.height, cameraHight, t);
    settings.distance = engine::Mathf::Lerp(settings.distance, cameraDis, t);
  }
}

void MP_Manager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void MP_Manager::PlayeDamageSound() {
  // A sound still playing is left to finish, so rapid hits do not restart it.
  if (!damgeAudio || clipDamge.empty() || damgeAudio->isPlaying()) return;
  damgeAudio->SetClip(clipDamge[engine::Random::Range(0, static_cast<int>(clipDamge.size()))]);
  damgeAudio->Play();
}

int MP_Manager::GetRandomNum() {
  return DrawNoRepeat(static_cast<int>(flags.size()), randomNum, lastRandomNum);
}

int MP_Manager::GetRandomNumCar() {
  return DrawNoRepeat(static_cast<int>(Cars.size()), randomNum2, lastRandomNum2);
}

void MP_Manager::ChnageCameraHight(float hight, float Distance) {
  cameraHight = hight;
  cameraDis = Distance;
}

float MP_Manager::RaceSeconds() const {
  return started_ ? engine::Time::time() - startedAt_ : 0.0f;
}

float MP_Manager::BestOpponentSeconds() const {
  float best = std::numeric_limits<float>::infinity();
  if (!playersRankManager) return best;
  for (const auto& racer : playersRankManager->AllPlayer) {
    if (!racer || racer->userType != UserInfo::UserType::AI) continue;
    const AICar* car = racer->GetComponent<AICar>();
    if (!car) continue;
    // Finished opponents count with their real time, the others with an estimate: 20 s into the
    // race, 170 m left at 17 m/s give 30 s. A car without speed yields infinity and cannot win the
    // minimum.
    best = std::min(best, racer->finishedAt >= 0.0f
                              ? racer->finishedAt
                              : RaceSeconds() + car->SecondsToGo(racer->_remainDistance));
  }
  return best;
}

}  // namespace game
