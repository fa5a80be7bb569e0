// Inspection report replies as the data board takes them, over figures an earlier answer left:
// sections of the wrong shape and absent sections keep the earlier records; every record stays
// set; the simulated-acceptance rates always read as text; a batch only when the reply names one.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "inspection/house/PLHouseReport.h"
#include "platform/os/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = os::parseJSON(fuzz::bytes(data, size));
  if (!result) return 0;
  PLHouseReport report;
  report.apply(os::Value::parse(
      R"({"defect": {"problemNum": 3}, "responsibilityPartyList": [{"ranking": 1}]})"));
  const auto defect = report.defectModel;
  const auto batch = report.apply(*result);
  FUZZ_CHECK(report.defectModel && report.simulationModel && report.deliveryModel &&
                 report.receptionModel && report.noDefectModel && report.flawReceptionModel,
             "every record set");
  const bool object = result->is_object();
  FUZZ_CHECK(!batch || (object && result->contains("batchMap")), "a batch only when named");
  if (!object || !result->contains("defect") || !(*result)["defect"].is_object())
    FUZZ_CHECK(report.defectModel == defect, "an absent section keeps the earlier record");
  if (!object || !result->contains("responsibilityPartyList") ||
      !(*result)["responsibilityPartyList"].is_array())
    FUZZ_CHECK(report.responsibilityPartyList.size() == 1, "an absent list keeps the builders");
  for (const auto& builder : report.responsibilityPartyList) FUZZ_CHECK(builder, "no empty row");
  return 0;
}
