#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

/// One of the three level lists (kids, career, race): which levels of the mode are open, the
/// furthest open one highlighted, a scale-in of the buttons, a slide that brings the highlighted
/// card to the middle of the strip's viewport once the tutorial is over, and the start of a
/// level in the gameplay or race scene. The panel knows its kind from its object's name.
class LevelSelection : public engine::Component {
 public:
  /// Panel kinds by object name.
  static constexpr int kKids = 0;
  static constexpr int kCareer = 1;
  static constexpr int kRace = 2;

  engine::Handle<engine::GameObject> ModeSelection;
  engine::Handle<engine::GameObject> vehicleSelectionPanel;
  engine::Handle<engine::GameObject> loadingPanel;
  /// One per level; child 0 is the current-level highlight, child 1 the lock.
  std::vector<engine::Handle<engine::Button>> levelButtons;
  std::string objname;
  /// 0 kids, 1 career, 2 race.
  int no = 0;
  /// The scrolling strip holding the buttons.
  engine::Handle<engine::RectTransform> rect;
  bool stoprect = false;
  /// Target x of the strip (its anchored position) for the automatic slide.
  float value = 0.0f;
  /// Slowest slide, in strip units per second: a short slide still ends within a second.
  static constexpr float kMinSlideSpeed = 1500.0f;
  /// Tutorial hints; element 0 is used.
  std::vector<engine::Handle<engine::GameObject>> Tutorial;
  /// The 0.01 s step of the scale-in.
  float wait = 0.01f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  /// Stores "LevelNo" and loads the race scene in mode 3, the gameplay scene otherwise.
  void SelectLevel(int i);
  void Back();
  /// Asks for a video that pays 500 coins.
  void coinadd();
  /// The grant of the level list's rewarded video; called by the reward dispatch only.
  void RewardUser();
  engine::Sequence ButtonsAnim();

  /// The strip's x that centres a card in the viewport, as far as the strip's ends allow (the
  /// strip never leaves the viewport uncovered). The card's left edge and width are in strip
  /// units from the strip's left edge.
  static float ScrollTarget(float cardLeft, float cardWidth, float viewportWidth, float stripWidth);

 private:
  /// ScrollTarget for the highlighted button as the strip is laid out now; `value` without one.
  float HighlightTarget() const;

  int rewardRegistration_ = 0;
  /// The highlighted button's index, -1 when none is.
  int highlight_ = -1;
  /// Strip units per second of this visit's slide.
  float slideSpeed_ = kMinSlideSpeed;
};

}  // namespace game
