/*
 * Deactivates the referenced object, if set; the constructor binds the name.
 */
#include "ads/adsoff.h"

#include "engine/core/GameObject.h"

namespace game {

adsoff::adsoff() {
  BindMethod("adsfalse", &adsoff::adsfalse);
}

void adsoff::adsfalse() {
  if (ads) ads->SetActive(false);
}

}  // namespace game
