/*
 * Runs the level intro: Start picks the intro's length and the objective text, and wait ends the
 * intro by hiding the first camera, releasing the vehicle in career levels and switching on the
 * countdown object. Start reaches wait either through a delayed Invoke under its bound name or by
 * a direct call, so wait can already have run before the text is chosen.
 */
#include "levelplay/objective.h"

#include "common/GlobalConstant.h"
#include "common/MenuFlags.h"
#include "common/PrefKeys.h"
#include "common/StoredIndex.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "levelplay/GameManager.h"

namespace game {

using engine::PlayerPrefs;

objective::objective() {
  BindMethod("wait", &objective::wait);
}

bool objective::careerLevel() const {
  const GameManager* gm = GameManager::instance;
  return StoredMode() == 0 && gm && !gm->isMultiplayerMode;
}

void objective::Start() {
  const GameManager* gm = GameManager::instance;
  const int mode = StoredMode();
  if (careerLevel()) {
    const int level = gm->currentLevel;
    if (level >= 0 && level < static_cast<int>(gm->satrtPointManager.size())) {
      time = gm->satrtPointManager[level].DelayTime;
    }
    Invoke("wait", time);
  } else if (MenuFlags::kidsmode || mode == 1) {
    // Kids mode and mode 1 get no delay: wait runs here and now, and this object is already hidden
    // when the text is picked below.
    wait();
  } else {
    Invoke("wait", time);
  }
  GlobalConstant::m_RaceStart = false;
  if (mode == 1) {
    if (text[0]) text[0]->SetActive(true);
    if (GameManager::instance) GameManager::instance->OnVehicle();
    return;
  }
  const bool coinsText = PlayerPrefs::GetInt(PrefKeys::CoinsMode) == 1 && mode == 2;
  if (auto& shown = text[coinsText ? 2 : 1]) shown->SetActive(true);
}

void objective::wait() {
  if (FirstCamera) FirstCamera->SetActive(false);
  GameManager* gm = GameManager::instance;
  if (careerLevel()) {
    const int level = gm->currentLevel;
    const bool lateActive =
        level < 0 || level >= static_cast<int>(gm->satrtPointManager.size()) ||
        gm->satrtPointManager[level].startpointype == GameManager::StartPointType::LateActive;
    // A level index outside the list counts as LateActive, so the list is not read past its end
    // and OnVehicle still runs.
    if (lateActive) {
      gm->OnVehicle();
    } else if (auto& vehicle = gm->vehicles[gm->currentVehicle]) {
      vehicle->transform().SetParent(nullptr);
    }
  }
  if (counterOn) counterOn->SetActive(true);
  // The card leaves with the intro, so the road ahead is clear through the countdown.
  gameObject().SetActive(false);
}

}  // namespace game
