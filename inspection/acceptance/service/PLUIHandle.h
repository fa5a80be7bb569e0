#pragma once
// The check-acceptance request service: every exchange of the check-acceptance screens with the
// back-end, and the refresh and the upload of a batch for the offline engine (`success` gets the
// response's result only when it is a dictionary; any other result reaches neither block).
// Registered by name ("PLUIHandle") so that the storage layer can create it (PLBatchSyncHandle).
// Holds no state; every operation makes a new request. Called on the main thread; blocks run on
// the main queue unless an operation says otherwise. Failure texts are the request layer's.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "storage/merge/PLBatchSyncHandle.h"
#include "storage/merge/PLUIDataRefreshControl.h"
#include "storage/merge/PLUIDataUploadControl.h"

class PLUIManagerModel;
class PLUIHomeModel;
class PLUISignModel;
class PLUIfileModel;

class PLUIHandle final : public PLObject, public PLBatchSyncHandle {
 public:
  void fetchUIManageDataUpdateByModel(std::shared_ptr<PLUImodifyModel> body, Success success,
                                      Failure failure = {});
  void fetchUIManageDataInsertByModel(std::shared_ptr<PLUIRequestModel> body, Success success,
                                      Failure failure = {});

  // History types of the signed-in account's stored answers: the overview (`interval` 0), the
  // dashboard (one slot for every period) and the project-manager entries.
  static constexpr int64_t kOverviewHistory = 10017;
  static constexpr int64_t kDashboardHistory = 10018;
  static constexpr int64_t kProjectManagerHistory = 10019;

  // The two stored operations: the answer kept from the last good reply of the slot, at once and
  // before the request goes out, then the server's answer on the main thread (a reply of the
  // slot's kind, a dictionary for the board and an array for the managers, is kept first, on the
  // global queue, replacing the file). A failure reaches `failure` only when nothing kept was
  // handed over.
  void fetchOverviewData(std::shared_ptr<PLUIHomeModel> body, Success success, Failure failure);
  void fetchProjectManager(std::shared_ptr<PLUIManagerModel> body, Success success,
                           Failure failure);
  static int64_t historyTypeOfInterval(int64_t interval);

  // The server's batches (an array; the body is an empty upload model, so the GET has no query).
  void fetchCkaBatchInfoDataByModel(std::shared_ptr<PLUIRequestModel> body, Success success,
                                    Failure failure = {});
  // The signing exchanges and the batch's next step: the body's `requestStep` alone chooses the
  // path, whichever of these sends it.
  void fetchGetSmsCode(std::shared_ptr<PLUISignModel> body, Success success, Failure failure = {});
  // `success` gets the SMS token (smsTokenOf).
  void fetchVerifyCode(std::shared_ptr<PLUISignModel> body, Success success, Failure failure = {});
  void fetchSignConfirm(std::shared_ptr<PLUISignModel> body, Success success, Failure failure = {});
  void fetchSignReject(std::shared_ptr<PLUISignModel> body, Success success, Failure failure = {});
  void fetchStartSign(std::shared_ptr<PLUISignModel> body, Success success, Failure failure = {});
  void fetchNextStep(std::shared_ptr<PLUISignModel> body, Success success, Failure failure = {});
  void fetchSignEngineer(std::shared_ptr<PLUISignModel> body, Success success,
                         Failure failure = {});
  // A dictionary: "downloadUrl" and "asyncNews" (reportAddressOf, reportNewsOf).
  void fetchUIReportByModel(std::shared_ptr<PLUIfileModel> body, Success success,
                            Failure failure = {});

  // ---- reading the answers ----

  // One list row per object of a batch-list answer; nothing when the answer is not an array.
  static std::optional<std::vector<std::shared_ptr<PLUIBaseInfoModel>>> batchRowsOf(
      const os::Value& result);
  // The code check's token as the sign request carries it back: a text as it is, a number as its
  // decimal text; nothing for an empty text or any other answer.
  static std::optional<std::string> smsTokenOf(const os::Value& result);
  // The report's address: "downloadUrl" when it is a text that is neither empty nor "(null)".
  static std::optional<std::string> reportAddressOf(const os::Value& result);
  // The message shown when there is no address: the text of "asyncNews", or "".
  static std::string reportNewsOf(const os::Value& result);
  // The address of a page ("result") for the type; `result` runs on the global queue, so the
  // caller moves to the main queue itself; `failt` gets the request layer's text.
  using PageResult = std::function<void(const os::Value& address)>;
  void homeToGetDashboard(const std::string& type, PageResult result, Failure failt);
  void homeToGetQuickBiUrl4App(const std::string& type, PageResult result, Failure failt);

  void fetchManageDataUpdateByModel(std::shared_ptr<PLRequestRootModel> body, Success success,
                                    Failure failure) override;
  void fetchManageDataInsertByModel(std::shared_ptr<PLRequestRootModel> body, Success success,
                                    Failure failure) override;
};
