#pragma once
// One customer visit as the server lists it. Every field is optional text.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLCustmoerVisitCommonModel final : public PLModel<PLCustmoerVisitCommonModel> {
 public:
  std::optional<std::string> visitType;
  // A display text as the server sends it.
  std::optional<std::string> visitTime;
  std::optional<std::string> visitorId;
  std::optional<std::string> partner;
  std::optional<std::string> summary;
  std::optional<std::string> visitReason;
  std::optional<std::string> custAppeal;
  std::optional<std::string> visitorName;
  std::optional<std::string> visitName;
  std::optional<std::string> id;
  // The linked repair and complaint orders, joined by ",".
  std::optional<std::string> orderIds;

  static Fields fields() {
    return {PL_FIELD(visitType), PL_FIELD(visitTime),   PL_FIELD(visitorId),  PL_FIELD(partner),
            PL_FIELD(summary),   PL_FIELD(visitReason), PL_FIELD(custAppeal), PL_FIELD(visitorName),
            PL_FIELD(visitName), PL_FIELD(id),          PL_FIELD(orderIds)};
  }
};
