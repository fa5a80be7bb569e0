/*
 * Normalises the status and type of a mission row and lists its mapped members. Both setters scan
 * a small rule table and store the code of the first match, but they differ when nothing matches:
 * a status is kept as it came, a type becomes the default. fields() attaches the two hooks that
 * run the same setters on mapped values, so both routes give the same result.
 */
#include "missions/list/records/PLMissionListModel.h"

namespace {

// The status rule, in the order it compares: a code or its label gives the code. RZ31 is matched
// by its code alone, so the shared label "维修完成" always gives RZ90.
struct StatusRule {
  const char* code;
  const char* label;  // nullptr: the code alone
};
constexpr StatusRule kStatusRule[] = {
    {"RZ30", "实施中"},   {"RZ09", "待受理"}, {"RZ10", "待回复"},     {"RZ20", "待派单"},
    {"RZ40", "已完成"},   {"RZ50", "已评价"}, {"RZ60", "非正常关闭"}, {"RZ70", "被退回"},
    {"RZ90", "维修完成"}, {"RZ31", nullptr},
};

// The type rule: these codes or labels keep their code; every other value is the default type.
constexpr PLMissionCode kTypeRule[] = {
    {"RL11", "咨询"},
    {"RL12", "投诉"},
    {"RL15", "服务请求"},
};

}  // namespace

// The hook passes orderStatus itself as the argument, so status may refer to the member being
// written. That works because the match is stored from the rule and the loop is left at once.
// Running it again on a stored code changes nothing.
void PLMissionListModel::setOrderStatus(const std::optional<std::string>& status) {
  if (status) {
    for (const auto& rule : kStatusRule) {
      // The null test must come before the label comparison, since a std::string cannot be
      // compared with a null pointer. "维修完成" gives RZ90, while "RZ31" stays RZ31.
      if (*status == rule.code || (rule.label && *status == rule.label)) {
        orderStatus = std::string(rule.code);
        return;
      }
    }
  }
  orderStatus = status;
}

void PLMissionListModel::setOrderType(const std::optional<std::string>& type) {
  if (type) {
    for (const auto& rule : kTypeRule) {
      if (*type == rule.code || *type == rule.label) {
        orderType = std::string(rule.code);
        return;
      }
    }
  }
  // "RL13" and "维修" have no rule and get their code here, along with nil and unknown values; "投诉"
  // has already returned as RL12.
  orderType = std::string(kPLMissionDefaultType);
}

// The hooks are named beside orderType and orderStatus; dropping one would leave labels from the
// server unconverted in that member.
PLMissionListModel::Fields PLMissionListModel::fields() {
  return {
      PL_FIELD(roomFullName),
      PL_FIELD(servicerFullName),
      PL_FIELD(roomNum),
      PL_FIELD(acceptDate),
      PL_FIELD(roomList),
      PL_FIELD(roomId),
      PL_FIELD(roomName),
      PL_FIELD(contactPhone),
      PL_FIELD(serviceRequester),
      PL_FIELD(roomNo),
      PL_FIELD(orderWayStr),
      PL_FIELD(orderHandleDate),
      PL_FIELD(resAccountDate),
      PL_FIELD(resAccountTimeStamp),
      PL_FIELD(finishedTimeStamp),
      PL_FIELD(responsibilityPartyId),
      PL_FIELD(responsibilityPartyName),
      PL_FIELD(projectName),
      PL_FIELD(projectId),
      PL_FIELD(handleNum),
      PL_FIELD(isActivate),
      PL_FIELD(orderType, &PLMissionListModel::orderTypeDidChange),
      PL_FIELD(maintenanceType),
      PL_FIELD(orderTitle),
      PL_FIELD(orderStatus, &PLMissionListModel::orderStatusDidChange),
      PL_FIELD(orderId),
      PL_FIELD(stageId),
      PL_FIELD(stageName),
      PL_FIELD(reportRange),
      PL_FIELD(buildingId),
      PL_FIELD(requestSource),
      PL_FIELD(acceptTimeStamp),
      PL_FIELD(expectVisitTimeStamp),
      PL_FIELD(isRemind),
      PL_FIELD(tag),
      PL_FIELD(isFirstTimeToContactCustomer),
      PL_FIELD(abnormalityApproval),
      PL_FIELD(notHandleApproval),
      PL_FIELD(notDeal),
      PL_FIELD(approverName),
      PL_FIELD(buildingName),
      PL_FIELD(creator),
      PL_FIELD(reportedTime),
      PL_FIELD(acitvateTime),
      PL_FIELD(orderHandleTime),
      PL_FIELD(orderAcceptTime),
      PL_FIELD(createdTimeStamp),
      PL_FIELD(orderHandleNum),
      PL_FIELD(Id, "id"),
      PL_FIELD(activateReason),
  };
}
