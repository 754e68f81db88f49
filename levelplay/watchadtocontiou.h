#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The revive offer after a hurdle past a save point: five seconds in which any tap requests
/// the revive video; when they run out the level fails.
class watchadtocontiou : public engine::Component {
 public:
  engine::Handle<engine::Text> timerText;    ///< seconds left
  float totalTime = 5.0f;                    ///< seconds left
  engine::Handle<engine::Image> fillingbar;  ///< empties with the time
  bool once = false;                         ///< the offer has timed out
  bool timeover = false;

  watchadtocontiou();

  void OnEnable() override;
  void Update() override;

  /// The tap on the panel: asks for the revive video.
  void WatchADtoContiou();
  /// Shows the mediation manager's rewarded video directly.
  void ShowRewardedAd();

  /// Whole seconds shown for `seconds` left: the remainder of a minute, halves to even.
  static int ShownSeconds(float seconds);

 private:
  void TimerUpdate();
  void Fail();
  void waittime();
};

/// The longer revive offer with its own watch button, which gives way to a "missed" note.
class watchadtocontiou1 : public engine::Component {
 public:
  engine::Handle<engine::Text> timerText;
  float totalTime = 20.0f;
  engine::Handle<engine::Image> fillingbar;
  bool once = false;  ///< the offer is over
  bool timeover = false;
  engine::Handle<engine::GameObject> rewardedbtn;  ///< the watch button
  engine::Handle<engine::GameObject> missit;       ///< shown when the time is up

  void OnEnable() override;
  void Update() override;
  void WatchADtoContiou();
};

}  // namespace game
