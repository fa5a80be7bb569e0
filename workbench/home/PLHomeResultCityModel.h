#pragma once
// The tiles and figures of the city or company the administrator home shows. Every field is text
// as the answer gives it; the cards fall back to "0" for a missing one.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLHomeResultCityModel final : public PLModel<PLHomeResultCityModel> {
 public:
  std::optional<std::string> client;      // customer activations
  std::optional<std::string> excees;      // missions about to time out
  std::optional<std::string> csNoHandle;  // missions not yet handled
  std::optional<std::string> monthSuccess;
  std::optional<std::string> monthOrders;
  std::optional<std::string> accumulationSuccess;
  std::optional<std::string> cumulativeRreceipt;
  std::optional<std::string> week;      // close rate of the week, percent
  std::optional<std::string> customer;  // satisfaction, percent
  std::optional<std::string> accountNum;
  std::optional<std::string> projectNum;
  std::optional<std::string> projectId;
  std::optional<std::string> projectName;
  std::optional<std::string> averageProcessTime;

  static Fields fields() {
    return {
        PL_FIELD(client),
        PL_FIELD(excees),
        PL_FIELD(csNoHandle),
        PL_FIELD(monthSuccess),
        PL_FIELD(monthOrders),
        PL_FIELD(accumulationSuccess),
        PL_FIELD(cumulativeRreceipt),
        PL_FIELD(week),
        PL_FIELD(customer),
        PL_FIELD(accountNum),
        PL_FIELD(projectNum),
        PL_FIELD(projectId),
        PL_FIELD(projectName),
        PL_FIELD(averageProcessTime),
    };
  }
};
