#include "cameras/camerroate.h"

#include <algorithm>
#include <cmath>

#include "cameras/CamerFollow.h"
#include "cameras/SubjectFraming.h"
#include "common/LevelState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace game {

using engine::Vector3;

namespace {

constexpr float kDefaultFieldOfView = 60.0f;
/// The distance the lens wants may be left this far either way (shares of it)...
constexpr float kNearestShare = 0.6f;
constexpr float kFarthestShare = 1.6f;
/// ...and is approached at this rate per second of real time.
constexpr float kFramingRate = 1.5f;
/// Height above the subject as shares of the distance: never level with it, never overhead.
constexpr float kLowestLift = 0.12f;
constexpr float kHighestLift = 0.6f;
/// Closest the camera comes to the subject's centre when geometry is in the way.
constexpr float kNearestClear = 1.5f;

float FieldOfViewOf(const engine::GameObject& object) {
  const auto* lens = object.GetComponentInChildren<engine::Camera>(true);
  return lens ? lens->fieldOfView() : kDefaultFieldOfView;
}

/// The running level's follow camera, if any.
CamerFollow* LevelFollowCamera() {
  const LevelState* level = LevelState::current;
  return level && level->maincam ? level->maincam->GetComponent<CamerFollow>() : nullptr;
}

}  // namespace

void camerroate::OnEnable() {
  circling_ = nullptr;
}

void camerroate::StartCircling(engine::GameObject& subject) {
  circling_ = &subject;
  const Vector3 centre = SubjectBounds(subject).center;
  const CamerFollow* chase = LevelFollowCamera();
  const Vector3 from =
      chase && chase->isActiveAndEnabled() ? chase->transform().position() : transform().position();
  const Vector3 offset = from - centre;
  distance_ = std::hypot(offset.x, offset.z);
  height_ = offset.y;
  bearing_ = distance_ > 0.5f ? std::atan2(offset.x, offset.z) * engine::Mathf::Rad2Deg
                              : subject.transform().eulerAngles().y + 180.0f;
}

void camerroate::LateUpdate() {
  if (!Player) return;
  if (circling_.get() != Player.get()) StartCircling(*Player);
  const bool slow = LevelState::current && LevelState::current->currentLevel == kSlowLevel;
  bearing_ += (slow ? kSlowSpeed : kSpeed) * engine::Time::deltaTime();

  const engine::Bounds box = SubjectBounds(*Player);
  const float wanted = FramingDistance(box.extents.magnitude(), FieldOfViewOf(gameObject()));
  distance_ = std::clamp(distance_, wanted * kNearestShare, wanted * kFarthestShare);
  distance_ =
      engine::Mathf::Lerp(distance_, wanted, kFramingRate * engine::Time::unscaledDeltaTime());
  height_ = std::clamp(height_, distance_ * kLowestLift, distance_ * kHighestLift);

  const float radians = bearing_ * engine::Mathf::Deg2Rad;
  const Vector3 centre = box.center;
  const Vector3 wantedAt =
      centre + Vector3(std::sin(radians) * distance_, height_, std::cos(radians) * distance_);
  engine::Transform& self = transform();
  self.SetPosition(ClearOfGeometry(centre, wantedAt, *Player, kNearestClear));
  self.LookAt(centre, Vector3::up());
}

void camerroate::OnDisable() {
  if (!circling_ || !Player) return;
  circling_ = nullptr;
  if (CamerFollow* chase = LevelFollowCamera()) {
    chase->TakeOver(transform(), FieldOfViewOf(gameObject()));
  }
}

}  // namespace game
