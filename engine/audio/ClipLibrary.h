#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The game's sounds, synthesised on first use and then shared: "click", "coin", "engine hum"
/// and "wind" (both loop seamlessly), "crash", "music1" and "music2" (short music loops).
class ClipLibrary {
 public:
  /// The clip with this name; an unknown name logs and gives nullptr.
  static AudioClipPtr Get(std::string_view name);
  static const std::vector<std::string_view>& Names();

  // The recipes, uncached.
  static AudioClipPtr MakeClick();
  static AudioClipPtr MakeCoin();
  static AudioClipPtr MakeEngineHum();
  static AudioClipPtr MakeWind();
  static AudioClipPtr MakeCrash();
  static AudioClipPtr MakeMusic1();
  static AudioClipPtr MakeMusic2();
};

}  // namespace engine
