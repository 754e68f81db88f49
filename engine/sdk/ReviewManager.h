#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/sdk/SdkScheduler.h"

namespace engine {

/// How a review request or launch ended.
enum class ReviewErrorCode {
  NoError,
  StoreNotFound,
  ErrorRequestingFlow,
  ErrorLaunchingFlow,
  InvalidTicket,
};
/// The code's name ("NoError", "StoreNotFound", ...).
std::string_view ToString(ReviewErrorCode code);
/// The code named by `text`; false when it names none.
bool ParseReviewErrorCode(std::string_view text, ReviewErrorCode& out);

/// The ticket for one review dialog; it can be launched once.
struct ReviewInfo {
  int id = 0;
};

/// One asynchronous review operation; finishes on a later frame.
template <typename T>
class ReviewOperation {
 public:
  bool IsDone() const { return done_; }
  ReviewErrorCode Error() const { return error_; }
  /// The ticket of a finished request (empty otherwise).
  const T& GetResult() const { return result_; }
  void Finish(ReviewErrorCode error, T result) {
    error_ = error;
    result_ = result;
    done_ = true;
  }

 private:
  bool done_ = false;
  ReviewErrorCode error_ = ReviewErrorCode::NoError;
  T result_{};
};

struct ReviewLaunched {};

/// Stand-in for the in-app review service. Results come from the settings
/// ("sdk.review.request", "sdk.review.launch": a code name, default "NoError"); each operation
/// finishes after "sdk.review.latency" real seconds (default 0: the next frame).
class ReviewService final : public Subsystem {
 public:
  ReviewService();
  static ReviewService& Current();

  int order() const override { return 8; }
  void BeginFrame() override;

  // Controllable test mode.
  ReviewErrorCode requestResult = ReviewErrorCode::NoError;
  ReviewErrorCode launchResult = ReviewErrorCode::NoError;
  int requests() const { return requests_; }
  int launches() const { return launches_; }
  /// Dialogs that would have been shown.
  int dialogsShown() const { return dialogs_; }

 private:
  friend class ReviewManager;
  SdkScheduler scheduler_;
  float latency_ = 0.0f;
  int nextTicket_ = 1;
  int requests_ = 0;
  int launches_ = 0;
  int dialogs_ = 0;
  std::vector<int> openTickets_;
};

/// The game's handle on the review service (one per prompt).
class ReviewManager {
 public:
  std::shared_ptr<ReviewOperation<ReviewInfo>> RequestReviewFlow();
  std::shared_ptr<ReviewOperation<ReviewLaunched>> LaunchReviewFlow(const ReviewInfo& info);
};

}  // namespace engine
