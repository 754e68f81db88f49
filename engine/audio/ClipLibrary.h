#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The game's sounds, shared once made: "click", "coin", "engine hum" and "wind" (both loop
/// seamlessly), "crash", "music1" and "music2" (short music loops). Their samples are synthesised
/// only when a sound device plays them, or ahead of that on worker threads (PrepareAll), so a run
/// without a device never spends time on them.
class ClipLibrary {
 public:
  /// The clip with this name; an unknown name logs and gives nullptr.
  static AudioClipPtr Get(std::string_view name);
  static const std::vector<std::string_view>& Names();
  /// Starts synthesising every clip on worker threads, so the first play does not stall a frame.
  static void PrepareAll();

  /// The clip made now and uncached (tests).
  static AudioClipPtr Make(std::string_view name);
};

}  // namespace engine
