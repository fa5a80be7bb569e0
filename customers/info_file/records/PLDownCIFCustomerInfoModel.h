#pragma once
// The tags of one customer. Tags are shared objects: the service hands the very tags it holds to
// the save body.
#include <memory>
#include <string>
#include <vector>

#include "customers/info_file/records/PLDownCIFInfoModel.h"
#include "foundation/net/PLRootModel.h"

class PLDownCIFCustomerInfoModel final : public PLModel<PLDownCIFCustomerInfoModel> {
 public:
  std::string objId;
  std::vector<std::shared_ptr<PLDownCIFInfoModel>> tagData;

  static Fields fields() { return {PL_FIELD(objId), PL_FIELD(tagData)}; }
};
