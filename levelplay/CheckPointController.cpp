/*
 * Trigger contacts drive this: touching a "CheckPoints" object records it, and touching "floor"
 * stops the body and moves the vehicle to the recorded object's position and rotation.
 */
#include "levelplay/CheckPointController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "levelplay/SceneHelpers.h"

namespace game {

void CheckPointController::Start() {
  if (startPose) lastChcekPoint = startPose;
}

void CheckPointController::OnTriggerEnter(engine::Collider& other) {
  if (HasTag(other, "CheckPoints")) {
    lastChcekPoint = &other.gameObject();
    return;
  }
  if (!HasTag(other, "floor")) return;
  // Kinematic and back again: the fall stops dead before the vehicle is moved.
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    body->SetKinematic(true);
    body->SetKinematic(false);
  }
  // With no start pose and no checkpoint touched yet, the vehicle stays where it is.
  if (lastChcekPoint) {
    const engine::Transform& pose = lastChcekPoint->transform();
    transform().SetPositionAndRotation(pose.position(), pose.rotation());
  }
}

}  // namespace game
