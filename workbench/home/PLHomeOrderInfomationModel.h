#pragma once
// The signed-in engineer's own figures on the home page ("my data"). Counts come as text and are
// shown as they come; the two rates are percentages.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLHomeOrderInfomationModel final : public PLModel<PLHomeOrderInfomationModel> {
 public:
  double customerSatisfaction = 0;  // percent
  double hebdomadShutdownRate = 0;  // close rate of the week, percent
  std::optional<std::string> monthCompletion;
  std::optional<std::string> orderOfTheMonth;
  std::optional<std::string> cumulativeCompletion;
  std::optional<std::string> theCumulativeOrders;
  std::optional<std::string> accountNum;  // customers served
  std::optional<std::string> projectNum;  // projects served
  std::optional<std::string> projectId;
  std::optional<std::string> projectName;
  std::optional<std::string> averageProcessTime;  // shown as it comes

  static Fields fields() {
    return {
        PL_FIELD(customerSatisfaction),
        PL_FIELD(hebdomadShutdownRate),
        PL_FIELD(monthCompletion),
        PL_FIELD(orderOfTheMonth),
        PL_FIELD(cumulativeCompletion),
        PL_FIELD(theCumulativeOrders),
        PL_FIELD(accountNum),
        PL_FIELD(projectNum),
        PL_FIELD(projectId),
        PL_FIELD(projectName),
        PL_FIELD(averageProcessTime),
    };
  }
};
