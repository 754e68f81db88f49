#pragma once

#include "engine/core/Handle.h"
#include "engine/core/StaticResets.h"

namespace engine {
class GameObject;
class Image;
class Rigidbody;
class Text;
}  // namespace engine

namespace game {

/// What the vehicles and cameras see of the running level. The level controller (`GameManager`)
/// is a LevelState and publishes itself as `current` while it lives, so the folders below it read
/// the level without depending on it; the fields keep the controller's names.
class LevelState {
 public:
  /// The running level, or null outside a level scene.
  static inline LevelState* current = nullptr;
  static inline const bool staticsReset_ = engine::StaticResets::Add([] { current = nullptr; });

  int currentLevel = 0;
  int currentMode = 0;
  bool win = false;       ///< the finish has been reached
  bool gameover = false;  ///< the vehicle is lost (crash, fall, time out)
  bool Follow = false;    ///< true 3 s after creation; read by the follow camera
  engine::Handle<engine::GameObject> vehicleObj;     ///< the vehicle being driven
  engine::Handle<engine::Rigidbody> playerRig;       ///< the chosen vehicle's body
  engine::Handle<engine::GameObject> gameplayPanel;  ///< driving controls and heads-up display
  engine::Handle<engine::GameObject> maincam;        ///< main camera with the follow camera
  engine::Handle<engine::GameObject> nosbtn;         ///< nitro button
  engine::Handle<engine::Image> Nosbar;              ///< nitro gauge
  engine::Handle<engine::Text> coinsText;            ///< coin balance

  /// The driving controls are on screen (or the scene has no driving screen). Keys and the
  /// autopilot drive only then, as a finger can only press a control that is shown.
  bool DrivingControlsShown() const;

 protected:
  LevelState() = default;
  ~LevelState();
  LevelState(const LevelState&) = delete;
  LevelState& operator=(const LevelState&) = delete;
};

}  // namespace game
