#pragma once
// The engineer home's answer ("/app/home/getOtherData"): the badges and flags of the home page,
// the mission-tile counters, the engineer's own figures and the data report.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"
#include "workbench/home/PLHomeDataReportModel.h"
#include "workbench/home/PLHomeOrderInfomationModel.h"
#include "workbench/home/PLHomeWorkBenchModel.h"

class PLHomeOtherModel final : public PLModel<PLHomeOtherModel> {
 public:
  std::optional<std::string> greeting;
  std::optional<std::string> headPortraitUrl;
  int64_t unreadMessage = 0;  // badge of the message centre
  int64_t isNew = 0;
  int64_t noHandleCount = 0;                // missions not yet handled
  std::optional<std::string> onlineActVer;  // "base" or "full" enables the online room check
  std::optional<std::string> deliverNum;    // the approvals tile's count
  int64_t stayRobCount = 0;                 // badge of the order centre
  bool showGrabSheet = false;               // whether the order centre is listed
  std::shared_ptr<PLHomeDataReportModel> dataReport;
  std::shared_ptr<PLHomeWorkBenchModel> workBench;
  std::shared_ptr<PLHomeOrderInfomationModel> workOrderInformation;

  static Fields fields() {
    return {
        PL_FIELD(greeting),   PL_FIELD(headPortraitUrl), PL_FIELD(unreadMessage),
        PL_FIELD(isNew),      PL_FIELD(noHandleCount),   PL_FIELD(onlineActVer),
        PL_FIELD(deliverNum), PL_FIELD(stayRobCount),    PL_FIELD(showGrabSheet),
        PL_FIELD(dataReport), PL_FIELD(workBench),       PL_FIELD(workOrderInformation),
    };
  }
};
