#pragma once
// One priced line of a quote: an entry of the project's agreement price list, or an item outside
// the agreement typed in by the engineer (agreementType 1). Every value is text as the server
// sends it; money is in yuan. The bookkeeping fields are only carried, so that a stored quote
// hands them back to the server. "id" fills ID.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"

class PLSubClassifyModel final : public PLModel<PLSubClassifyModel> {
 public:
  std::optional<std::string> rollUnit;
  std::optional<std::string> isDeleted;
  std::optional<std::string> lastModifiedBy;
  std::optional<std::string> agreementListId;
  std::optional<std::string> projectSubClassify;
  std::optional<std::string> supportMaterialCost;
  std::optional<std::string> sumCost;
  std::optional<std::string> repairDetail;
  std::optional<std::string> majorMaterialCost;
  std::optional<std::string> rollUnitPrice;
  std::optional<std::string> lastModifiedTime;
  std::optional<std::string> repairTitle;
  std::optional<std::string> companyId;
  std::optional<std::string> createdTime;
  // The price of defaultCount units.
  std::optional<std::string> sumUnitPrice;
  std::optional<std::string> ID;  // "id"
  std::optional<std::string> createdBy;
  std::optional<std::string> rollStep;
  std::optional<std::string> unit;
  std::optional<std::string> defaultCount;
  std::optional<std::string> projectClassify;
  // A tax amount in yuan, not a rate.
  std::optional<std::string> taxRate;
  std::optional<std::string> remark;
  std::optional<std::string> laborCost;
  std::optional<std::string> rollDefaultCount;
  // The line total, two places; unset while the line has none.
  std::optional<std::string> totalPrice;
  std::optional<std::string> rollAmount;
  std::optional<std::string> engineeringAmount;
  bool selected = false;
  bool selectedStatus = false;
  std::int64_t agreementType = 0;
  // The price under labour-only pricing.
  std::optional<std::string> laborContainMaterialCost;

  static Fields fields();

  // A new line with every declared field of this one; the editing screens work on such copies.
  std::shared_ptr<PLSubClassifyModel> copy() const;
  // The declared fields' names, in declaration order.
  static std::vector<std::string> allPropertyNames();
  // The named field's current value (a flag as a boolean, agreementType as an integer); null when
  // there is no such field or it has no value.
  os::Value displayCurrentModlePropertyBy(const std::string& name) const;
};
