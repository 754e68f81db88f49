#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
}

namespace game {

/// On an offer panel: the close buttons and the video button come alive `time` seconds after
/// each showing, and go again when the panel hides.
class crossbtnactive1 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> cross;
  engine::Handle<engine::GameObject> cross1;
  /// The video button, interactable only once the delay is over.
  engine::Handle<engine::Button> videobnt;
  /// Seconds before the buttons come alive.
  int time = 0;

  crossbtnactive1();
  void OnEnable() override;
  void OnDisable() override;

 private:
  void wait();
  void Show(bool shown);
};

}  // namespace game
