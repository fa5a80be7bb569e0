/*
 * Lists the line's members once in fields() and answers questions by name from the model base.
 * copy() does not use that list: it copies the whole object.
 */
#include "quotes/PLSubClassifyModel.h"

// A new member needs an entry here to appear in allPropertyNames(), while copy() takes it over
// without one. ID is the one member whose key, "id", is given explicitly.
PLSubClassifyModel::Fields PLSubClassifyModel::fields() {
  return {
      PL_FIELD(rollUnit),
      PL_FIELD(isDeleted),
      PL_FIELD(lastModifiedBy),
      PL_FIELD(agreementListId),
      PL_FIELD(projectSubClassify),
      PL_FIELD(supportMaterialCost),
      PL_FIELD(sumCost),
      PL_FIELD(repairDetail),
      PL_FIELD(majorMaterialCost),
      PL_FIELD(rollUnitPrice),
      PL_FIELD(lastModifiedTime),
      PL_FIELD(repairTitle),
      PL_FIELD(companyId),
      PL_FIELD(createdTime),
      PL_FIELD(sumUnitPrice),
      PL_FIELD(ID, "id"),
      PL_FIELD(createdBy),
      PL_FIELD(rollStep),
      PL_FIELD(unit),
      PL_FIELD(defaultCount),
      PL_FIELD(projectClassify),
      PL_FIELD(taxRate),
      PL_FIELD(remark),
      PL_FIELD(laborCost),
      PL_FIELD(rollDefaultCount),
      PL_FIELD(totalPrice),
      PL_FIELD(rollAmount),
      PL_FIELD(engineeringAmount),
      PL_FIELD(selected),
      PL_FIELD(selectedStatus),
      PL_FIELD(agreementType),
      PL_FIELD(laborContainMaterialCost),
  };
}

std::shared_ptr<PLSubClassifyModel> PLSubClassifyModel::copy() const {
  // Every field is a value, so the copy shares nothing with this line.
  return std::make_shared<PLSubClassifyModel>(*this);
}

// Reads the names from fields(), so the order is that of the table above.
std::vector<std::string> PLSubClassifyModel::allPropertyNames() {
  std::vector<std::string> names;
  for (const auto& field : fields()) names.push_back(field.name);
  return names;
}

// Hands the name unchanged to the base class lookup.
os::Value PLSubClassifyModel::displayCurrentModlePropertyBy(const std::string& name) const {
  return valueForKey(name);
}
