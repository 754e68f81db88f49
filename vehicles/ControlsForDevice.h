#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"

namespace game {

/// On the on-screen driving controls. On desktop they fade out while the keyboard or a pad
/// drives and come back as soon as the mouse moves or presses or a finger lands; on a touch
/// platform they always show. Faded controls still take pointer hits, so the click that brings
/// them back also presses the control under it.
class ControlsForDevice final : public engine::Component {
 public:
  void Update() override;
  bool shown() const { return shown_; }

 private:
  void Show(bool shown);

  bool shown_ = true;
  // The alpha each graphic had when faded, given back when shown.
  std::vector<std::pair<engine::Handle<engine::Graphic>, float>> faded_;
};

}  // namespace game
