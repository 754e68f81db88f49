#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// A one-shot spawn: the player entering its box creates `perfeb` at `pos`, then the box goes.
class newpath : public engine::Component {
 public:
  engine::Prefab perfeb;
  engine::Handle<engine::GameObject> pos;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
