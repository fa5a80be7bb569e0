#include "inspection/rx/PLRXRequest.h"

#include "storage/merge/PLRXDataRefreshControl.h"
#include "storage/merge/PLRXDataUploadControl.h"

PLRXRequest::PLRXRequest(std::shared_ptr<PLRequestRootModel> body) : PLRequest(body) {
  if (std::dynamic_pointer_cast<PLmodifyRXModel>(body)) {
    setUrl("/yqxcka/rx/app/getRxCkaUpdateData");
  } else if (auto upload = std::dynamic_pointer_cast<PLRXRequestModel>(body);
             upload && upload->requsteTpye != 0) {
    setUrl("/yqxcka/rx/app/upload");
  }
}

void PLRXRequest::updateRXBatchInfoData(Success success, Failure failure) {
  setIsNeedBodyToSendParas(true);
  startRequest(std::move(success), std::move(failure));
}
