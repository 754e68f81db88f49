/*
 * Turns the vehicle's trigger contacts into camera damping changes, hidden roofs, a coin bonus,
 * car offers and slow-motion stunts. A stunt spans several calls: StuntZone sets attitude, drag,
 * lens and half speed and starts stuntClock_, Update rolls the vehicle upright near the end, and
 * the delayed wait or wait1 reaches EndStunt, which restores time and physics and flings the
 * vehicle along the track. Delayed steps are started by name through Invoke, so each needs its
 * BindMethod entry in the constructor.
 */
#include "levelplay/camerhight.h"

#include <array>
#include <string>

#include "ads/AdSettings.h"
#include "cameras/CamerFollow.h"
#include "common/DatabaseManager.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "levelplay/GameManager.h"
#include "levelplay/SceneHelpers.h"
#include "levelplay/TrackCentreLine.h"
#include "vehicles/VehicleStandardInput.h"

namespace game {
namespace {

constexpr float kOfferColliderDelay = 20.0f;
constexpr float kBonusWindow = 10.0f;
constexpr float kStuntTimeScale = 0.5f;
/// The fling follows the track this far ahead of the vehicle, where it lands.
constexpr float kFlingLookAhead = 8.0f;
/// Centre-line stretch searched about the zone for the vehicle.
constexpr float kSearchWindow = 150.0f;

// Looks the carrier up afresh on each call and treats an empty line like a missing one. The
// pointer is still owned by the carrier, so use it at once and do not store it.
const CentreLine* SceneCentreLine() {
  const auto* carrier = engine::GameObject::FindObjectOfType<TrackCentreLine>();
  return carrier && carrier->line && !carrier->line->empty() ? carrier->line.get() : nullptr;
}

// Links a parked car's object name to its index in GameManager::carsprite and to the number stored
// in watchvideoCarno.
struct Offer {
  std::string_view name;
  int picture;
  int vehicle;
};

// Names must match the scene objects exactly. The vehicle index is one below the number in the
// name ("PlayerCar4" gives 3), while the picture index simply counts the rows from 0 to 11.
constexpr std::array<Offer, 12> kOffers{{
    {"PlayerCar4", 0, 3},
    {"PlayerCar8", 1, 7},
    {"PlayerCar9", 2, 8},
    {"PlayerCar11", 3, 10},
    {"PlayerCar14", 4, 13},
    {"PlayerCar15", 5, 14},
    {"PlayerCar23", 6, 22},
    {"PlayerCar27", 7, 26},
    {"Monster Truck12", 8, 11},
    {"Monster Truck20", 9, 19},
    {"Truck5", 10, 4},
    {"Truck28", 11, 27},
}};

/// The first row's stunt: also the one every odd kids level uses.
constexpr camerhight::Stunt kBackflip{90.0f, {10.0f, 180.0f, 0.0f}, true, 1.0f};

}  // namespace

camerhight::camerhight() {
  BindMethod("wait", &camerhight::wait);
  BindMethod("wait1", &camerhight::wait1);
  BindMethod("active", &camerhight::active);
  BindMethod("Reactive", &camerhight::Reactive);
}

bool camerhight::StuntForLevel(int level, Stunt& out) {
  switch (level) {
    case 1:
    case 3:
      out = kBackflip;
      return true;
    case 5:
    case 7:
      out = {125.0f, {0.0f, -90.0f, 90.0f}, false, 1.25f};
      return true;
    case 9:
    case 11:
    case 15:
    case 19:
      out = {120.0f, {0.0f, 0.0f, 90.0f}, false, 1.25f};
      return true;
    case 13:
    case 17:
      out = {130.0f, {-162.0f, 0.0f, 0.0f}, false, 1.5f};
      return true;
    default:
      return false;
  }
}

// Levels 1, 3, 13 and 17 have a stunt but no case here, so they share the default, back().
engine::Vector3 camerhight::FlingForLevel(int level) {
  switch (level) {
    case 9:
    case 11:
    case 15:
    case 19:
      return engine::Vector3::forward();
    case 5:
    case 7:
      return engine::Vector3::left();
    default:
      return engine::Vector3::back();
  }
}

bool camerhight::OfferForName(std::string_view name, int& vehicleIndex, int& picture) {
  for (const Offer& offer : kOffers) {
    if (offer.name == name) {
      vehicleIndex = offer.vehicle;
      picture = offer.picture;
      return true;
    }
  }
  return false;
}

void camerhight::Start() {
  oncetime = false;
}

// The roll starts at 3.5 - 0.6 = 2.9 s on the stunt clock. At 3.2 s `rolling` is 0.5 and the
// vehicle is halfway between the stunt attitude and upright. The upright target is worked out anew
// each frame because the vehicle keeps moving along the track.
void camerhight::Update() {
  if (stuntClock_ < 0.0f) return;
  stuntClock_ += engine::Time::deltaTime();
  const float rolling = (stuntClock_ - (kStuntTime - kUprightTime)) / kUprightTime;
  if (rolling <= 0.0f) return;
  const engine::Quaternion upright = Upright(stuntFallback_);
  transform().SetRotation(engine::Quaternion::Slerp(
      stuntAttitude_, upright, engine::Mathf::SmoothStep(0.0f, 1.0f, rolling)));
}

// One touch takes one branch. The offer and stunt branches test gm first, which is what lets
// CarOffer and StuntZone dereference the instance unchecked.
void camerhight::OnTriggerEnter(engine::Collider& other) {
  GameManager* gm = GameManager::instance;
  if (HasTag(other, "Enter")) {
    SetDamping(2.0f, 3.0f);
  } else if (gm && gm->currentMode == 1 && HasTag(other, "NewCar")) {
    CarOffer(other.gameObject());
  } else if (HasTag(other, "Exit")) {
    SetDamping(7.0f, 5.0f);
  } else if (HasTag(other, "roof")) {
    for (const auto& object : plan) SetActive(object, false);
  } else if (HasTag(other, "100Coins")) {
    CoinBonus();
  } else if (HasTag(other, "Move") && gm) {
    StuntZone(&other.gameObject());
  }
}

// Closes the panel only; tempobj stays set, so a pending Reactive can still find the car.
void camerhight::OnTriggerExit(engine::Collider& other) {
  GameManager* gm = GameManager::instance;
  if (gm && HasTag(other, "NewCar")) SetActive(gm->Newcarwatchvideoad, false);
}

void camerhight::CarOffer(engine::GameObject& car) {
  if (!AdsEnabled()) return;  // the parked cars are offered for a video only
  GameManager& gm = *GameManager::instance;
  gm.tempobj = &car;
  int vehicle = 0;
  int picture = 0;
  if (OfferForName(car.name(), vehicle, picture)) {
    if (gm.orignal) gm.orignal->SetSprite(gm.carsprite[static_cast<std::size_t>(picture)]);
    gm.watchvideoCarno = vehicle;
  }
  SetActive(gm.Newcarwatchvideoad, true);
  Invoke("Reactive", kOfferColliderDelay);
}

// A second touch inside the window pays nothing, but it still locks nitro and queues another call
// of active.
void camerhight::CoinBonus() {
  if (!oncetime) {
    oncetime = true;
    ShowEffect(part);
    SetActive(coinpop, true);
    GrantCoins(kBonusCoins);
  }
  SetNitroButtonInteractable(false);
  Invoke("active", kBonusWindow);
}

void camerhight::StuntZone(engine::GameObject* zone) {
  GameManager& gm = *GameManager::instance;
  // A stunt camera destroyed by an earlier slow zone is simply absent: the zone still turns and
  // flings the vehicle, without the camera.
  engine::GameObject* cam = gm.camerroate.get();
  if (cam) AimStuntCamera(*cam, gameObject());
  SetNitroButtonInteractable(false);

  // Kids mode skips the level table: odd levels take the backflip and even levels have no stunt.
  const bool kids = IsKidsMode();
  Stunt stunt{};
  if (kids) {
    if (gm.currentLevel % 2 == 0) return;
    stunt = kBackflip;
  } else if (!StuntForLevel(gm.currentLevel, stunt)) {
    return;
  }
  if (cam) {
    if (auto* lens = cam->GetComponentInChildren<engine::Camera>(true)) {
      lens->SetFieldOfView(stunt.fieldOfView);
    }
  }
  // Rotation is frozen so that collisions cannot turn the vehicle out of the attitude set below;
  // EndStunt lifts the constraint.
  auto* body = GetComponent<engine::Rigidbody>();
  if (body) body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
  // For the backflip this gives (10, 180, z). A unit quaternion's z lies between -1 and 1, so the
  // roll it adds is at most one degree.
  engine::Vector3 euler = stunt.euler;
  // The quaternion's z component read as an angle keeps a trace of the current roll.
  if (stunt.zFromRotation) euler.z = transform().rotation().z;
  transform().SetRotation(engine::Quaternion::Euler(euler.x, euler.y, euler.z));
  if (body) body->SetDrag(stunt.drag);
  stuntZone_ = zone;
  const CentreLine* line = SceneCentreLine();
  // The zone's place on the line is kept as the centre of TrackFrame's later searches, so that
  // they stay near the zone instead of picking another part of the track.
  stuntAt_ = line ? line->Project(zone ? zone->transform().position() : transform().position()) : 0;
  // Read back after the rotation above, so Update blends from the stunt attitude and not from the
  // one the vehicle arrived with.
  stuntAttitude_ = transform().rotation();
  stuntFallback_ = kids ? engine::Vector3::back() : FlingForLevel(gm.currentLevel);
  // Zero or more marks a running stunt and lets Update work; it counts scaled time.
  stuntClock_ = 0.0f;
  if (cam) cam->SetActive(true);
  engine::Time::SetTimeScale(kStuntTimeScale);
  Invoke(kids ? "wait1" : "wait", kStuntTime);
}

// Tries the centre line, then the zone's own axes, then `fallback` with world up. With the vehicle
// 100 along the line, the frame is sampled at 108. The zone is held by a handle, so it is tested
// before use.
void camerhight::TrackFrame(const engine::Vector3& fallback, engine::Vector3& forward,
                            engine::Vector3& up) const {
  forward = fallback;
  up = engine::Vector3::up();
  if (const CentreLine* line = SceneCentreLine()) {
    const float along = line->Project(transform().position(), stuntAt_, kSearchWindow);
    const CentrePoint ahead = line->Sample(along + kFlingLookAhead);
    forward = ahead.forward;
    up = ahead.up;
  } else if (stuntZone_) {
    forward = stuntZone_->transform().forward();
    up = stuntZone_->transform().up();
  }
}

engine::Quaternion camerhight::Upright(const engine::Vector3& fallback) const {
  engine::Vector3 forward, up;
  TrackFrame(fallback, forward, up);
  return engine::Quaternion::LookRotation(forward, up);
}

// Stops the clock first so that Update no longer writes the rotation, then snaps to the upright
// pose the roll was heading for. The body is made non-kinematic before the push because a
// kinematic body ignores forces, and the direction is normalised so that kFlingForce alone sets
// the strength.
void camerhight::EndStunt(const engine::Vector3& fallback) {
  stuntClock_ = -1.0f;
  engine::Vector3 fling, up;
  TrackFrame(fallback, fling, up);
  transform().SetRotation(engine::Quaternion::LookRotation(fling, up));
  GameManager* gm = GameManager::instance;
  auto* body = GetComponent<engine::Rigidbody>();
  if (body) body->SetConstraints(engine::RigidbodyConstraints::None);
  handbrake = 0;
  if (gm && gm->vsi) gm->vsi->HandBrakeInput(0);
  engine::Time::SetTimeScale(1.0f);
  if (body) {
    body->SetKinematic(false);
    body->SetDrag(0.0f);
    body->AddForce(fling.normalized() * kFlingForce);
  }
  if (gm) SetActive(gm->camerroate, false);
  SetNitroButtonInteractable(true);
}

// Without a GameManager, level 0 selects the default direction, back().
void camerhight::wait() {
  const GameManager* gm = GameManager::instance;
  EndStunt(FlingForLevel(gm ? gm->currentLevel : 0));
}

void camerhight::wait1() {
  EndStunt(engine::Vector3::back());
}

// Closes the bonus window: coins can be earned again and nitro returns.
void camerhight::active() {
  oncetime = false;
  SetActive(coinpop, false);
  SetActive(part, false);
  SetNitroButtonInteractable(true);
}

// tempobj is read when the delay ends, not when the offer opened, so it is checked again here.
void camerhight::Reactive() {
  GameManager* gm = GameManager::instance;
  if (!gm || !gm->tempobj) return;
  if (auto* sphere = gm->tempobj->GetComponent<engine::SphereCollider>()) sphere->SetEnabled(true);
}

// Smaller values make the follow camera trail more loosely: "Enter" sets 2 and 3, "Exit" sets 7
// and 5. Does nothing when `camer` carries no follow camera.
void camerhight::SetDamping(float height, float rotation) const {
  if (CamerFollow* follow = FollowCameraOn(camer)) {
    follow->smoothFollowSettings.heightDamping = height;
    follow->smoothFollowSettings.rotationDamping = rotation;
  }
}

}  // namespace game
