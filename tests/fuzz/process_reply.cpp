// Mission process answers: the plan-template tree, the report read with its close approval, the
// evaluated workers, the estimate-category split and the process records read and written back.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "RecordRoundTrip.h"
#include "missions/process/PLMissionProcessCloseApprovalModel.h"
#include "missions/process/PLMissionProcessHandle.h"
#include "platform/os/Value.h"

namespace {

// Parsed input is handed to four independent checks, for the plan tree, the report, the workers
// and the estimate categories, and then read as six record types. Each check derives what it
// expects from the same JSON value, so none depends on another having run. The plan tree is tried
// on the root and again on its "maintenanceTypeList". Bytes that are not JSON still serve as plain
// text for the progress status lookups. This helper treats an absent text and an empty one alike,
// which the category check relies on.
bool filled(const std::optional<std::string>& text) {
  return text && !text->empty();
}

// Only the top level is counted against the input. The walk then goes down from repair type to
// process to craft, and a type without processes or a process without crafts simply adds no
// checks.
void checkTree(const os::Value& input) {
  const auto tree = PLMissionProcessHandle::dealPlanData(input);
  FUZZ_CHECK(tree.size() == fuzz::objectsIn(input), "one repair type per object entry");
  for (const auto& type : tree)
    for (const auto& process : type->array)
      for (const auto& craft : process->array)
        FUZZ_CHECK(craft->repairStagesTime == craft->extra, "a craft's hours start as its extra");
}

void checkReport(const os::Value& input) {
  const auto report = PLMissionProcessHandle::reportFromCloseApproval(input);
  FUZZ_CHECK((report != nullptr) == input.is_object(), "a report exactly for a dictionary");
  if (!report) return;
  // The signature is either null or an array with one non-empty text, so an empty array or an
  // empty signature text fails.
  const os::Value& signature = report->signedResourceId;
  FUZZ_CHECK(
      signature.is_null() || (signature.is_array() && signature.size() == 1 &&
                              signature[0].is_string() && !signature[0].get<std::string>().empty()),
      "no signature list, or one with exactly the signature");
  const std::string state = report->progressStatus.value_or("");
  // The state is turned into a code and the code back into text, which must give the same state.
  // "验收不通过" is exempt because it may come back as another text. An absent state is tested as the
  // empty text.
  FUZZ_CHECK(PLMissionProcessRequestModel::progressStatusText(
                 PLMissionProcessRequestModel::progressStatusCode(state)) == state ||
                 state == "验收不通过",
             "a state read back is sent as a code that reads back to it");
}

void checkWorkers(const os::Value& input) {
  const auto evaluated = PLMissionProcessHandle::evaluatedWorkersFrom(input);
  FUZZ_CHECK(evaluated.size() == fuzz::objectsIn(input), "one worker per object entry");
  for (const auto& worker : evaluated) FUZZ_CHECK(worker->starArray, "every worker has ratings");
  const auto chosen = PLMissionProcessHandle::choosedWorkersFrom(input);
  const auto joined = PLMissionProcessHandle::joinedIds(chosen);
  // Reads as an implication: with no chosen workers the joined ids must equal the empty text, and
  // with at least one worker nothing is required of them.
  FUZZ_CHECK(!chosen.empty() || joined == "", "no workers join to nothing");
}

void checkCategories(const os::Value& input) {
  const auto split = PLMissionProcessHandle::splitEstimateCategories(input);
  // An entry goes into at most one of the two lists, and one without either code goes into
  // neither. With one JC entry, one PG entry and one without codes, the sum is 2 against 3 in all.
  FUZZ_CHECK(split.jc.size() + split.pg.size() <= split.all.size(), "the lists take from all");
  // The JC code takes precedence: an entry with both codes may only be in jc, which is why the pg
  // check below also demands that the JC code is missing or empty.
  for (const auto& jc : split.jc) FUZZ_CHECK(filled(jc->jcplCode), "JC only with a JC code");
  for (const auto& pg : split.pg)
    FUZZ_CHECK(!filled(pg->jcplCode) && filled(pg->pgplCode), "PG only with a PG code alone");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = os::parseJSON(fuzz::bytes(data, size));
  if (!input) {
    // Input that fails to parse is still useful as arbitrary text for the two status lookups,
    // whose results are ignored.
    const std::string text = fuzz::bytes(data, size);
    (void)PLMissionProcessRequestModel::progressStatusCode(text);
    (void)PLMissionProcessRequestModel::progressStatusText(text);
    return 0;
  }
  checkTree(*input);
  checkTree(os::member(*input, "maintenanceTypeList"));
  checkReport(*input);
  checkWorkers(*input);
  checkCategories(*input);

  fuzz::roundTrip<PLMissionProcessRequestModel>(*input);
  fuzz::roundTrip<PLMissionProcessCloseApprovalModel>(*input);
  fuzz::roundTrip<PLMissionMaintenanceWokersModel>(*input);
  fuzz::roundTrip<PLMissionPPlanRequestModel>(*input);
  fuzz::roundTrip<PLMissionEstimateCategoryModel>(*input);
  fuzz::roundTrip<PLMissionAddNewWorkerRequestModel>(*input);
  return 0;
}
