#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

/// Hides an ad object from a button or an animation event ("adsfalse").
class adsoff : public engine::Component {
 public:
  engine::Handle<engine::GameObject> ads;

  adsoff();
  void adsfalse();
};

}  // namespace game
