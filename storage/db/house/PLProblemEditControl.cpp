/*
 * Compares two values in memory; a missing status is unequal to "ZT10" and gives false.
 */
#include "storage/db/house/PLProblemEditControl.h"

bool PLProblemEditControl::canEditAllForHouseType(std::int64_t recordType,
                                                  const std::optional<std::string>& status) {
  return recordType >= 1 && recordType <= 3 && status == "ZT10";
}
