/*
 * Computes the texture offset from total game time at each fixed step, so rounding errors do not
 * add up.
 */
#include "levelplay/WaterMove.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace game {

void WaterMove::FixedUpdate() {
  offset = engine::Time::time() * scrollSpeed;
  offset2 = engine::Time::time() * scrollSpeed2;
  if (material) material->SetMainTextureOffset({offset2, -offset});
}

}  // namespace game
