/*
 * Runs the review flow in its two steps: a request yields a ticket, and a launch uses that ticket
 * to show the dialog. The outcome of each step comes from build settings that are written before
 * the manager is created. Operations are started first and finish when the world steps a frame, so
 * results are read only after that.
 */
#include "engine/sdk/ReviewManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/sdk/SdkTestSupport.h"

namespace engine::test {
namespace {

// The two setting texts and the codes they must lead to. launchCode is not checked when the
// request fails, because the test stops there without a ticket.
struct ReviewCase {
  const char* request;
  const char* launch;
  ReviewErrorCode requestCode;
  ReviewErrorCode launchCode;
};

void PrintTo(const ReviewCase& c, std::ostream* os) {
  *os << c.request << "_" << c.launch;
}

class ReviewServiceTest : public ::testing::TestWithParam<ReviewCase> {};

TEST_P(ReviewServiceTest, RequestAndLaunchFinishWithTheConfiguredCodes) {
  const ReviewCase& c = GetParam();
  SdkWorld w;
  BuildSettings::Set("sdk.review.request", c.request);
  BuildSettings::Set("sdk.review.launch", c.launch);
  ReviewManager manager;
  const auto request = manager.RequestReviewFlow();
  EXPECT_FALSE(request->IsDone());
  w.Frames(1);
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(request->Error(), c.requestCode);
  if (request->Error() != ReviewErrorCode::NoError) return;

  const auto launch = manager.LaunchReviewFlow(request->GetResult());
  w.Frames(1);
  ASSERT_TRUE(launch->IsDone());
  EXPECT_EQ(launch->Error(), c.launchCode);
  // The bool is compared as a number: one dialog after a successful launch, none after a failed
  // one.
  EXPECT_EQ(ReviewService::Current().dialogsShown(), c.launchCode == ReviewErrorCode::NoError);
}

// The last case shows that an unknown setting text counts as NoError.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReviewServiceTest,
    ::testing::Values(
        ReviewCase{"NoError", "NoError", ReviewErrorCode::NoError, ReviewErrorCode::NoError},
        ReviewCase{"StoreNotFound", "NoError", ReviewErrorCode::StoreNotFound,
                   ReviewErrorCode::NoError},
        ReviewCase{"ErrorRequestingFlow", "NoError", ReviewErrorCode::ErrorRequestingFlow,
                   ReviewErrorCode::NoError},
        ReviewCase{"NoError", "ErrorLaunchingFlow", ReviewErrorCode::NoError,
                   ReviewErrorCode::ErrorLaunchingFlow},
        ReviewCase{"nonsense", "NoError", ReviewErrorCode::NoError, ReviewErrorCode::NoError}),
    [](const auto& info) { return std::string(info.param.request) + "_" + info.param.launch; });

TEST(ReviewTicketTest, ATicketLaunchesOnceAndCodesHaveNames) {
  SdkWorld w;
  ReviewManager manager;
  const auto request = manager.RequestReviewFlow();
  w.Frames(1);
  const auto first = manager.LaunchReviewFlow(request->GetResult());
  // Both launches start before a frame runs, yet only the first succeeds, so a ticket cannot be
  // used twice even while its first launch is pending.
  const auto second = manager.LaunchReviewFlow(request->GetResult());
  w.Frames(1);
  EXPECT_EQ(first->Error(), ReviewErrorCode::NoError);
  EXPECT_EQ(second->Error(), ReviewErrorCode::InvalidTicket);
  EXPECT_EQ(ToString(ReviewErrorCode::ErrorRequestingFlow), "ErrorRequestingFlow");
  ReviewErrorCode parsed{};
  EXPECT_TRUE(ParseReviewErrorCode("StoreNotFound", parsed));
  EXPECT_EQ(parsed, ReviewErrorCode::StoreNotFound);
}

}  // namespace
}  // namespace engine::test
