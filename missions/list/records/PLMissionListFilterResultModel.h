#pragma once
// The result of one side of the mission lists: the counts of the latest page's reply, every row
// loaded so far, the rows of the last search and the filter panel's option lists. The counts map
// from the reply; the lists are filled by the list service only.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/net/PLRootModel.h"
#include "missions/list/records/PLMissionListModel.h"
#include "missions/list/records/PLNameSfidListModel.h"

class PLMissionListFilterResultModel final : public PLModel<PLMissionListFilterResultModel> {
 public:
  using Rows = std::vector<std::shared_ptr<PLMissionListModel>>;
  using Options = std::vector<std::shared_ptr<PLNameSfidListModel>>;

  std::int64_t totalCount = 0;
  std::int64_t repairCount = 0;          // 维修
  std::int64_t complainCount = 0;        // 投诉
  std::int64_t askCount = 0;             // 咨询
  std::int64_t serviceRequestCount = 0;  // 服务请求
  std::int64_t openGradCompany = 0;      // non-zero: the user's company grabs orders
  std::int64_t currentCount = 0;         // rows of the latest page
  Rows filterDataArray;
  Options buildersArray;
  Options projectsArray;
  Options stagesArray;
  Options buildingsArray;
  Rows searchArray;

  static Fields fields() {
    return {
        PL_FIELD(totalCount),
        PL_FIELD(repairCount),
        PL_FIELD(complainCount),
        PL_FIELD(askCount),
        PL_FIELD(serviceRequestCount),
        PL_FIELD(openGradCompany),
        PL_FIELD(currentCount),
        PL_FIELD(filterDataArray, PLIgnored),
        PL_FIELD(buildersArray, PLIgnored),
        PL_FIELD(projectsArray, PLIgnored),
        PL_FIELD(stagesArray, PLIgnored),
        PL_FIELD(buildingsArray, PLIgnored),
        PL_FIELD(searchArray, PLIgnored),
    };
  }
};
