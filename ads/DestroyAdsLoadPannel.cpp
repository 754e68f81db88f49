/*
 * Hands the delayed removal to the engine on enable, so no timer or per-frame update is kept here.
 */
#include "ads/DestroyAdsLoadPannel.h"

#include "engine/core/GameObject.h"

namespace game {

void DestroyAdsLoadPannel::OnEnable() {
  engine::Object::Destroy(gameObject(), kDelaySeconds);
}

}  // namespace game
