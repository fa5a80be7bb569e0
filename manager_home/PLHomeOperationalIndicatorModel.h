#pragma once
// The service indicators of one period (week, month, quarter or year) of the administrator home
// answer. Counts are decimal texts of whole numbers; rates are percentages from 0 to 100 as text,
// without "%". A key the answer lacks leaves its field absent, so readers can fall back.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLHomeOperationalIndicatorModel final : public PLModel<PLHomeOperationalIndicatorModel> {
 public:
  std::optional<std::string> activateCount;
  std::optional<std::string> activateGroup;
  std::optional<std::string> activateArea;
  std::optional<std::string> repairGroupRate;
  std::optional<std::string> housingGuarantee;
  std::optional<std::string> warrantyCompletionRate;
  std::optional<std::string> deliveryRate;
  std::optional<std::string> signRate;
  std::optional<std::string> worksAreaRate;
  std::optional<std::string> repairRate;
  std::optional<std::string> subscribeRate;
  std::optional<std::string> statisfactionCount;  // spelled so in the answer
  std::optional<std::string> accurateOne;
  std::optional<std::string> accurateTwo;
  std::optional<std::string> accurateThree;
  std::optional<std::string> grindOne;
  std::optional<std::string> grindTwo;
  std::optional<std::string> steady;
  std::optional<std::string> oldOne;
  std::optional<std::string> complaintGroupRate;
  std::optional<std::string> customerComplaint;
  std::optional<std::string> complaintCompletionRate;

  static Fields fields() {
    return {
        PL_FIELD(activateCount),
        PL_FIELD(activateGroup),
        PL_FIELD(activateArea),
        PL_FIELD(repairGroupRate),
        PL_FIELD(housingGuarantee),
        PL_FIELD(warrantyCompletionRate),
        PL_FIELD(deliveryRate),
        PL_FIELD(signRate),
        PL_FIELD(worksAreaRate),
        PL_FIELD(repairRate),
        PL_FIELD(subscribeRate),
        PL_FIELD(statisfactionCount),
        PL_FIELD(accurateOne),
        PL_FIELD(accurateTwo),
        PL_FIELD(accurateThree),
        PL_FIELD(grindOne),
        PL_FIELD(grindTwo),
        PL_FIELD(steady),
        PL_FIELD(oldOne),
        PL_FIELD(complaintGroupRate),
        PL_FIELD(customerComplaint),
        PL_FIELD(complaintCompletionRate),
    };
  }
};
