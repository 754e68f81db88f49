#pragma once

#include <string>

namespace engine {

/// The ad formats the mediation SDK serves.
enum class MediationAdUnit { Banner, Interstitial, RewardedVideo };

/// Banner formats; Smart spans the screen width.
enum class MediationBannerSize { Banner, Large, Rectangle, Smart };
enum class MediationBannerPosition { Top, Bottom };

/// An error the mediation SDK reports with a failed load or show.
struct MediationError {
  static constexpr int kNotInitialised = 508;
  static constexpr int kNoFill = 509;
  static constexpr int kNetwork = 520;
  static constexpr int kShowFailed = 524;
  static constexpr int kAlreadyShowing = 526;

  int code = 0;
  std::string description;

  /// "code: 509, description: No ads to show"
  std::string ToString() const;
};

/// The placement a rewarded video was shown for, with its reward.
struct MediationPlacement {
  std::string name = "DefaultRewardedVideo";
  std::string rewardName = "Reward";
  int rewardAmount = 1;

  /// "placement name: DefaultRewardedVideo, reward name: Reward, reward amount: 1"
  std::string ToString() const;
};

}  // namespace engine
