/*
 * Builds one-line texts from an error's or a placement's fields, for example "code: 520,
 * description: timeout".
 */
#include "engine/sdk/MediationTypes.h"

namespace engine {

std::string MediationError::ToString() const {
  return "code: " + std::to_string(code) + ", description: " + description;
}

std::string MediationPlacement::ToString() const {
  return "placement name: " + name + ", reward name: " + rewardName +
         ", reward amount: " + std::to_string(rewardAmount);
}

}  // namespace engine
