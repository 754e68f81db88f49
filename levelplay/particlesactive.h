#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// Reacts once to the end of a run: effects when the vehicle breaks apart, or, after a win,
/// freezes the two scene cars (the second one is driven by the AI).
class particlesactive : public engine::Component {
 public:
  /// Shown when the vehicle breaks apart.
  std::array<engine::Handle<engine::GameObject>, 2> particles;
  /// Frozen 1 s after a win.
  std::array<engine::Handle<engine::GameObject>, 2> cars;
  /// The first outcome has been seen.
  bool once = false;

  particlesactive();
  void Start() override;
  void Update() override;

 private:
  void wait();
};

}  // namespace game
