// Report-form replies: the result of every query kind read into its records. Tables always end
// with exactly one total, of the kind's total type, after rows of the kind's row type. The rows'
// whole-number readings are present exactly when a text was stored.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "FuzzCheck.h"
#include "platform/os/Value.h"
#include "workbench/report_forms/PLReportFormExcelModel.h"
#include "workbench/report_forms/PLReportFormExcelPerformanceModel.h"
#include "workbench/report_forms/PLReportFormExcelRepairModel.h"
#include "workbench/report_forms/PLReportFormExcelSupplierModel.h"
#include "workbench/report_forms/PLReportFormExcelSupplierTotalModel.h"
#include "workbench/report_forms/PLReportFormsHandel.h"

namespace {

// A reading of a stored text: present exactly when a text is stored, never "-0" or a fraction.
void checkWhole(const std::optional<std::string>& stored, const std::optional<std::string>& whole) {
  // Presence is compared before any content, so a stored text that is empty or not a number still
  // needs a reading, and that reading may not be empty.
  FUZZ_CHECK(stored.has_value() == whole.has_value(), "a reading exactly when a text is stored");
  if (!whole) return;
  // A reading that comes down to zero from a negative text must lose its sign too.
  FUZZ_CHECK(!whole->empty() && *whole != "-0", "a whole number, never minus zero");
  FUZZ_CHECK(whole->find('.') == std::string::npos, "no fraction");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = os::parseJSON(fuzz::bytes(data, size));
  if (!result) return 0;
  // Every kind is tried on the same reply, including 1 and 12, which must give no records even for
  // an object.
  for (std::uint64_t kind = 0; kind <= 12; ++kind) {
    const auto records = PLReportFormsHandel::recordsFromResult(kind, *result);
    for (const auto& record : records) {
      FUZZ_CHECK(record != nullptr, "no empty entries");
      (void)record->toDictionary();
    }
    // The counts below hold only for an object reply, so the other cases leave the loop here. Kind
    // 0 passes on without any rule about its count.
    if (!result->is_object() || kind == 1 || kind == 12) {
      FUZZ_CHECK(records.empty(), "no records without an object or a query");
      continue;
    }
    // Even {} must give one chart record for kinds 2 to 5, and at least the total for kinds 6 to
    // 11.
    if (kind >= 2 && kind <= 5) FUZZ_CHECK(records.size() == 1, "one chart record");
    if (kind >= 6) FUZZ_CHECK(!records.empty(), "a table has its total");
  }
  if (result->is_object()) {
    // Kept in a variable because two loops use it: the first proves the type of each record, the
    // second reads the rates.
    const auto delivery = PLReportFormsHandel::recordsFromResult(6, *result);
    for (const auto& record : delivery)
      FUZZ_CHECK(std::dynamic_pointer_cast<PLReportFormExcelModel>(record), "delivery records");
    for (const auto& record : PLReportFormsHandel::recordsFromResult(7, *result)) {
      // The cast gives null for a record of another type, so the check after it must come before
      // any field is read.
      const auto repair = std::dynamic_pointer_cast<PLReportFormExcelRepairModel>(record);
      FUZZ_CHECK(repair != nullptr, "repair records");
      checkWhole(repair->storedAverageProcessingTime, repair->averageProcessingTime());
      checkWhole(repair->storedShutdownRate, repair->shutdownRate());
    }
    for (const auto& record : PLReportFormsHandel::recordsFromResult(9, *result)) {
      const auto row = std::dynamic_pointer_cast<PLReportFormExcelPerformanceModel>(record);
      FUZZ_CHECK(row != nullptr, "performance records");
      FUZZ_CHECK(row->satisfaction() != "0", "a satisfaction of 0 reads as a dash");
    }
    for (const auto& record : delivery) {
      // The static cast tests nothing itself; it relies on the dynamic casts of the earlier
      // delivery loop.
      const auto row = std::static_pointer_cast<PLReportFormExcelModel>(record);
      checkWhole(row->storedActualDeliveryRate, row->actualDeliveryRate());
    }
    const auto supplier = PLReportFormsHandel::recordsFromResult(10, *result);
    // Calling back() on an empty vector is undefined; the loop over the kinds has already required
    // a record for kind 10.
    FUZZ_CHECK(std::dynamic_pointer_cast<PLReportFormExcelSupplierTotalModel>(supplier.back()),
               "the supplier total comes last");
    // Stops before the total: with three records, indexes 0 and 1 must be rows. Writing i + 1 <
    // size() avoids size() - 1, which would wrap around for an empty vector.
    for (std::size_t i = 0; i + 1 < supplier.size(); ++i)
      FUZZ_CHECK(std::dynamic_pointer_cast<PLReportFormExcelSupplierModel>(supplier[i]),
                 "supplier rows before it");
  }
  return 0;
}
