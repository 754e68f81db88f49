#pragma once

#include "engine/core/Component.h"

namespace game {

/// The free-mode end marker: driving into "EndPoint" ends the free run.
class ending : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
