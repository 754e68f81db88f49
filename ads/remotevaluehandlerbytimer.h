#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/StaticResets.h"

namespace engine {
class GameObject;
}

namespace game {

/// The timed interstitial: requests one every remotely configured number of seconds while its
/// reward panel is hidden. A countdown of 0 or less (also what the service gives before its
/// defaults are set) means the default period, never "every frame".
class remotevaluehandlerbytimer : public engine::Component {
 public:
  static inline remotevaluehandlerbytimer* Instance = nullptr;
  static inline const bool staticsReset_ = engine::StaticResets::Add([] { Instance = nullptr; });

  /// Seconds until the next interstitial.
  float timeRemaining = 0.0f;
  bool interCalled = true;
  /// While it is active the countdown stands still.
  engine::Handle<engine::GameObject> rewardPanel;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// The remote countdown in seconds, the default period when it is 0 or less.
  static float CountdownSeconds();
};

}  // namespace game
