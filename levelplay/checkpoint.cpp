#include "levelplay/checkpoint.h"

#include "common/PrefKeys.h"
#include "common/StoredIndex.h"
#include "engine/physics/BoxCollider.h"
#include "levelplay/GameManager.h"
#include "levelplay/SceneHelpers.h"

namespace game {

checkpoint::checkpoint() {
  BindMethod("win", &checkpoint::win);
}

void checkpoint::OnTriggerEnter(engine::Collider& other) {
  GameManager* gm = GameManager::instance;
  if (!gm || !HasTag(other, "Player")) return;
  PlaySoundOn(Sound);
  gm->CollectCheckPoint += 1;
  // Counted once: the gate's own box goes, so a second pass is not seen.
  if (auto* box = GetComponent<engine::BoxCollider>()) gameObject().RemoveComponent(*box);

  const bool last = StoredMode() != 1 && gm->CollectCheckPoint == gm->totalcheckpoint;
  // A run that is already lost (crash, fall, time-out) stays lost: the last gate cannot turn
  // the fail screen into a win.
  if (last && !gm->gameover && !gm->HasFailed()) {
    if (particles) particles->SetActive(true);
    gm->win = true;
    transform().SetLocalScale(engine::Vector3::zero());
    Invoke("win", kWinDelay);
    return;
  }
  if (Checkpoints[0]) Checkpoints[0]->SetActive(false);
  if (Checkpoints[1]) Checkpoints[1]->SetActive(true);
}

void checkpoint::win() {
  if (GameManager* gm = GameManager::instance) gm->MissionComplete();
}

}  // namespace game
