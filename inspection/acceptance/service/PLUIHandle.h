#pragma once
// The check-acceptance request service, as far as the offline engine and the workbench use it:
// the refresh and the upload of a batch (`success` gets the response's result only when it is a
// dictionary; any other result reaches neither block), the user's project-manager entries and the
// addresses of the dashboard and BI pages. Registered by name ("PLUIHandle") so that the storage
// layer can create it (PLBatchSyncHandle). Holds no state. Called on the main thread.
#include <functional>
#include <memory>
#include <string>

#include "foundation/net/PLObject.h"
#include "storage/merge/PLBatchSyncHandle.h"
#include "storage/merge/PLUIDataRefreshControl.h"
#include "storage/merge/PLUIDataUploadControl.h"

class PLUIManagerModel;

class PLUIHandle final : public PLObject, public PLBatchSyncHandle {
 public:
  void fetchUIManageDataUpdateByModel(std::shared_ptr<PLUImodifyModel> body, Success success,
                                      Failure failure = {});
  void fetchUIManageDataInsertByModel(std::shared_ptr<PLUIRequestModel> body, Success success,
                                      Failure failure = {});

  // Project-manager history type of the signed-in account's stored answer.
  static constexpr int64_t kProjectManagerHistory = 10019;

  // The entries kept from the last array answer, at once when there are any, then the server's
  // answer on the main thread (an array answer is kept first, on the global queue). A failure
  // reaches `failure` only when nothing kept was handed over.
  void fetchProjectManager(std::shared_ptr<PLUIManagerModel> body, Success success,
                           Failure failure);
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
