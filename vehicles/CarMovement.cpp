/*
 * Moves a car by keyboard through its transform, without physics forces. Each update reads the
 * keys first, which changes the speed and steering, and then moves the car and spins its wheels
 * with the result. Letting go of W or of a steering key starts a coroutine that slows the car or
 * straightens the body over the following frames. The speed and the driving flag are shared by all
 * of these.
 */
#include "vehicles/CarMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace game {

namespace {

constexpr float kSideSpeed = 5.0f;
constexpr int kLeftSteps = 15;
constexpr float kWheelSpin = 50.0f;
constexpr float kStraightenRate = 0.05f;

/// Local yaw read back as −180…180, so a left lean is negative.
float SignedYaw(const engine::Transform& t) {
  // Euler angles read back as 0 to 360, so a lean of -10 degrees arrives as 350 and becomes -10
  // again.
  const float yaw = t.localEulerAngles().y;
  return yaw > 180.0f ? yaw - 360.0f : yaw;
}

}  // namespace

void CarMovement::Accelrate() {
  if (Speed >= MySpeed) {
    IsDriving = true;
    MySpeed += AccelarationThrust;
  }
  // Cancels a slowdown still running from an earlier release, which would otherwise work against
  // the throttle.
  StopCoroutine(stopping_);
}

void CarMovement::Brake() {
  if (MySpeed >= 0.0f) MySpeed -= 1.0f;
}

void CarMovement::TurnRight() {
  if (!IsDriving) return;
  Steer(1.0f);
  // The right lean is limited by angle, while the left lean is limited by counting one-degree
  // steps, at most 15 until a steering key is released.
  if (Body && SignedYaw(Body->transform()) < SteerLimitRight) {
    Body->transform().Rotate({0.0f, 1.0f, 0.0f});
  }
}

void CarMovement::TurnLeft() {
  if (!IsDriving) return;
  Steer(-1.0f);
  if (Body && TempCount != kLeftSteps) {
    Body->transform().Rotate({0.0f, -1.0f, 0.0f});
    ++TempCount;
  }
}

void CarMovement::Steer(float side) {
  transform().Translate(engine::Vector3::right() * (side * kSideSpeed * engine::Time::deltaTime()));
}

void CarMovement::Update() {
  using engine::Input;
  using engine::KeyCode;
  if (Input::GetKey(KeyCode::W)) Accelrate();
  if (Input::GetKeyUp(KeyCode::W)) stopping_ = StartCoroutine(SmoothStop());
  if (Input::GetKey(KeyCode::S)) Brake();
  if (Input::GetKey(KeyCode::D)) TurnRight();
  if (Input::GetKey(KeyCode::A)) TurnLeft();
  if (Input::GetKeyUp(KeyCode::A) || Input::GetKeyUp(KeyCode::D)) {
    // Two straightening runs at once would both write the body's angles, so the older one is ended
    // first.
    StopCoroutine(straightening_);
    straightening_ = StartCoroutine(Straighten());
    TempCount = 0;
  }
  const float dt = engine::Time::deltaTime();
  transform().Translate(engine::Vector3::forward() * (MySpeed * dt));
  const engine::Vector3 spin = transform().right() * (MySpeed * kWheelSpin * dt);
  for (std::size_t i = 0; i < Wheels.size() && i < 4; ++i) {
    if (Wheels[i]) Wheels[i]->transform().Rotate(spin);
  }
}

engine::Sequence CarMovement::SmoothStop() {
  while (MySpeed > 0.0f) {
    MySpeed -= 1.0f;
    co_await engine::NextFrame{};
  }
  // A fractional speed overshoots: 0.5 becomes -0.5 and ends the loop, and this brings the car to
  // an exact stop.
  MySpeed = 0.0f;
  IsDriving = false;
}

engine::Sequence CarMovement::Straighten() {
  if (!Body) co_return;
  const engine::Handle<engine::GameObject> body = Body;
  const engine::Vector3 start = body->transform().localEulerAngles();
  // Angles blend along the shorter arc, so a left lean (yaw near 360) comes back, not round.
  for (float t = 0.0f; t <= 1.0f; t += kStraightenRate) {
    // The body may have been destroyed while the coroutine waited for the next frame.
    if (!body) co_return;
    const engine::Vector3 now = body->transform().localEulerAngles();
    body->transform().SetLocalEulerAngles({engine::Mathf::LerpAngle(now.x, start.x, t),
                                           engine::Mathf::LerpAngle(now.y, 0.0f, t),
                                           engine::Mathf::LerpAngle(now.z, start.z, t)});
    co_await engine::NextFrame{};
  }
}

}  // namespace game
