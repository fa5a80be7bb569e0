#pragma once
// The body of two requests about a builder's site workers: the assignment of one worker to a
// mission (orderId, builderWorkId, builderRepairPrice, builderRemark) and the query for the
// company's site workers (projectId, workGroup, stageId, buildingId, builderId). Fields left
// unset travel nowhere.
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLBuilderEngineerModel final : public PLModel<PLBuilderEngineerModel, PLRequestRootModel> {
 public:
  // The team of site workers.
  static constexpr const char* kSiteWorkerGroup = "TEAM07";

  std::optional<std::string> projectId;
  std::optional<std::string> workGroup;
  std::optional<std::string> stageId;
  std::optional<std::string> buildingId;
  std::optional<std::string> builderId;
  std::optional<std::string> orderId;
  std::optional<std::string> builderWorkId;
  std::optional<std::string> builderRepairPrice;
  std::optional<std::string> builderRemark;

  static Fields fields() {
    return {
        PL_FIELD(projectId),     PL_FIELD(workGroup),          PL_FIELD(stageId),
        PL_FIELD(buildingId),    PL_FIELD(builderId),          PL_FIELD(orderId),
        PL_FIELD(builderWorkId), PL_FIELD(builderRepairPrice), PL_FIELD(builderRemark),
    };
  }

  // The query for a repair company's site workers of a mission's stage; a mission without a
  // building sends none.
  static std::shared_ptr<PLBuilderEngineerModel> workerQuery(
      const std::optional<std::string>& projectId, const std::optional<std::string>& stageId,
      const std::optional<std::string>& buildingId, const std::optional<std::string>& builderId) {
    auto body = model();
    body->projectId = projectId;
    body->workGroup = kSiteWorkerGroup;
    body->stageId = stageId;
    if (buildingId && !buildingId->empty()) body->buildingId = buildingId;
    body->builderId = builderId;
    return body;
  }
};
