#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class DrawList2D;

/// Thin streaks rushing out from the middle of the picture towards its edges, on the camera of
/// its object, drawn from a post-render hook before the UI while that camera is the one on top.
/// The game sets `strength` from the speed; at low quality nothing is drawn.
class SpeedLines : public Component {
 public:
  /// 0 shows nothing, 1 every streak at full length and opacity.
  float strength = 0.0f;
  /// Streaks in the picture at full strength.
  int count = 56;
  /// Lowest quality level that draws them.
  int minQuality = 1;
  Color color{0.92f, 0.96f, 1.0f, 1.0f};

  /// Adds this frame's streaks to `list`; further calls in the same frame, at low quality, at
  /// no strength or while disabled add nothing.
  void Draw(DrawList2D& list);

  void OnEnable() override;
  void OnDisable() override;

 private:
  int hookId_ = 0;
  std::uint64_t drawnFrame_ = ~std::uint64_t{0};
};

}  // namespace engine
