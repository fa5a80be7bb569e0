#include "inspection/acceptance/service/PLUIManagerRequest.h"

PLUIManagerRequest::PLUIManagerRequest(std::shared_ptr<PLRequestRootModel> body)
    : PLRequest(std::move(body)) {
  setupKind(kKinds, ProjectManager);
}

void PLUIManagerRequest::fetchProjectManager(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}
