/*
 * Sorts the trigger volumes the vehicle enters by their tag. A "Reset" volume asks the GameManager
 * to reset the vehicle, while the other two kinds record themselves as places to return to, in
 * objpos or in the GameManager's resetpos, and both update lastPassed.
 */
#include "levelplay/reset.h"

#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "levelplay/GameManager.h"
#include "levelplay/SceneHelpers.h"

namespace game {

void reset::Start() {
  i = 0;
  // Each scene starts with the level's own start pose as the respawn point.
  firsttime = false;
}

void reset::OnTriggerEnter(engine::Collider& other) {
  GameManager* gm = GameManager::instance;
  engine::GameObject& volume = other.gameObject();
  if (HasTag(other, "Reset")) {
    if (gm) gm->ResetVehicle();
  } else if (HasTag(other, "positions")) {
    firsttime = true;
    objpos = &volume;
    lastPassed = &volume;
    volume.SetActive(false);
  } else if (HasTag(other, "Reset1")) {
    PlaySoundOn(&volume);
    lastPassed = &volume;
    engine::Debug::Log("Save point passed: " + volume.name());
    if (Savepoint) Savepoint->SetActive(true);
    if (gm) {
      gm->Savepoint = true;
      gm->resetpos = &volume;
    }
    // Switches off the collider and not the whole object, unlike "positions" volumes, so the save
    // point cannot trigger again but stays active.
    if (auto* box = volume.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    if (volume.transform().childCount() > 0) {
      volume.transform().GetChild(0)->gameObject().SetActive(false);
    }
  }
}

}  // namespace game
