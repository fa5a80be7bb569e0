#pragma once
// How the report rows read their average and rate fields: the stored text taken to the nearest
// whole number (halves away from zero, a text without a leading number as 0), absent when
// nothing is stored. The stored text itself never changes. Callable from any thread.
#include <optional>
#include <string>

#include "foundation/text/PLStringAmount.h"

inline std::optional<std::string> PLReportFormWholeNumber(
    const std::optional<std::string>& stored) {
  if (!stored) return std::nullopt;
  return PLString::round(*stored);
}
