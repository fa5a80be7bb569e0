#pragma once
// What the workbench's services send alike: a request of a body to a path with the body as JSON,
// and a failure block handing the message on to a caller's block that may be empty.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLRequest.h"

namespace WorkbenchRequest {

inline std::shared_ptr<PLRequest> json(std::shared_ptr<PLRequestRootModel> body, const char* path) {
  auto request = std::make_shared<PLRequest>(std::move(body));
  request->setUrl(std::string(path));
  request->setIsNeedBodyToSendParas(true);
  return request;
}

inline PLRequest::Failure passFailure(
    std::function<void(const std::optional<std::string>&)> failed) {
  return [failed = std::move(failed)](const std::optional<std::string>& message) {
    if (failed) failed(message);
  };
}

}  // namespace WorkbenchRequest
