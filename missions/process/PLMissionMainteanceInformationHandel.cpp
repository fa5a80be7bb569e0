#include "missions/process/PLMissionMainteanceInformationHandel.h"

#include <limits>

#include "platform/os/MainQueue.h"

namespace {

class LetterRequest final : public PLRequest {
 public:
  LetterRequest(std::shared_ptr<PLRequestRootModel> body, std::int64_t kind)
      : PLRequest(std::move(body)) {
    setupKind(kKinds, kind);
  }
  void send(Success success, Failure failure) { sendKind(std::move(success), std::move(failure)); }

 private:
  static constexpr PLRequestKind kKinds[] = {
      {PLMissionMainteanceInformationHandel::UpsertCopier,
       "/app/fee/maintenanceNotification/contacter/upsert", PLRequestVerb::Post, PLBodyStyle::Json},
  };
};

}  // namespace

void PLMissionMainteanceInformationHandel::missionMaintenancesInformaiton(
    std::shared_ptr<PLRequestRootModel> body, std::uint64_t handelType, Success success,
    PLRequest::Failure failed) {
  OS_ASSERT_MAIN_THREAD();
  const auto kind =
      handelType > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
          ? std::int64_t{-1}
          : static_cast<std::int64_t>(handelType);
  auto request = std::make_shared<LetterRequest>(std::move(body), kind);
  auto self = this->self<PLMissionMainteanceInformationHandel>();
  request->send(
      [self, handelType, success = std::move(success)](const os::Value& result) {
        if (handelType == UpsertCopier && result.is_object())
          self->copier_ = PLNameSfidListModel::fromDictionary(result);
        if (success) success();
      },
      std::move(failed));
}
