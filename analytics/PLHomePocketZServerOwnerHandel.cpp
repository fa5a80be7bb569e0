#include "analytics/PLHomePocketZServerOwnerHandel.h"

#include "analytics/PLHomePocketZServerOwnersurveyOwnerModel.h"
#include "analytics/PLHomePocketZServerPropertyDetailModel.h"
#include "analytics/PLHomePocketZServerPropertyModel.h"
#include "analytics/PLPocketZRequest.h"
#include "platform/os/MainQueue.h"

namespace {

constexpr std::uint64_t kLastListedKind = 15;

std::int64_t ownerRequestKind(std::uint64_t handelType) {
  return handelType > kLastListedKind ? PLPocketZRequest::kOwnerDetailKind
                                      : static_cast<std::int64_t>(handelType);
}

template <class Record>
PLHomePocketZServerOwnerHandel::Records ownerRecords(const os::Value& result) {
  PLHomePocketZServerOwnerHandel::Records out;
  for (auto& record : Record::fromArray(result)) out.push_back(std::move(record));
  return out;
}

}  // namespace

PLHomePocketZServerOwnerHandel::Records PLHomePocketZServerOwnerHandel::recordsOf(
    std::uint64_t handelType, const os::Value& result) {
  if (handelType > kLastListedKind) return {};
  if (handelType == 5) return ownerRecords<PLHomePocketZServerPropertyModel>(result);
  if (handelType >= 6 && handelType <= 14)
    return ownerRecords<PLHomePocketZServerPropertyDetailModel>(result);
  return ownerRecords<PLHomePocketZServerOwnersurveyOwnerModel>(result);
}

void PLHomePocketZServerOwnerHandel::homePocketZServerOwnerSurvey(
    std::shared_ptr<PLRequestRootModel> body, std::uint64_t handelType, Success success,
    Failed faild) {
  OS_ASSERT_MAIN_THREAD();
  auto request = std::make_shared<PLPocketZRequest>(std::move(body), ownerRequestKind(handelType));
  request->send(
      [handelType, success = std::move(success)](const os::Value& result) {
        // The detail answers of kinds above 15 have no reader: nobody is called.
        if (handelType > kLastListedKind) return;
        if (success) success(recordsOf(handelType, result));
      },
      [faild = std::move(faild)](const std::optional<std::string>& message) {
        if (faild) faild(message);
      });
}
