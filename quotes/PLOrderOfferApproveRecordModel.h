#pragma once
// One row of the quote approval lists, and the lists' filter body: as a body only the filters
// that were set travel (paging goes in the query). The mission detail makes one with only offerId
// to open a quote's approval detail.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"
#include "foundation/text/PLDecimal.h"

class PLOrderOfferApproveRecordModel final
    : public PLModel<PLOrderOfferApproveRecordModel, PLRequestRootModel> {
 public:
  // Filters: "2" pending, "0,1" decided, "0" agreed, "1" disagreed; days as "yyyy-MM-dd".
  std::optional<std::string> approveStatusS;
  std::optional<std::string> offerCreatedTimeBegin;
  std::optional<std::string> offerCreatedTimeEnd;
  // Row fields.
  std::optional<std::string> roomName;
  std::optional<std::string> positionName;
  std::optional<std::string> posProductionName;
  std::optional<std::string> problemName;
  std::optional<std::string> createdByName;
  std::optional<PLDecimal> price;
  std::optional<std::string> createdTime;
  std::optional<std::string> offerId;
  std::optional<std::string> approveStatus;
  std::optional<std::string> createdByMobile;

  static Fields fields() {
    return {PL_FIELD(approveStatusS),
            PL_FIELD(offerCreatedTimeBegin),
            PL_FIELD(offerCreatedTimeEnd),
            PL_FIELD(roomName),
            PL_FIELD(positionName),
            PL_FIELD(posProductionName),
            PL_FIELD(problemName),
            PL_FIELD(createdByName),
            PL_FIELD(price),
            PL_FIELD(createdTime),
            PL_FIELD(offerId),
            PL_FIELD(approveStatus),
            PL_FIELD(createdByMobile)};
  }
};
