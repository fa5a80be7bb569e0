#pragma once
// The one body of every customer-visit request: a new visit (type, time in milliseconds, visitor,
// companions, summary, reason, the customer's words, room and linked orders joined by ","), the
// visit list of a room, and the tag change log of a saved visit or of a mission's progress report
// ({"objId", "objName"} per customer in objData, null for a missing value). Fields left unset are
// not sent.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"
#include "platform/os/Value.h"

class PLCustomerVisitCommonRequestModel final
    : public PLModel<PLCustomerVisitCommonRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> visitType;
  std::optional<std::int64_t> visitTime;
  std::optional<std::string> visitorId;
  std::optional<std::string> partner;
  std::optional<std::string> summary;
  std::optional<std::string> visitReason;
  std::optional<std::string> custAppeal;
  std::optional<std::string> roomId;
  std::optional<std::string> visitId;
  std::optional<std::string> progressId;
  os::Value objData;
  std::optional<std::string> orderIds;

  static Fields fields() {
    return {PL_FIELD(visitType), PL_FIELD(visitTime),   PL_FIELD(visitorId),  PL_FIELD(partner),
            PL_FIELD(summary),   PL_FIELD(visitReason), PL_FIELD(custAppeal), PL_FIELD(roomId),
            PL_FIELD(visitId),   PL_FIELD(progressId),  PL_FIELD(objData),    PL_FIELD(orderIds)};
  }
};
