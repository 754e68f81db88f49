/*
 * Handles what the vehicle touches: pickups pay coins and show effects, hurdles and fall catchers
 * end or reset the run, and the finish line marks it won. Handlers act at once and leave the
 * follow-up to Invoke: wait closes the ball window, ok reports a hurdle failure and Rigbody
 * releases a held vehicle. The win and gameover flags in GameManager are shared with other
 * components and decide which contacts still count.
 */
#include "levelplay/moneyadd.h"

#include <string>

#include "ads/AdSettings.h"
#include "cameras/CamerFollow.h"
#include "common/DatabaseManager.h"
#include "common/GlobalConstant.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "levelplay/GameManager.h"
#include "levelplay/SceneHelpers.h"
#include "levelplay/reset.h"

namespace game {
namespace {

constexpr float kEffectWindow = 1.75f;
constexpr float kHurdleFailDelay = 1.5f;
constexpr float kRespawnHold = 0.1f;
constexpr float kBigRingDrag = 7.5f;
constexpr float kFinishDrag = 0.25f;
constexpr float kBallPushPerSpeed = 15.0f;
constexpr float kHelicopterPush = 300.0f;
// A knocked-down helicopter has fallen out of the way by then; tumbling on the track mesh after
// it would only cost the physics step.
constexpr float kFallenHelicopterSeconds = 3.0f;

/// Child `index` of `parent`, or null (with one log line) when the scene data lacks it.
engine::Transform* PoseChild(const engine::Handle<engine::GameObject>& parent, int index) {
  if (parent && index >= 0 && index < parent->transform().childCount()) {
    return parent->transform().GetChild(index);
  }
  engine::Debug::LogWarning("moneyadd: no respawn pose for level " + std::to_string(index));
  return nullptr;
}

}  // namespace

moneyadd::moneyadd() {
  BindMethod("wait", &moneyadd::wait);
  BindMethod("ok", &moneyadd::ok);
  BindMethod("Rigbody", &moneyadd::Rigbody);
}

// The chain handles one item kind per touch; the finish line is tested apart from it. A plain ring
// touched during a ball window matches no branch, so it stays visible and can be taken later.
void moneyadd::OnTriggerEnter(engine::Collider& other) {
  GameManager* gm = GameManager::instance;
  engine::GameObject& item = other.gameObject();
  auto* body = GetComponent<engine::Rigidbody>();

  if (HasTag(other, "Ring") && !oncetime) {
    PlaySoundOn(sound);
    item.SetActive(false);
    AddCoins(kRingCoins);
    ShowEffect(particl[2]);
    SetActive(particl[3], true);
    Invoke("wait", kEffectWindow);
  } else if (HasTag(other, "Ring1")) {
    PlaySoundOn(sound);
    if (gm) gm->CollectCoins += 1;
    item.SetActive(false);
    AddCoins(kRingCoins);
    ShowEffect(particl[1]);
  } else if (HasTag(other, "Hardle") && gm && !gm->win && !oncetime1) {
    Hurdle();
  } else if (HasTag(other, "Dancing")) {
    item.SetActive(false);
    if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(true);
  } else if (HasTag(other, "Set") && gm && !gm->win && !gm->gameover) {
    FallCatcher();
  } else if (HasTag(other, "BigRing")) {
    item.SetActive(false);
    PlaySoundOn(sound);
    if (body) body->SetDrag(kBigRingDrag);
    ShowEffect(particl[5]);
    // The bound passed is the array size, 4, so the index relies on Range leaving out its upper
    // end.
    SetActive(randomtextp[static_cast<std::size_t>(
                  engine::Random::Range(0, static_cast<int>(randomtextp.size())))],
              true);
    Invoke("wait", kEffectWindow);
  }

  // A run already marked gameover cannot be won here. Setting `win` also shuts out the hurdle and
  // fall branches above.
  if (HasTag(other, "FinishLine") && gm && !gm->gameover) {
    if (CamerFollow* follow = FollowCameraOn(camera)) follow->SetEnabled(false);
    gm->win = true;
    PlaySoundOn(gm->maincam);
    if (body) body->SetDrag(kFinishDrag);
  }
  // Any trigger ends the slow motion of a stunt at once; the stunt camera stays.
  engine::Time::SetTimeScale(1.0f);
}

// AirBrake is true while a "Ground" volume is touched. Setting it on every stay, not just on
// entry, restores it when the vehicle leaves one of two overlapping volumes.
void moneyadd::OnTriggerStay(engine::Collider& other) {
  if (HasTag(other, "Ground")) GlobalConstant::AirBrake = true;
}

void moneyadd::OnTriggerExit(engine::Collider& other) {
  if (HasTag(other, "Ground")) GlobalConstant::AirBrake = false;
}

void moneyadd::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject;
  if (!other) return;
  if (other->CompareTag("Ball")) {
    // The push grows with impact: 8 m/s gives 15 * 8 = 120 upward, exactly 5 m/s still counts, and
    // anything slower is ignored.
    const float speed = collision.relativeVelocity.magnitude();
    if (speed < kBallMinSpeed) return;
    oncetime = true;
    if (auto* ball = other->GetComponent<engine::Rigidbody>()) {
      // Released first, since a kinematic ball would ignore the force.
      ball->SetKinematic(false);
      ball->AddForce(engine::Vector3::up() * (kBallPushPerSpeed * speed));
    }
    PlaySoundOn(sound);
    AddCoins(kBallCoins);
    SetActive(particl[0], true);
    Invoke("wait", kEffectWindow);
  } else if (other->CompareTag("Helicopter")) {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetDrag(kBigRingDrag);
    if (auto* helicopter = other->GetComponent<engine::Rigidbody>()) {
      helicopter->AddForce(engine::Vector3::down() * kHelicopterPush);
      // Gravity doubles as the "already hit" mark: later hits push again but do not schedule a
      // second Destroy.
      if (!helicopter->useGravity()) {
        helicopter->SetUseGravity(true);
        engine::Object::Destroy(helicopter->gameObject(), kFallenHelicopterSeconds);
      }
    }
  }
}

// Has two outcomes. With a save point and ads, the vehicle is frozen behind the video panel and
// gameover stays unset. Otherwise the camera lets go of the vehicle, gameover is set and ok
// follows 1.5 s later. The caller has already checked the instance.
void moneyadd::Hurdle() {
  GameManager& gm = *GameManager::instance;
  oncetime1 = true;
  checkforlives = true;
  PlaySoundOn(sound1);
  // The revive is a video offer: without ads a crash after the save point fails as before it.
  if (gm.Savepoint && AdsEnabled()) {
    SetActive(gm.WatchVideoAdPanel, true);
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
    return;
  }
  if (CamerFollow* follow = FollowCameraOn(camera)) {
    follow->target.reset();
    follow->targetFixedPosition.reset();
  }
  gm.gameover = true;
  Invoke("ok", kHurdleFailDelay);
}

void moneyadd::FallCatcher() {
  RespawnAt(FallRespawnPose());
}

// A passed respawn volume wins over the level's start pose. Kids mode takes its pose from the
// child numbered by the level; other modes index vehiclePos, with range and null checks.
const engine::Transform* moneyadd::FallRespawnPose() const {
  const GameManager& gm = *GameManager::instance;
  const auto* respawn = GetComponent<game::reset>();
  if (reset::firsttime && respawn && respawn->objpos) return &respawn->objpos->transform();
  if (IsKidsMode()) return PoseChild(gm.vehiclePosKidsmode, gm.currentLevel);
  if (gm.currentLevel >= 0 && gm.currentLevel < static_cast<int>(gm.vehiclePos.size()) &&
      gm.vehiclePos[static_cast<std::size_t>(gm.currentLevel)]) {
    return &gm.vehiclePos[static_cast<std::size_t>(gm.currentLevel)]->transform();
  }
  engine::Debug::LogWarning("moneyadd: no respawn pose for level " +
                            std::to_string(gm.currentLevel));
  return nullptr;
}

// Going kinematic drops the vehicle's speed, and Rigbody hands it back to physics 0.1 s later. The
// camera snaps only after the move, so it settles behind the new pose. With a null pose the
// vehicle is held where it is.
void moneyadd::RespawnAt(const engine::Transform* pose) {
  if (auto* body = GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
  if (pose) {
    transform().SetPosition(pose->position());
    transform().SetLocalRotation(pose->localRotation());
    if (CamerFollow* follow = FollowCameraOn(camera)) follow->SnapBehind();
  }
  Invoke("Rigbody", kRespawnHold);
}

void moneyadd::AddCoins(int amount) {
  if (GlobalConstant::replaying) return;  // a replay's rings pay nothing
  // GrantCoins returns the balance, so the display shows the total and not the amount just earned.
  const int balance = GrantCoins(amount);
  if (coins) coins->SetText(std::to_string(balance));
}

// Queued by plain and big rings as well as by balls, yet the ball effect is the only one hidden
// here.
void moneyadd::wait() {
  oncetime = false;
  SetActive(particl[0], false);
}

// The flags are tested again because they may have changed during the delay: a win or a cleared
// gameover cancels the failure. Multiplayer runs do not fail here.
void moneyadd::ok() {
  GameManager* gm = GameManager::instance;
  if (gm && !gm->win && gm->gameover && !gm->isMultiplayerMode) {
    gm->MissionFail(GameManager::FailCause::Hurdle);
  }
}

void moneyadd::Rigbody() {
  if (auto* body = GetComponent<engine::Rigidbody>()) body->SetKinematic(false);
}

}  // namespace game
