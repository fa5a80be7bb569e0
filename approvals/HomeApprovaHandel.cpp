/*
 * Turns the service's calls into requests of one private class, whose table pairs a kind with its
 * path, verb and body style. A public request method asserts the main thread, builds that class
 * with the matching kind and gives its blocks to send, which wraps them for the base class. Only
 * the trail call reshapes its result; the survey calls pass on the raw value.
 */
#include "approvals/HomeApprovaHandel.h"

#include <optional>
#include <utility>

#include "foundation/net/PLRequest.h"
#include "platform/os/MainQueue.h"
#include "ui/style/PLConstants.h"

namespace {

class HomeApprovaRequest final : public PLRequest {
 public:
  enum Kind : std::int64_t { EvaluateTemplate = 1, Evaluate = 2, OrderDetail = 3 };

  HomeApprovaRequest(std::shared_ptr<PLRequestRootModel> body, Kind kind)
      : PLRequest(std::move(body)) {
    // The kind selects its row of kKinds, so a new Kind value needs a row of its own there.
    setupKind(kKinds, kind);
  }
  void send(HomeApprovaHandel::Success success, HomeApprovaHandel::Failure failure) {
    sendKind(
        [success = std::move(success)](const os::Value& result) {
          // Calling an empty std::function throws; this test and the one in the failure block let
          // a caller leave either out.
          if (success) success(result);
        },
        [failure = std::move(failure)](const std::optional<std::string>& message) {
          if (failure) failure(message.value_or(""));
        });
  }

 private:
  static constexpr PLRequestKind kKinds[] = {
      {EvaluateTemplate, PLEvaluateTemplatePath, PLRequestVerb::Get},
      {Evaluate, PLEvaluatePath, PLRequestVerb::Post, PLBodyStyle::Json},
      {OrderDetail, PLQuoteApproveOrderDetailPath, PLRequestVerb::Get},
  };
};

}  // namespace

HomeApprovaHandel HomeApprovaHandel::initWithType(handelType) {
  return HomeApprovaHandel();
}

void HomeApprovaHandel::requestQuoteApproveOrderDetail(
    handelType, std::shared_ptr<PLOnlineCommonRequestModel> body, TrailSuccess success,
    Failure failure) const {
  OS_ASSERT_MAIN_THREAD();
  std::make_shared<HomeApprovaRequest>(std::move(body), HomeApprovaRequest::OrderDetail)
      ->send(
          [success = std::move(success)](const os::Value& result) {
            // A result that is no object still counts as success and arrives as a null record, so
            // the block must test its argument.
            if (success) success(PLHomeApprovaResultModel::fromResult(result));
          },
          std::move(failure));
}

void HomeApprovaHandel::requestEvaluateTemplate(std::shared_ptr<PLRequestRootModel> body,
                                                Success success, Failure failure) const {
  OS_ASSERT_MAIN_THREAD();
  std::make_shared<HomeApprovaRequest>(std::move(body), HomeApprovaRequest::EvaluateTemplate)
      ->send(std::move(success), std::move(failure));
}

void HomeApprovaHandel::submitEvaluate(handelType, std::shared_ptr<PLRequestRootModel> body,
                                       Success success, Failure failure) const {
  OS_ASSERT_MAIN_THREAD();
  std::make_shared<HomeApprovaRequest>(std::move(body), HomeApprovaRequest::Evaluate)
      ->send(std::move(success), std::move(failure));
}
