/*
 * Sends a worker request chosen by its kind and turns the stages in the answer into rows shaped
 * like projects. The constructor hands the table and the kind to setupKind;
 * missionAddNewWorkProject then sends the request and parses the result.
 */
#include "missions/process/PLMissionAddNewWorkerHandel.h"

#include "platform/os/MainQueue.h"

namespace {

constexpr PLRequestKind kKinds[] = {
    {PLMissionAddNewWorkerHandel::NewMaintenanceWorker, "/cs/task/theNewMaintenanceWorker",
     PLRequestVerb::Post, PLBodyStyle::Json},
    {PLMissionAddNewWorkerHandel::BuilderScope, "/app/task/setBuilderScope", PLRequestVerb::Post,
     PLBodyStyle::Json},
};

}  // namespace

PLMissionAddNewWorkerHandel::PLMissionAddNewWorkerHandel(
    std::shared_ptr<PLMissionAddNewWorkerRequestModel> body, std::int64_t type)
    : PLRequest(std::move(body)) {
  setupKind(kKinds, type);
}

void PLMissionAddNewWorkerHandel::missionAddNewWorkProject(
    std::function<void(const Rows& rows)> success, Failure failed) {
  OS_ASSERT_MAIN_THREAD();
  sendKind(
      [success = std::move(success)](const os::Value& result) {
        Rows rows;
        // A result that is no object yields end(), so the loop is skipped and success still runs,
        // with no rows.
        const auto list = result.is_object() ? result.find("stageList") : result.end();
        if (list != result.end() && list->is_array()) {
          for (const auto& entry : *list) {
            // Entries that are no objects are dropped, so the rows can be fewer than the entries
            // of "stageList".
            if (!entry.is_object()) continue;
            auto row = PLNameSfidListModel::fromDictionary(entry);
            row->projectId = row->stageId;
            row->projectName = row->stageName;
            rows.push_back(row);
          }
        }
        if (success) success(rows);
      },
      std::move(failed));
}
