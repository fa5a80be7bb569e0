/*
 * Maps an inspection kind to its label, a missing kind (0) giving "交付", and tests for an assigned
 * repairer.
 */
#include "rectification/PLFetchCommonModel.h"

#include "foundation/text/PLString.h"

std::string PLFetchCommonModel::recordTypeText(std::int64_t recordType) {
  switch (recordType) {
    case 1:
      return "工开";
    case 2:
      return "模拟验收";
    default:
      return "交付";
  }
}

bool PLFetchCommonModel::isAssigned() const {
  return !PLString::isNilOrEmpty(repairEngineerId);
}
