#pragma once
// The body of the customer-visit requests. Holds what the progress-report result screen sends to
// read the customer-tag change log of a report: the report's id and its customers
// ({"objId", "objName"} each).
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"
#include "platform/os/Value.h"

class PLCustomerVisitCommonRequestModel final
    : public PLModel<PLCustomerVisitCommonRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> progressId;
  os::Value objData;

  static Fields fields() { return {PL_FIELD(progressId), PL_FIELD(objData)}; }
};
