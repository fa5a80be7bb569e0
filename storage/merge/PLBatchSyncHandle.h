#pragma once
// The server calls that refresh and upload one batch, for the inspection kinds whose request
// services live with their subsystems above the storage layer: check-acceptance ("PLUIHandle")
// and the second line ("PLRXHandle"). Those classes register under their names with
// os::ClassRegistry; the offline engine makes a new handle for each call with create() and sends
// its bodies through this interface.
//
// Calls start on the caller's thread; the blocks run on the main queue, as the request layer
// delivers them. Which results reach `success` is the handle's rule (see each handle).
#include <memory>
#include <string>

#include "foundation/net/PLRequest.h"

class PLBatchSyncHandle {
 public:
  using Success = PLRequest::Success;
  using Failure = PLRequest::Failure;

  static constexpr const char* kCheckAcceptance = "PLUIHandle";
  static constexpr const char* kSecondLine = "PLRXHandle";

  virtual ~PLBatchSyncHandle() = default;

  // A new handle of the class registered under `className`; nullptr when none is.
  static std::shared_ptr<PLBatchSyncHandle> create(const std::string& className);

  // The refresh request with its watermark body (PLUImodifyModel, PLmodifyRXModel).
  virtual void fetchManageDataUpdateByModel(std::shared_ptr<PLRequestRootModel> body,
                                            Success success, Failure failure) = 0;
  // The upload request with the collected rows (PLUIRequestModel, PLRXRequestModel).
  virtual void fetchManageDataInsertByModel(std::shared_ptr<PLRequestRootModel> body,
                                            Success success, Failure failure) = 0;
};
