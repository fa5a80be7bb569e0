/*
 * Picks the path from the body's interval at construction and sends it on fetch; a null body
 * counts as interval 0.
 */
#include "inspection/acceptance/service/PLGetUIHomeRequest.h"

#include "inspection/acceptance/service/PLUIHomeModel.h"

PLGetUIHomeRequest::PLGetUIHomeRequest(std::shared_ptr<PLUIHomeModel> body) : PLRequest(body) {
  setupKind(kKinds, body && body->interval != 0 ? Dashboard : Overview);
}

void PLGetUIHomeRequest::fetchUIHomeData(Success success, Failure failure) {
  sendKind(std::move(success), std::move(failure));
}
