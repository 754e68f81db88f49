#include "race/UserInfo.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levelplay/GameManager.h"
#include "race/MP_Manager.h"

namespace game {

namespace {
// A racer moves well under this in a frame; more is a respawn, and the track is searched whole.
constexpr float kMaxStep = 15.0f;
// How far ahead of the last known place the next one is looked for.
constexpr float kSearchAhead = 60.0f;
}  // namespace

void UserInfo::Start() {
  Intailized();
}

void UserInfo::Intailized() {
  MP_Manager* race = MP_Manager::Instance;
  const int r = race ? race->GetRandomNum() : 0;
  randomNum = r;
  if (userType == UserType::AI) {
    if (race && r < static_cast<int>(race->namesList.size())) playername = race->namesList[r];
    if (_name) _name->SetText(playername);
    if (flag && race && r < static_cast<int>(race->flags.size())) flag->SetSprite(race->flags[r]);
  } else {
    playername = "Player";
  }
  if (race && GameManager::instance) {
    const int level = GameManager::instance->currentLevel;
    if (level >= 0 && level < static_cast<int>(race->finalPoint.size())) {
      distinition = race->finalPoint[level];
    }
  }
  isIntailzed = true;
}

void UserInfo::Update() {
  if (isIntailzed) _remainDistance = RemainingDistance();
}

float UserInfo::RemainingDistance() {
  const engine::Vector3 here = transform().position();
  const MP_Manager* race = MP_Manager::Instance;
  if (race && race->trackLine && !race->trackLine->empty()) {
    // Along the road: a track that bends back passes near its finish point long before the end,
    // where the straight line would rank a car far behind as the leader.
    const bool near = tracking_ && engine::Vector3::Distance(here, lastPosition_) < kMaxStep;
    along_ = near ? race->trackLine->Project(here, along_, kSearchAhead)
                  : race->trackLine->Project(here);
    tracking_ = true;
    lastPosition_ = here;
    return race->finishAlong - along_;
  }
  if (!distinition) return _remainDistance;
  return engine::Vector3::Distance(here, distinition->transform().position());
}

void UserInfo::SetOnLastPosition() {
  if (!lastPoint) return;
  transform().SetPosition(lastPoint->transform().position());
  gameObject().SetActive(true);
  if (auto* body = GetComponent<engine::Rigidbody>()) body->SetKinematic(false);
  tracking_ = false;
}

}  // namespace game
