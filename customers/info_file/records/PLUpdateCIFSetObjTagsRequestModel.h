#pragma once
// Body of the save request: where the edit comes from and, per customer, the tags to set.
#include <memory>
#include <optional>
#include <vector>

#include "customers/info_file/records/PLDownCIFCustomerInfoModel.h"
#include "customers/info_file/records/PLSetObjTagsExtendDataModel.h"
#include "foundation/net/PLRequestRootModel.h"

class PLUpdateCIFSetObjTagsRequestModel final
    : public PLModel<PLUpdateCIFSetObjTagsRequestModel, PLRequestRootModel> {
 public:
  std::shared_ptr<PLSetObjTagsExtendDataModel> extendData = PLSetObjTagsExtendDataModel::model();
  std::optional<std::vector<std::shared_ptr<PLDownCIFCustomerInfoModel>>> objTagSetData;

  static Fields fields() { return {PL_FIELD(extendData), PL_FIELD(objTagSetData)}; }
};
