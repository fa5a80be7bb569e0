#pragma once
// The mission lists' filter conditions, and the body of one list page built from them. Absent
// properties are left out; an empty text travels as an empty text. The paging fields of the base
// travel in the query. The time ranges hold millisecond time stamps in a screen's filter and
// "yyyy-MM-dd" dates in a body.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRequestRootModel.h"

class PLHaveDoneListRequestModel final
    : public PLModel<PLHaveDoneListRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> type;  // side of an option-list query: "0" to-do, "1" done
  std::optional<std::string> appAccount;
  std::optional<std::string> appAccountId;
  std::optional<std::string> orderTypeCodeStr;
  std::optional<std::string> orderStatusCodeStr;  // codes, and "1" for missions set aside
  std::optional<std::string> isPendingStr;        // "pendingQuery" or ""
  std::optional<std::string> keyword;
  std::optional<std::string> orderByField;
  std::optional<std::string> sortOrder;
  std::optional<std::string> acceptStartTime;
  std::optional<std::string> acceptEndTime;
  std::optional<std::int64_t> projectId;
  std::optional<std::int64_t> stageId;
  std::optional<std::string> buildingIds;
  std::optional<std::string> buliderIds;
  std::optional<std::string> isActivate;
  std::optional<std::string> orderWayStr;
  std::optional<std::string> isRemind;
  std::optional<std::string> requestSourceTypeId;  // labels in a filter, codes in a body
  std::optional<std::string> closedStartTime;
  std::optional<std::string> closedEndTime;
  std::optional<std::string> createdStartTime;
  std::optional<std::string> createdEndTime;
  std::optional<std::string> companyId;
  std::optional<std::string> buliderNames;
  std::optional<std::string> projectName;
  std::optional<std::string> stageName;
  std::optional<std::string> buildingName;
  std::optional<std::string> orderType;
  std::optional<std::string> orderStatus;
  std::optional<std::vector<std::string>> orderStatusCodeArray;
  std::optional<std::string> permission;

  static Fields fields() {
    return {
        PL_FIELD(type),
        PL_FIELD(appAccount),
        PL_FIELD(appAccountId),
        PL_FIELD(orderTypeCodeStr),
        PL_FIELD(orderStatusCodeStr),
        PL_FIELD(isPendingStr),
        PL_FIELD(keyword),
        PL_FIELD(orderByField),
        PL_FIELD(sortOrder),
        PL_FIELD(acceptStartTime),
        PL_FIELD(acceptEndTime),
        PL_FIELD(projectId),
        PL_FIELD(stageId),
        PL_FIELD(buildingIds),
        PL_FIELD(buliderIds),
        PL_FIELD(isActivate),
        PL_FIELD(orderWayStr),
        PL_FIELD(isRemind),
        PL_FIELD(requestSourceTypeId),
        PL_FIELD(closedStartTime),
        PL_FIELD(closedEndTime),
        PL_FIELD(createdStartTime),
        PL_FIELD(createdEndTime),
        PL_FIELD(companyId),
        PL_FIELD(buliderNames),
        PL_FIELD(projectName),
        PL_FIELD(stageName),
        PL_FIELD(buildingName),
        PL_FIELD(orderType),
        PL_FIELD(orderStatus),
        PL_FIELD(orderStatusCodeArray),
        PL_FIELD(permission),
    };
  }
};
