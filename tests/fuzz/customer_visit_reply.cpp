// Customer-visit replies through the service's reply step for every kind, the visit records and
// the change-log summary. Only the kind's member is filled; every record of the change log comes
// from an object; a summary exists exactly when the log has entries.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "customers/portrait/PLCustomerVisitChangeDataModel.h"
#include "customers/portrait/PLPropertyFileCustomerVisitHandel.h"
#include "platform/os/Value.h"
#include "property_files/PLCustmoerVisitCommonModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = os::parseJSON(fuzz::bytes(data, size));
  if (!result) return 0;
  using Handel = PLPropertyFileCustomerVisitHandel;
  using Type = Handel::RequestType;

  const auto added = Handel::resultOf(Type::AddCustomerVisitRequest, *result);
  FUZZ_CHECK(added.list.is_null() && !added.changeLog, "add fills only the id");
  FUZZ_CHECK(result->is_string() || result->is_number() || added.visitId.empty(),
             "an id only from a text or a number");

  const auto listed = Handel::resultOf(Type::QueryVistCustListRequest, *result);
  FUZZ_CHECK(listed.list == *result && listed.visitId.empty(), "the list as it came");
  for (const auto& visit : PLCustmoerVisitCommonModel::fromArray(listed.list))
    (void)visit->toDictionary();

  const auto logged = Handel::resultOf(Type::GetTagOperLogByCustomerId, *result);
  FUZZ_CHECK(logged.changeLog.has_value() == result->is_array(), "a log only from a list");
  if (!logged.changeLog) return 0;
  for (const auto& entry : *logged.changeLog) {
    FUZZ_CHECK(entry != nullptr, "no empty entries");
    if (entry->changeData.is_array())
      for (const auto& item : entry->changeData)
        if (item.is_object()) (void)PLCustomerVisitChangeDataModel::fromDictionary(item)->tagId;
  }
  const auto summary = Handel::changeLogSummary(*logged.changeLog);
  FUZZ_CHECK(summary.has_value() == !logged.changeLog->empty(), "a summary for entries only");
  if (summary) FUZZ_CHECK(!summary->customers.empty(), "every entry names a customer");
  return 0;
}
