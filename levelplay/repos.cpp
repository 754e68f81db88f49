/*
 * Moves the object aside on disable, keeping local y and zeroing local z.
 */
#include "levelplay/repos.h"

#include "engine/core/Transform.h"

namespace game {

void repos::OnDisable() {
  const engine::Vector3 local = transform().localPosition();
  transform().SetLocalPosition({kParkedX, local.y, 0.0f});
}

}  // namespace game
