/*
 * Rotates the crank and pedals on each physics step while the bike's speed is above zero.
 */
#include "vehicles/Padel.h"

#include "engine/core/GameObject.h"

namespace game {

void Padel::FixedUpdate() {
  if (!linkToBike) return;
  const float s = linkToBike->speed;
  if (s <= 0.0f) return;
  const bool inGear = linkToBike->currentGear > 0;
  // At speed 12 this gives 2 in a gear and -6 out of gear.
  const float crank = inGear ? s / 6.0f : -0.5f * s;
  transform().Rotate({crank, 0.0f, 0.0f});
  if (pedalRight) pedalRight->transform().Rotate({crank, 0.0f, 0.0f});
  if (pedalLeft) pedalLeft->transform().Rotate({-crank, 0.0f, 0.0f});
}

}  // namespace game
