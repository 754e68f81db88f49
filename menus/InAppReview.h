#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/sdk/ReviewManager.h"

namespace game {

/// Asks the store's review service for its rating dialog each time the level-complete panel
/// shows; the service decides whether a dialog appears.
class InAppReview : public engine::Component {
 public:
  std::unique_ptr<engine::ReviewManager> myReviewManager;
  bool IsTryingToAskForReview = false;
  std::optional<engine::ReviewInfo> myPlayReviewInfo;

  void OnEnable() override;

  engine::Sequence RequestFlow();
  engine::Sequence LaunchFlow();
};

}  // namespace game
