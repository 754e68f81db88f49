#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// A waypoint marker of an editor-made node path; only the editor view draws it, so it has no
/// effect in play.
class AINode : public engine::Component {
 public:
  struct NodeSetting {
    bool brakeing = false;  ///< a braking node
  };
  engine::Handle<engine::GameObject> nextNode, previousNode;
  NodeSetting nodeSetting;
  engine::Color GizmosColor = engine::Color::white();
};

}  // namespace game
