/*
 * Simulates an in-app review in two steps, with outcomes and delay taken from the settings. A
 * request hands out a numbered ticket, a launch spends it, and both return a shared operation that
 * the service's scheduler finishes once BeginFrame has ticked it far enough. Outcomes, counters
 * and tickets are settled at the time of the call; only the finishing is delayed.
 */
#include "engine/sdk/ReviewManager.h"

#include <algorithm>
#include <string>

#include "engine/core/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/sdk/SdkSettings.h"

namespace engine {
namespace {
constexpr std::pair<ReviewErrorCode, std::string_view> kNames[] = {
    {ReviewErrorCode::NoError, "NoError"},
    {ReviewErrorCode::StoreNotFound, "StoreNotFound"},
    {ReviewErrorCode::ErrorRequestingFlow, "ErrorRequestingFlow"},
    {ReviewErrorCode::ErrorLaunchingFlow, "ErrorLaunchingFlow"},
    {ReviewErrorCode::InvalidTicket, "InvalidTicket"},
};

ReviewErrorCode ReadCode(std::string_view path) {
  const std::string text = BuildSettings::GetString(path, "NoError");
  ReviewErrorCode code = ReviewErrorCode::NoError;
  if (!ParseReviewErrorCode(text, code)) {
    Debug::LogWarning("Settings: " + std::string(path) + " \"" + text +
                      "\" is not a review result; using NoError");
  }
  return code;
}
}  // namespace

std::string_view ToString(ReviewErrorCode code) {
  for (const auto& [c, name] : kNames) {
    if (c == code) return name;
  }
  return "NoError";
}

// The match is exact, including case, and `out` is left untouched when nothing matches; ReadCode
// relies on that to keep its NoError.
bool ParseReviewErrorCode(std::string_view text, ReviewErrorCode& out) {
  for (const auto& [c, name] : kNames) {
    if (name == text) {
      out = c;
      return true;
    }
  }
  return false;
}

ReviewService::ReviewService()
    : requestResult(ReadCode("sdk.review.request")), launchResult(ReadCode("sdk.review.launch")) {
  latency_ = sdk_detail::ReadSeconds("sdk.review.latency", 0.0f);
}

ReviewService& ReviewService::Current() {
  return World::Current().Get<ReviewService>();
}

void ReviewService::BeginFrame() {
  scheduler_.TickCurrentWorld();
}

std::shared_ptr<ReviewOperation<ReviewInfo>> ReviewManager::RequestReviewFlow() {
  auto operation = std::make_shared<ReviewOperation<ReviewInfo>>();
  ReviewService& service = ReviewService::Current();
  ++service.requests_;
  const ReviewErrorCode result = service.requestResult;
  // After a failed request the id stays 0. Tickets are numbered from 1, so launching that id ends
  // in InvalidTicket.
  ReviewInfo info;
  if (result == ReviewErrorCode::NoError) {
    info.id = service.nextTicket_++;
    service.openTickets_.push_back(info.id);
  }
  // The lambda shares ownership, so the operation survives until it finishes even if the caller
  // drops it. The result is captured by value, so a later change to `requestResult` affects new
  // requests only.
  service.scheduler_.After(service.latency_,
                           [operation, result, info] { operation->Finish(result, info); });
  return operation;
}

std::shared_ptr<ReviewOperation<ReviewLaunched>> ReviewManager::LaunchReviewFlow(
    const ReviewInfo& info) {
  auto operation = std::make_shared<ReviewOperation<ReviewLaunched>>();
  ReviewService& service = ReviewService::Current();
  ++service.launches_;
  ReviewErrorCode result = service.launchResult;
  // A ticket is good for one dialog.
  const auto ticket = std::find(service.openTickets_.begin(), service.openTickets_.end(), info.id);
  if (ticket == service.openTickets_.end()) {
    result = ReviewErrorCode::InvalidTicket;
  } else {
    // The ticket is spent even if the launch is set to fail: with StoreNotFound configured, a
    // first launch reports StoreNotFound and a second one with the same ticket InvalidTicket.
    service.openTickets_.erase(ticket);
    if (result == ReviewErrorCode::NoError) ++service.dialogs_;
  }
  service.scheduler_.After(service.latency_,
                           [operation, result] { operation->Finish(result, ReviewLaunched{}); });
  return operation;
}

}  // namespace engine
