#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// Shows the scene copy of the vehicle in use (one object per garage vehicle).
class Caractive : public engine::Component {
 public:
  /// One object per garage vehicle index.
  std::array<engine::Handle<engine::GameObject>, 29> Cars;

  void Start() override;
};

}  // namespace game
