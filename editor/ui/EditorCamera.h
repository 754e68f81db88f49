#pragma once

#include <functional>

#include "editor/ui/OrbitView.h"
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

namespace game {

/// The editor's camera, driven as in a modelling tool: orbit with the right button or Alt and
/// the left, pan with the middle button or Shift and a button, zoom with the wheel, F frames the
/// selection. On a pad (whose stick works the panels) the shoulders orbit, the triggers zoom and
/// Y frames. Drags that start over a panel belong to the panel.
class EditorCamera final : public engine::Component {
 public:
  OrbitView view;
  /// What F (and the pad's Y) asks for: framing the selection.
  std::function<void()> onFrameKey;

  static constexpr float kDegreesPerPixel = 0.3f;
  static constexpr float kPadDegreesPerSecond = 120.0f;
  static constexpr float kPadZoomStepsPerSecond = 4.0f;

  /// Centres the view on a box and places the camera there at once.
  void Frame(const engine::Bounds& box);
  /// Puts the camera where the view says.
  void Apply();

  void LateUpdate() override;

 private:
  enum class Drag { None, Orbit, Pan };
  void ReadMouse();
  void ReadPad();

  Drag drag_ = Drag::None;
  engine::Vector2 lastPointer_;
};

}  // namespace game
