#pragma once
// The check-acceptance request service, as far as the offline engine uses it: the refresh and
// the upload of a batch. Each call makes and starts one request; `success` gets the response's
// result only when it is a dictionary (any other result reaches neither block), `failure`, when
// given, the request layer's text. Registered by name ("PLUIHandle") so that the storage layer
// can create it (PLBatchSyncHandle). Holds no state.
#include <memory>

#include "foundation/net/PLObject.h"
#include "storage/merge/PLBatchSyncHandle.h"
#include "storage/merge/PLUIDataRefreshControl.h"
#include "storage/merge/PLUIDataUploadControl.h"

class PLUIHandle final : public PLObject, public PLBatchSyncHandle {
 public:
  void fetchUIManageDataUpdateByModel(std::shared_ptr<PLUImodifyModel> body, Success success,
                                      Failure failure = {});
  void fetchUIManageDataInsertByModel(std::shared_ptr<PLUIRequestModel> body, Success success,
                                      Failure failure = {});

  void fetchManageDataUpdateByModel(std::shared_ptr<PLRequestRootModel> body, Success success,
                                    Failure failure) override;
  void fetchManageDataInsertByModel(std::shared_ptr<PLRequestRootModel> body, Success success,
                                    Failure failure) override;
};
