#pragma once
// The administrator home request: the body posted as JSON to "/app/home/getAdministratorDataAll".
#include <memory>

#include "foundation/net/PLRequest.h"

class PLHomeRequestModel final : public PLRequest {
 public:
  static constexpr const char* kPath = "/app/home/getAdministratorDataAll";

  explicit PLHomeRequestModel(std::shared_ptr<PLRequestRootModel> body);
};
