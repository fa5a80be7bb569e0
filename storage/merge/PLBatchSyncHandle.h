#pragma once
// The server calls that refresh and upload one batch, one handle class per inspection kind. The
// house-inspection handle lives in this layer (PLHouseHandle); the check-acceptance ("PLUIHandle")
// and second-line ("PLRXHandle") handles live with their subsystems above it, register under
// their names with os::ClassRegistry, and the offline engine makes one for each call (create()
// for the two above).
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

  // The refresh request with its watermark body (PLBuildingmodifyModel, PLUImodifyModel,
  // PLmodifyRXModel).
  virtual void fetchManageDataUpdateByModel(std::shared_ptr<PLRequestRootModel> body,
                                            Success success, Failure failure) = 0;
  // The upload request with the collected rows (PLHouseRequestModel,
  // PLUIRequestModel, PLRXRequestModel).
  virtual void fetchManageDataInsertByModel(std::shared_ptr<PLRequestRootModel> body,
                                            Success success, Failure failure) = 0;

  // A caller that must hear of every answer sets this before the call: a result that `success`
  // does not take (it is not a dictionary) goes here instead of nowhere.
  void setOtherResult(Success block) { otherResult_ = std::move(block); }

 protected:
  // `success` for handles that pass on dictionaries only: any other result goes to the block of
  // setOtherResult(), when there is one, and otherwise reaches neither block.
  Success whenDictionary(Success success) const;

 private:
  Success otherResult_;
};
