#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "replay/RunRecording.h"

namespace engine {
class GameObject;
}

namespace game {

/// The best run of the level driving beside the player as a see-through car, from the
/// countdown's GO: its recorded poses, interpolated between samples. It has no collider and
/// no trigger, so it touches nothing and takes no part in the level.
class GhostCar final : public engine::Component {
 public:
  std::shared_ptr<const RunRecording> run;

  /// A ghost of `run` with the model of its vehicle, for the scene being built.
  static GhostCar& Create(std::shared_ptr<const RunRecording> run);
  /// Every material under `model` replaced by a see-through copy that casts no shadow.
  static void MakeTranslucent(engine::GameObject& model);

  void Awake() override;
  void Update() override;

 private:
  void ShowModel(bool shown);

  double startTime_ = 0.0;
  bool shown_ = true;
};

}  // namespace game
