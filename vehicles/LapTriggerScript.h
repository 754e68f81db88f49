#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// A lap checkpoint of a race track: names the next checkpoint of the lap chain.
class LapTriggerScript : public engine::Component {
 public:
  engine::Handle<engine::GameObject> nextTrigger;
};

}  // namespace game
