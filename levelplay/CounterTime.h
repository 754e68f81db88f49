#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class CamerFollow;

/// The start countdown 3, 2, 1, "GO": releases the race start flag, starts the level clock and
/// shows the driving controls.
class CounterTime : public engine::Component {
 public:
  int count = 3;                                      ///< the number shown first
  engine::Handle<engine::Text> countDown;             ///< the digits
  engine::Handle<CamerFollow> camerFollow;            ///< its dampings tighten with each step
  engine::Handle<engine::GameObject> gamePlayPannel;  ///< the driving controls
  /// The level clock's object, activated at "GO" so the intro and the count take no driving time.
  engine::Handle<engine::GameObject> levelClock;

  CounterTime();

  void Start() override;

 private:
  engine::Sequence CountDown();
  void DeactiveCounter();
};

}  // namespace game
