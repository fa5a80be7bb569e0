/*
 * Sends the personal-centre requests through the shared request layer. The table ties each type to
 * its path, verb and body style, setupKind picks the entry and sendKind sends it. Answers end in
 * the caller's blocks, with feedback records stored first.
 */
#include "account/PLPersonalHandel.h"

#include "platform/os/MainQueue.h"

namespace {

constexpr PLRequestKind kKinds[] = {
    {PLPersonalHandel::LoginOut, "/app/base/auth/loginOut", PLRequestVerb::Get},
    {PLPersonalHandel::Feedback, "/app/home/feedback", PLRequestVerb::Post, PLBodyStyle::Json},
    {PLPersonalHandel::FeedbackList, "/app/home/queryFeedback?pageNo=1&pageSize=100",
     PLRequestVerb::Post, PLBodyStyle::Form},
    {PLPersonalHandel::SaveAppUser, "uaa/app/base/auth/saveAppUser", PLRequestVerb::Post,
     PLBodyStyle::Json},
};

}  // namespace

PLPersonalHandel::PLPersonalHandel(std::shared_ptr<PLRequestRootModel> body)
    : PLRequest(std::move(body)) {}

void PLPersonalHandel::personalSeetingRequestWithHandelType(std::int64_t type, SuccessBlock success,
                                                            FailedBlock failed) {
  OS_ASSERT_MAIN_THREAD();
  // The request layer would answer an unknown kind with a failure; these callers expect silence.
  if (type < LoginOut || type > SaveAppUser) return;
  setupKind(kKinds, type);
  // The answer may outlive this object. If it is gone the records are dropped, yet the success
  // block still runs.
  std::weak_ptr<PLPersonalHandel> weak = weakSelf<PLPersonalHandel>();
  sendKind(
      [weak, type, success = std::move(success)](const os::Value& result) {
        auto self = weak.lock();
        // The records are in place before the success block runs, so that block can read
        // dataArrary straight away.
        if (self && type == FeedbackList)
          if (auto records = feedbackRecordsFromResult(result))
            self->dataArrary_ = std::move(*records);
        if (success) success();
      },
      [failed = std::move(failed)](const std::optional<std::string>& message) {
        if (failed) failed(message);
      });
}

std::optional<std::vector<std::shared_ptr<PLFeedbackListModel>>>
PLPersonalHandel::feedbackRecordsFromResult(const os::Value& result) {
  // An object without "feedbackList" gives an empty list, which replaces the earlier records.
  if (!result.is_object()) return std::nullopt;
  return PLFeedbackListModel::fromArray(os::member(result, "feedbackList"));
}
