/*
 * Numbers the queries and wraps both callbacks in a check against the shared counter, so an
 * outdated reply reaches neither the caller's block nor the toast.
 */
#include "workbench/report_forms/PLReportFormLatestQuery.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/os/MainQueue.h"
#include "ui/base/PLToast.h"

void PLReportFormLatestQuery::send(
    PLReportFormsHandel& handel, std::shared_ptr<PLReportFormRequestModel> body, uint64_t kind,
    std::function<void(const PLReportFormsHandel::Records&)> success) {
  OS_ASSERT_MAIN_THREAD();
  // With queries 1 and 2 sent, the reply to 1 compares 1 with 2 and is dropped.
  const uint64_t number = ++*latest_;
  // Weak, so replies still under way do not keep the counter alive once the sender is gone.
  std::weak_ptr<uint64_t> latest = latest_;
  auto isLatest = [latest, number] {
    auto current = latest.lock();
    return current && *current == number;
  };
  handel.reportFormHandelRequest(
      std::move(body), kind,
      [isLatest, success = std::move(success)](const PLReportFormsHandel::Records& list) {
        if (isLatest() && success) success(list);
      },
      [isLatest](const std::optional<std::string>& message) {
        if (isLatest()) PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
