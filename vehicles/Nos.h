#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
class GameObject;
class Material;
}  // namespace engine

namespace game {

/// Nitro pads for vehicles whose nitro button is a press-and-hold control: driving over a pad
/// holds that button down for 5 s. Each pad works once.
class Nos final : public engine::Component {
 public:
  /// The scene object of the press-and-hold nitro button.
  engine::Handle<engine::GameObject> nosbtn;
  /// Put on a used pad.
  std::shared_ptr<engine::Material> activmat;

  static constexpr float kBoostSeconds = 5.0f;

  Nos();

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool boosting() const { return once; }

 private:
  void wait();
  void SetPressed(bool pressed) const;

  bool once = false;
  bool once1 = false;
};

}  // namespace game
