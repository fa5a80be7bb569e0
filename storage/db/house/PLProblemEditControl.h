#pragma once
// Whether a problem may still be edited in full. Opens no database.
#include <cstdint>
#include <optional>
#include <string>

#include "storage/db/PLRootModelControl.h"

class PLProblemEditControl : public PLModelControl<PLProblemEditControl> {
 public:
  // Only problems waiting for dispatch ("ZT10") of record types 1 to 3.
  static bool canEditAllForHouseType(std::int64_t recordType,
                                     const std::optional<std::string>& status);
};
