#pragma once
// One axis of the satisfaction radar: the indicator's name and the engineer's and the company's
// values in percent, as "%.2f" texts (85.23). The three "__c" fields are carried, never set or
// read.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLPersonnalTCSSRadarChartDataModel final
    : public PLModel<PLPersonnalTCSSRadarChartDataModel> {
 public:
  std::optional<std::string> questionName;
  std::optional<std::string> myRate;
  std::optional<std::string> compRate;
  std::optional<std::string> type__c;
  std::optional<std::string> response__c;
  std::optional<std::string> question_name__c;

  static Fields fields() {
    return {
        PL_FIELD(questionName), PL_FIELD(myRate),      PL_FIELD(compRate),
        PL_FIELD(type__c),      PL_FIELD(response__c), PL_FIELD(question_name__c),
    };
  }
};
