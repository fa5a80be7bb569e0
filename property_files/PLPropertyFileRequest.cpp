/*
 * Binds a body to the kKinds row of its request type on construction; sending is left wholly to
 * PLRequest.
 */
#include "property_files/PLPropertyFileRequest.h"

PLPropertyFileRequest::PLPropertyFileRequest(std::shared_ptr<PLRequestRootModel> body,
                                             std::int64_t requestType)
    : PLRequest(std::move(body)) {
  setupKind(kKinds, requestType);
}

void PLPropertyFileRequest::send(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}
