#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

/// A button that loads a scene by name.
class LoadExamples : public engine::Component {
 public:
  /// Loads the scene named `level`; an unknown name logs one line and loads nothing.
  void LoadExample(const std::string& level);
};

}  // namespace game
