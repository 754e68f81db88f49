/*
 * Turns trigger entries at the line into finishing places and leads to the result stage by two
 * routes. The player's entry sets the success flag and lets Update raise the car's drag until it
 * counts as stopped; the second opponent's entry sets the same flag and skips the braking. Both
 * routes schedule FinishedPointOn, whose own flag makes the first call the only effective one.
 */
#include "race/FinishedLineMP.h"

#include <cmath>
#include <cstdio>

#include "ads/AdMob_Korvel.h"
#include "common/GlobalConstant.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "race/MP_Manager.h"
#include "race/UserInfo.h"

namespace game {

namespace {
constexpr float kStopDrag = 5.0f;
constexpr float kStoppedDrag = 4.0f;
constexpr float kStageDelay = 2.0f;
}  // namespace

FinishedLineMP::FinishedLineMP() {
  BindMethod("FinishedPointOn", &FinishedLineMP::FinishedPointOn);
}

void FinishedLineMP::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& car = other.transform().root().gameObject();
  const std::string& tag = other.gameObject().tag();
  if (tag == "Player") {
    GlobalConstant::isGameSuccess = true;
    IsPlayer = true;
    rig = car.GetComponent<engine::Rigidbody>();
    RecordCrossing(car);
  } else if (tag == "AI") {
    RecordCrossing(car);
    aICount += 1;
    if (aICount > 1) {
      GlobalConstant::isGameSuccess = true;
      Invoke("FinishedPointOn", kStageDelay);
    }
  }
}

void FinishedLineMP::RecordCrossing(engine::GameObject& car) {
  UserInfo* racer = car.GetComponent<UserInfo>();
  // A racer keeps its first place even if it touches the line again. Places are stored from 0, so
  // the first to cross holds 0 and is logged as place 1.
  if (!racer || racer->finishOrder >= 0) return;
  const MP_Manager* race = MP_Manager::Instance;
  racer->finishOrder = crossings_++;
  racer->finishedAt = race ? race->RaceSeconds() : 0.0f;
  char line[160];
  if (racer->userType == UserInfo::UserType::Player) {
    const float best = race ? race->BestOpponentSeconds() : INFINITY;
    // A player in first place has no opponent time to compare with, hence "expected at"; an
    // infinite estimate is printed as 0.
    std::snprintf(line, sizeof line,
                  "FinishedLineMP: Player crossed at %.1f s in place %d; best opponent %s%.1f s",
                  racer->finishedAt, racer->finishOrder + 1,
                  racer->finishOrder == 0 ? "expected at " : "at ", std::isfinite(best) ? best : 0);
  } else {
    std::snprintf(line, sizeof line, "FinishedLineMP: %s crossed at %.1f s in place %d",
                  racer->playername.c_str(), racer->finishedAt, racer->finishOrder + 1);
  }
  engine::Debug::Log(line);
}

void FinishedLineMP::Update() {
  if (isFinishedPointActive || !IsPlayer || !rig) return;
  // The lerp aims at 5 but braking ends above 4, a value the drag does pass, whereas 5 is only
  // approached.
  if (rig->drag() <= kStoppedDrag) {
    rig->SetDrag(engine::Mathf::Lerp(rig->drag(), kStopDrag, engine::Time::deltaTime()));
    return;
  }
  // Cleared before the drag is reset to 0; otherwise the next Update would start braking again.
  IsPlayer = false;
  rig->SetDrag(0.0f);
  Invoke("FinishedPointOn", kStageDelay);
}

void FinishedLineMP::FinishedPointOn() {
  if (isFinishedPointActive) return;
  if (parachute) parachute->SetActive(false);
  isFinishedPointActive = true;
  if (MP_Manager::Instance && MP_Manager::Instance->FinishedPointOn) {
    MP_Manager::Instance->FinishedPointOn->SetActive(true);
  }
  AdMob_Korvel::DestroyBanner();
}

}  // namespace game
