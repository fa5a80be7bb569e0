#pragma once
// A sub-classification of a quote's classification tree, with the work items, materials and
// measure costs chosen for it. Identified within a tree by its key.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"
#include "quotes/PLProjectClassifyModel.h"
#include "quotes/PLSubClassifyModel.h"
#include "quotes/PLSubMaterialModel.h"

class PLSubEngineeringModel final : public PLModel<PLSubEngineeringModel> {
 public:
  std::optional<std::string> key;
  std::optional<std::string> title;
  // Part of the quote.
  bool isSelect = false;
  // Was part of the saved quote when the chooser opened.
  bool selectedStatus = false;
  std::vector<std::shared_ptr<PLProjectClassifyModel>> children;
  // The sum of the line totals of the three lists, two places.
  std::optional<std::string> priceTotal;
  std::vector<std::shared_ptr<PLSubClassifyModel>> workItemsDataArray;
  std::vector<std::shared_ptr<PLSubMaterialModel>> materialScienceDataArray;
  std::vector<std::shared_ptr<PLSubClassifyModel>> measureCostDataArray;

  static Fields fields() {
    return {PL_FIELD(key),
            PL_FIELD(title),
            PL_FIELD(isSelect),
            PL_FIELD(selectedStatus),
            PL_FIELD(children),
            PL_FIELD(priceTotal),
            PL_FIELD(workItemsDataArray),
            PL_FIELD(materialScienceDataArray),
            PL_FIELD(measureCostDataArray)};
  }
};
