#pragma once

#include "engine/core/Component.h"

namespace engine {

/// A 2D collider as the scenes carry it: only switched on and off (no 2D physics runs).
class Collider2D final : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

 private:
  bool isTrigger_ = false;
};

}  // namespace engine
