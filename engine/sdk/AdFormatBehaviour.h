#pragma once

#include <string_view>

#include "engine/sdk/OutcomePattern.h"

namespace engine {

/// How a simulated advertising format behaves. Tests change the fields of an SDK's behaviour
/// directly (the controllable test mode); runs read them from the settings.
struct AdFormatBehaviour {
  OutcomePattern fill = OutcomePattern::Always();
  float latencySeconds = 0.5f;  ///< real seconds from a load request to its answer
  float videoSeconds = 5.0f;    ///< how long a full-screen ad plays
  OutcomePattern loadFailure = OutcomePattern::Never();  ///< loads that fail with a network error
  OutcomePattern showFailure = OutcomePattern::Never();  ///< shows that fail to present
  /// Full-screen ads stay on screen until the test completes or closes them.
  bool holdOpen = false;

  /// Reads "<path>.fill", ".latency", ".videoLength", ".loadFailure", ".showFailure" and
  /// ".holdOpen"; missing values keep the defaults above, bad ones are logged.
  static AdFormatBehaviour FromSettings(std::string_view path);
};

}  // namespace engine
