#pragma once
// Body of the recommendation search: the fixed company scope, the search's interface details and
// the query conditions.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "customers/portrait/PLPropertyFileUserQueryConditionRequestModel.h"
#include "foundation/net/PLRequestRootModel.h"

class PLPropertyFileUserPhotoRequestModel final
    : public PLModel<PLPropertyFileUserPhotoRequestModel, PLRequestRootModel> {
 public:
  // Always "0000".
  const std::string& companyIds() const { return companyIds_; }
  // Text to text; null until set.
  os::Value advAPIInfo;
  std::shared_ptr<PLPropertyFileUserQueryConditionRequestModel> queryConditions =
      PLPropertyFileUserQueryConditionRequestModel::model();

  static Fields fields() {
    return {PL_FIELD(companyIds_, "companyIds"), PL_FIELD(advAPIInfo), PL_FIELD(queryConditions)};
  }

 private:
  std::string companyIds_ = "0000";
};
