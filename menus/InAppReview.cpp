/*
 * Asks for a store review in two steps, request then launch, each polled once a frame until done.
 * Enabling the component starts RequestFlow, and only an error-free request goes on to LaunchFlow.
 * IsTryingToAskForReview stays true until a step reports an error or one frame after a successful
 * launch.
 */
#include "menus/InAppReview.h"

#include <string>

#include "engine/core/Debug.h"

namespace game {

void InAppReview::OnEnable() {
  IsTryingToAskForReview = true;
  StartCoroutine(RequestFlow());
}

engine::Sequence InAppReview::RequestFlow() {
  engine::Debug::Log("requestFlowOperationRoutine");
  myReviewManager = std::make_unique<engine::ReviewManager>();
  const auto request = myReviewManager->RequestReviewFlow();
  while (!request->IsDone()) co_await engine::NextFrame{};
  if (request->Error() != engine::ReviewErrorCode::NoError) {
    engine::Debug::Log("review info error: " + std::string(engine::ToString(request->Error())));
    IsTryingToAskForReview = false;
    co_return;
  }
  // LaunchFlow dereferences this optional, so it has to be filled before the call.
  myPlayReviewInfo = request->GetResult();
  co_await LaunchFlow();
}

engine::Sequence InAppReview::LaunchFlow() {
  engine::Debug::Log("launchFlowOperationRoutine");
  const auto launch = myReviewManager->LaunchReviewFlow(*myPlayReviewInfo);
  while (!launch->IsDone()) co_await engine::NextFrame{};
  // The info serves one launch and is dropped whatever the outcome; the next enable requests a new
  // one.
  myPlayReviewInfo.reset();
  if (launch->Error() != engine::ReviewErrorCode::NoError) {
    engine::Debug::Log("review launch error: " + std::string(engine::ToString(launch->Error())));
    IsTryingToAskForReview = false;
    co_return;
  }
  co_await engine::NextFrame{};
  IsTryingToAskForReview = false;
}

}  // namespace game
