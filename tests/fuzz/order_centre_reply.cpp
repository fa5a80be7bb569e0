// Order-centre replies: the pool page (type 0) and the arrays of the ranking, projects and
// statistics (types 2 to 5). A pool order is kept only with time left, its cap in whole seconds;
// an array type gives one record per object element; another shape gives nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzCheck.h"
#include "order_centre/PLHomeOrderCenterHander.h"
#include "order_centre/PLOrderCenterListResultModel.h"
#include "platform/os/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = os::parseJSON(fuzz::bytes(data, size));
  if (!result) return 0;
  const auto orders = PLHomeOrderCenterHander::recordsFromResult(0, *result);
  const auto list = result->is_object() ? result->find("resultList") : result->end();
  const bool hasList = result->is_object() && list != result->end() && list->is_array();
  if (!hasList) FUZZ_CHECK(orders.empty(), "no orders without a list");
  if (hasList) FUZZ_CHECK(orders.size() <= list->size(), "at most one order per element");
  for (const auto& record : orders) {
    auto order = std::dynamic_pointer_cast<PLOrderCenterListResultModel>(record);
    FUZZ_CHECK(order != nullptr, "pool records are orders");
    FUZZ_CHECK(order->orderRemainTime >= 1, "only orders with time left");
    (void)order->toDictionary();
  }
  for (std::int64_t type = 1; type <= 6; ++type) {
    const auto records = PLHomeOrderCenterHander::recordsFromResult(type, *result);
    if (type == 1 || type == 6 || !result->is_array()) {
      FUZZ_CHECK(records.empty(), "nothing from a grab, an unknown type or a non-array");
      continue;
    }
    std::size_t objects = 0;
    for (const auto& element : *result) objects += element.is_object() ? 1 : 0;
    FUZZ_CHECK(records.size() == objects, "one record per object element");
    for (const auto& r : records) (void)r->toDictionary();
  }
  return 0;
}
