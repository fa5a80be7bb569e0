#pragma once
// A region of the region list, or a company of a region: the companies under a region are
// records of the same kind. `isSelect` is the city switch screen's mark.
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"

class PLReportFormSearchProjectModel : public PLModel<PLReportFormSearchProjectModel> {
 public:
  std::optional<std::string> title;  // the display name
  std::optional<std::string> value;  // the region's or company's code
  std::optional<std::string> key;
  bool isSelect = false;
  std::optional<std::vector<PLReportFormSearchProjectModel>> companyList;

  static Fields fields() {
    return {
        PL_FIELD(title), PL_FIELD(value), PL_FIELD(key), PL_FIELD(isSelect), PL_FIELD(companyList),
    };
  }
};
