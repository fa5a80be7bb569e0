#pragma once
// The create / edit request of the mission screens and their form lookups. The kind picks the
// path; kinds 7 and 8 are GETs with the body in the query, the others JSON POSTs. A kind outside
// the table has no path, and such a request fails without being sent. One start per request.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"

class PLMissionEditRequest final : public PLRequest {
 public:
  enum Kind : std::int64_t {
    EngineerByRoom = 0,
    EngineerByStage = 1,
    UpdateOrder = 2,
    CreateTask = 3,
    PelorEngineerByCondition = 4,
    FlowAndEngineers = 5,
    ApplicantByRoom = 6,
    CheckProblemProceeds = 7,
    DefaultAssignee = 8,
  };

  PLMissionEditRequest(std::shared_ptr<PLRequestRootModel> body, std::int64_t kind);
  void fetchInfoRequest(Success success, Failure failure);

 private:
  static constexpr PLRequestKind kKinds[] = {
      {EngineerByRoom, "/cs/task/getEngineerByRoomId", PLRequestVerb::Post, PLBodyStyle::Json},
      {EngineerByStage, "/cs/task/getEngineerByStageId", PLRequestVerb::Post, PLBodyStyle::Json},
      {UpdateOrder, "/cs/task/updateOrder", PLRequestVerb::Post, PLBodyStyle::Json},
      {CreateTask, "/cs/task/createTaskForApp", PLRequestVerb::Post, PLBodyStyle::Json},
      {PelorEngineerByCondition, "/cs/task/getPelorEngineerByCondition", PLRequestVerb::Post,
       PLBodyStyle::Json},
      {FlowAndEngineers, "/yqxbase/orderFlow/queryFlowAndEngineers", PLRequestVerb::Post,
       PLBodyStyle::Json},
      {ApplicantByRoom, "/app/task/getApplicantByRoomId", PLRequestVerb::Post, PLBodyStyle::Json},
      {CheckProblemProceeds, "app/scramble/appCheckProblemProceeds", PLRequestVerb::Get},
      {DefaultAssignee, "/pc/usermanager/system/selectDefaultAssgineeRepairByProjectAndPos",
       PLRequestVerb::Get},
  };
};
