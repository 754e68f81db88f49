#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

enum class ExplosionType { Barrel = 0, Wood = 1 };

/// A barrel or crate that blows up when the player's vehicle rams it faster than 10 m/s: it
/// vanishes, its explosion plays, and the object is removed 5 s later.
class ExplosiveObject : public engine::Component {
 public:
  /// The explosion effect, inactive until used.
  engine::Handle<engine::GameObject> explosionObject;
  ExplosionType type = ExplosionType::Barrel;

  ExplosiveObject();
  void OnCollisionEnter(const engine::Collision& collision) override;

  bool exploded() const { return exploded_; }

 private:
  void Explode();
  void Remove();

  bool exploded_ = false;
};

}  // namespace game
