/*
 * Sends the body through a PLPocketZRequest of the project kind and converts the raw result with
 * recordsOf before the caller's success block sees it.
 */
#include "analytics/PLHomePockertZServerProjectHandel.h"

#include "analytics/PLPocketZRequest.h"
#include "platform/os/MainQueue.h"

PLHomePockertZServerProjectHandel::Records PLHomePockertZServerProjectHandel::recordsOf(
    const os::Value& result) {
  return PLHomePockertZServerProjectModel::fromArray(result);
}

void PLHomePockertZServerProjectHandel::plHomePockertZServerProject(
    std::shared_ptr<PLHomePockertZServerProjectRequestModel> body, std::uint64_t requestType,
    Success success, Failed faild) {
  OS_ASSERT_MAIN_THREAD();
  (void)requestType;  // the body's paraType names the section
  auto request =
      std::make_shared<PLPocketZRequest>(std::move(body), PLPocketZRequest::kProjectKind);
  // Either block may be empty, and its answer is then dropped. A failure's message is passed on
  // unchanged, including an absent one.
  request->send(
      [success = std::move(success)](const os::Value& result) {
        if (success) success(recordsOf(result));
      },
      [faild = std::move(faild)](const std::optional<std::string>& message) {
        if (faild) faild(message);
      });
}
