#pragma once
// The second-line request service: the account's batch list, and the refresh and the upload of
// a batch building. `success` gets the response's result as it comes (null when it
// is missing), `failure`, when given, the request layer's text. Registered by name
// ("PLRXHandle") so that the storage layer can create it (PLBatchSyncHandle). Holds no state.
#include <memory>

#include "foundation/net/PLObject.h"
#include "storage/merge/PLBatchSyncHandle.h"
#include "storage/merge/PLRXDataRefreshControl.h"
#include "storage/merge/PLRXDataUploadControl.h"

class PLRXHandle final : public PLObject, public PLBatchSyncHandle {
 public:
  // Marks the body as the batch list (`requsteTpye` 0) before sending it; the result is the list
  // of batch buildings (PLRXBaseInfoModel::batchListFromResult reads it).
  void fetchRXBatchInfoDataByModel(std::shared_ptr<PLRXRequestModel> body, Success success,
                                   Failure failure = {});
  void fetchRXManageDataUpdateByModel(std::shared_ptr<PLmodifyRXModel> body, Success success,
                                      Failure failure = {});
  // Marks the body as an upload (`requsteTpye` 2) before sending it.
  void fetchRXManageDataInsertByModel(std::shared_ptr<PLRXRequestModel> body, Success success,
                                      Failure failure = {});

  void fetchManageDataUpdateByModel(std::shared_ptr<PLRequestRootModel> body, Success success,
                                    Failure failure) override;
  void fetchManageDataInsertByModel(std::shared_ptr<PLRequestRootModel> body, Success success,
                                    Failure failure) override;
};
