#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// On race opponents: an idle bounce of the body and the count of lap checkpoints passed.
class AICarController : public engine::Component {
 public:
  static constexpr float kBounceStep = 0.005f;

  engine::Handle<engine::GameObject> nextLapTrigger;  ///< the next lap checkpoint to pass
  int checkPointCounter = -1;
  int totalCheckPoints = 0;  ///< checkpoints of one lap
  int currentLap = 0;
  engine::Handle<engine::GameObject> body;  ///< the visual body, its first child
  engine::WaitForSeconds wait{0.04f};
  std::string LapCheckPoint = "LapCheckPoint";

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Sequence BodyAnim();
};

}  // namespace game
