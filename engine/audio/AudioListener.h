#pragma once

#include "engine/core/Component.h"

namespace engine {

/// The ears of the scene. Only the global volume matters: every source is heard as 2D, so the
/// component itself (usually on the main camera) carries nothing.
class AudioListener : public Component {
 public:
  AudioListener() { SkipFrameHooks(); }
  /// The current world's listener volume, 0..1 (1 without a world).
  static float volume();
  /// Clamped to 0..1.
  static void SetVolume(float volume);
};

}  // namespace engine
