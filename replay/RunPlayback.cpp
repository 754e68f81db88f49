/*
 * Replays a recording by feeding its asks to the vehicle's input and its frame lengths to the
 * world's clock. Awake installs both feeds and locks out the player. In each fixed step
 * PlaybackFeed first delivers the asks made between steps, then FixedUpdate delivers those made
 * inside it; both advance the same cursor, next_. Finish leaves the scene or quits.
 */
#include "replay/RunPlayback.h"

#include "common/GlobalConstant.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "levelplay/GameManager.h"
#include "levelplay/RespawnKey.h"
#include "menus/MainMenu.h"
#include "vehicles/VehicleStandardInput.h"

namespace game {

namespace {

// Seconds the replay lingers after the recording runs out, so its end can be seen.
constexpr std::uint32_t kLingerSteps = 100;

}  // namespace

void RunPlayback::Awake() {
  base_ = engine::Time::fixedStepCount();
  engine::World& world = engine::World::Current();
  world.Get<PlaybackFeed>().playback = this;
  // Recorded frame lengths stand in for real ones, so frames and fixed steps interleave as they
  // did live. Once the component is gone or the frames run out, the real length passes through.
  // The handle is what lets the callback notice a destroyed component.
  world.SetFrameClock([self = engine::Handle<RunPlayback>(this)](float real) {
    if (!self || !self->run || self->nextFrame_ >= self->run->frames.size()) return real;
    return self->run->frames[self->nextFrame_++];
  });
  GlobalConstant::replaying = true;
  if (GameManager* gm = GameManager::instance; gm && gm->vsi) gm->vsi->playerLocked = true;
}

void RunPlayback::OnDestroy() {
  GlobalConstant::replaying = false;
  // The world may already be gone at shutdown, hence the lookup that allows null.
  if (engine::World* world = engine::World::CurrentOrNull()) world->SetFrameClock(nullptr);
}

std::uint32_t RunPlayback::step() const {
  return static_cast<std::uint32_t>(engine::Time::fixedStepCount() - base_);
}

void RunPlayback::FeedBetweenSteps() {
  Feed(false);
}

void RunPlayback::FixedUpdate() {
  Feed(true);
  // The lingering is counted in fixed steps: a run of 1000 steps finishes at step 1100.
  if (run && !finished_ && step() >= run->steps + kLingerSteps) Finish();
}

void RunPlayback::Feed(bool duringStep) {
  if (!run) return;
  const std::uint32_t now = step();
  // Asks are in the order they were made: those between steps come before those inside.
  while (next_ < run->asks.size()) {
    const RecordedAsk& ask = run->asks[next_];
    // At the start of step 8, an ask marked step 8 and duringStep waits for FixedUpdate, while one
    // of step 8 made between steps is applied at once. Overdue asks go out on either call.
    if (ask.step > now || (ask.step == now && ask.duringStep && !duringStep)) break;
    Apply(ask);
    ++next_;
  }
}

void RunPlayback::Apply(const RecordedAsk& ask) const {
  GameManager* gm = GameManager::instance;
  // Feed moves on regardless, so an ask that finds no manager or input is skipped, not retried.
  if (!gm || !gm->vsi) return;
  VehicleStandardInput& input = *gm->vsi;
  switch (ask.action) {
    case DriveAction::Throttle:
      input.ThrottleInput(ask.value);
      break;
    case DriveAction::Brake:
      input.BrakeLevelInput(ask.value);
      break;
    case DriveAction::Steer:
      input.SteerInput(ask.value);
      break;
    case DriveAction::Handbrake:
      input.HandBrakeInput(ask.value > 0.5f ? 1 : 0);
      break;
    case DriveAction::NitroDown:
      input.IsNitrodown();
      break;
    case DriveAction::NitroUp:
      input.IsNitroup();
      break;
    case DriveAction::ResetButton:
      gm->resetbtn();
      break;
    case DriveAction::Respawn:
      if (gm->vehicleObj) {
        if (auto* respawn = gm->vehicleObj->GetComponent<RespawnKey>()) respawn->Request();
      }
      break;
    case DriveAction::Revive:
      gm->ResetGame();
      break;
  }
}

void RunPlayback::Finish() {
  // The skip button and the end of the run can both get here; only the first call acts.
  if (finished_) return;
  finished_ = true;
  if (quitWhenDone) {
    engine::World::Current().RequestQuit();
    return;
  }
  // Back to the level list, as leaving a finished level does.
  MainMenu::nextbtn = true;
  engine::Time::SetTimeScale(1.0f);
  engine::SceneManager::LoadScene(1);
}

}  // namespace game
