#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The display part of the settings panel: a window or fullscreen, the resolution scale (the 3D
/// views drawn at 50 to 100 % of the window and scaled up), vsync and the frame cap. Each choice
/// applies at once and is stored; ApplyStored reads them back at the next start.
class DisplaySettings : public engine::Component {
 public:
  static constexpr int kMinScalePercent = 50;
  static constexpr int kScaleStepPercent = 10;
  /// The frame caps offered, in the carousel's order; 0 is none.
  static constexpr std::array<int, 4> kFrameCaps = {30, 60, 120, 0};

  /// The lit marks of the choices, and the carousels' values.
  engine::Handle<engine::GameObject> windowLit;
  engine::Handle<engine::GameObject> fullscreenLit;
  engine::Handle<engine::GameObject> vsyncOnLit;
  engine::Handle<engine::GameObject> vsyncOffLit;
  engine::Handle<engine::Text> scaleText;
  engine::Handle<engine::Text> capText;

  /// Shows what is in force (F11 and the command line change the window too).
  void OnEnable() override;

  /// 1 fullscreen, 0 a window.
  void SetFullscreen(int on);
  void ScaleDown();
  void ScaleUp();
  /// 1 on, 0 off.
  void SetVSync(int on);
  void CapDown();
  void CapUp();

  /// The stored display choices and quality level put in force; a stored value out of its range
  /// gives one log line and is left out (the build's setting stays).
  static void ApplyStored();
  /// The stored "QualityLevel" alone (a level started directly, without the menu).
  static void ApplyStoredQuality();

 private:
  void Show();
  void StepScale(int percent);
  void StepCap(int step);
};

}  // namespace game
