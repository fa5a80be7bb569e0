#pragma once
// One mission as the mission lists show it (a row of the to-do, done, created-by-me, search and
// about-to-be-overdue lists), and the code tables every mission screen and request uses.
//
// The server sends a status or type either as its code or as its label; the record always keeps
// the code for the ones it knows (setOrderStatus / setOrderType, also run by the mapper). The
// display fields (roomFullName, servicerFullName, roomNum, acceptDate) are filled by the list
// service, not read from the reply.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"

// A code and its label.
struct PLMissionCode {
  const char* code;
  const char* label;
};

// Mission statuses. RZ31 and RZ90 share their label.
inline constexpr PLMissionCode kPLMissionStatusCodes[] = {
    {"RZ09", "待受理"},     {"RZ10", "待回复"},     {"RZ20", "待派单"}, {"RZ21", "待报价"},
    {"RZ22", "工长待派单"}, {"RZ23", "报价审批中"}, {"RZ30", "实施中"}, {"RZ31", "维修完成"},
    {"RZ32", "待验收"},     {"RZ40", "已完成"},     {"RZ50", "已评价"}, {"RZ60", "非正常关闭"},
    {"RZ70", "被退回"},     {"RZ90", "维修完成"},
};
// The end states: a finished row shows its finish time and no urge mark.
inline constexpr const char* kPLMissionEndStatuses[] = {"RZ40", "RZ50", "RZ60"};
// The filters' pseudo-status of missions set aside ("暂不处理").
inline constexpr const char* kPLMissionSetAsideStatus = "1";

// Mission types; RL13 (repair) is the default.
inline constexpr PLMissionCode kPLMissionTypeCodes[] = {
    {"RL11", "咨询"},
    {"RL12", "投诉"},
    {"RL13", "维修"},
    {"RL15", "服务请求"},
};
inline constexpr const char* kPLMissionDefaultType = "RL13";

// Request sources, in the order their codes are sent.
inline constexpr PLMissionCode kPLMissionSourceCodes[] = {
    {"QL11", "客户来电"}, {"QL12", "客户来访"}, {"QL13", "客户线上"}, {"QL14", "员工自查"},
    {"QL15", "员工保养"}, {"QL16", "员工回访"}, {"QL17", "其他"},
};

// Maintenance kinds of a repair, carried as labels; a special repair's row title is "[专项]%@".
inline constexpr const char* kPLMissionSpecialMaintenance = "专项维修";
inline constexpr const char* kPLMissionDailyMaintenance = "日常维修";
inline constexpr const char* kPLMissionSpecialTitleFormat = "[专项]%@";

// Report ranges: a public area of a stage, or rooms.
inline constexpr PLMissionCode kPLMissionReportRanges[] = {
    {"1", "公共区域"},
    {"2", "非公共区域"},
};

class PLMissionListModel final : public PLModel<PLMissionListModel> {
 public:
  std::optional<std::string> roomFullName;
  std::optional<std::string> servicerFullName;
  std::optional<std::string> roomNum;
  std::optional<std::string> acceptDate;
  // The rooms of a multi-room mission; only their room fields are used.
  std::optional<std::vector<std::shared_ptr<PLMissionListModel>>> roomList;
  std::optional<std::string> roomId;
  std::optional<std::string> roomName;
  std::optional<std::string> contactPhone;
  std::optional<std::string> serviceRequester;
  std::optional<std::string> roomNo;
  std::optional<std::string> orderWayStr;
  std::optional<std::string> orderHandleDate;
  std::optional<std::string> resAccountDate;
  std::optional<std::string> resAccountTimeStamp;
  std::optional<std::string> finishedTimeStamp;
  std::optional<std::string> responsibilityPartyId;
  std::optional<std::string> responsibilityPartyName;
  std::optional<std::string> projectName;
  std::optional<std::string> projectId;
  std::optional<std::string> handleNum;
  std::optional<std::string> isActivate;
  std::optional<std::string> orderType;
  std::optional<std::string> maintenanceType;
  std::optional<std::string> orderTitle;
  std::optional<std::string> orderStatus;
  std::optional<std::string> orderId;
  std::optional<std::string> stageId;
  std::optional<std::string> stageName;
  std::optional<std::string> reportRange;
  std::optional<std::string> buildingId;
  std::optional<std::string> requestSource;
  std::optional<std::string> acceptTimeStamp;
  std::optional<std::string> expectVisitTimeStamp;
  std::optional<std::string> isRemind;
  std::optional<std::string> tag;
  std::optional<std::string> isFirstTimeToContactCustomer;
  std::optional<std::string> abnormalityApproval;
  std::optional<std::string> notHandleApproval;
  std::optional<std::string> notDeal;
  std::optional<std::string> approverName;
  std::optional<std::string> buildingName;
  std::optional<std::string> creator;
  std::optional<std::string> reportedTime;
  std::optional<std::string> acitvateTime;
  std::optional<std::string> orderHandleTime;
  std::optional<std::string> orderAcceptTime;
  std::optional<std::string> createdTimeStamp;
  std::optional<std::string> orderHandleNum;
  std::optional<std::int64_t> Id;  // JSON "id"
  std::optional<std::string> activateReason;

  // Stores the code of a known status code or label; anything else (nil included) unchanged.
  void setOrderStatus(const std::optional<std::string>& status);
  // Stores the code of a known type code or label; anything else (nil included) is RL13.
  void setOrderType(const std::optional<std::string>& type);

  static Fields fields();

 private:
  void orderStatusDidChange() { setOrderStatus(orderStatus); }
  void orderTypeDidChange() { setOrderType(orderType); }
};
