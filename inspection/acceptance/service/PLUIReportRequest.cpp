#include "inspection/acceptance/service/PLUIReportRequest.h"

PLUIReportRequest::PLUIReportRequest(std::shared_ptr<PLRequestRootModel> body)
    : PLRequest(std::move(body)) {
  setupKind(kKinds, Report);
}

void PLUIReportRequest::fetchUIReportByModel(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}
