#pragma once
// The requests of the mission list service; the kind (`num`) picks the path. Kinds 0, 1, 2, 6, 7
// and 8 carry their body as JSON; 3, 4 and 5 leave the body style to the caller. A kind outside
// the table has no path, and such a request fails without being sent. One start per request.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"

class PLMissionListRequest final : public PLRequest {
 public:
  enum Kind : std::int64_t {
    NotHandled = 0,        // to-do page
    Completed = 1,         // done page
    ResponsibleParty = 2,  // responsible parties and builders
    AllProjects = 3,
    StagesOfProject = 4,
    BuildingsOfStage = 5,
    Keyword = 6,        // search
    GrabEarnings = 7,   // grab-order earnings changes not applied for
    CreatedRecord = 8,  // page of the missions the user created
  };

  // initWithBodyModel:andEnum:
  PLMissionListRequest(std::shared_ptr<PLRequestRootModel> body, std::uint64_t num);

  std::uint64_t num() const { return num_; }

  // A POST (startRequest) for a non-zero flag, a GET otherwise; the blocks pass through.
  void requestProjectsInfoWithRequestType(std::int64_t flag, Success success, Failure failure);
  // A POST; the blocks pass through.
  void fetchResponNoticeLetterListRequest(Success success, Failure failure);

 private:
  static constexpr PLRequestKind kKinds[] = {
      {NotHandled, "/cs/task/getNotHandled", PLRequestVerb::Post, PLBodyStyle::Json},
      {Completed, "/cs/task/getCompletedList", PLRequestVerb::Post, PLBodyStyle::Json},
      {ResponsibleParty, "/cs/task/getResponsibilityParty", PLRequestVerb::Post, PLBodyStyle::Json},
      {AllProjects, "/cs/task/getAllProject", PLRequestVerb::Post},
      {StagesOfProject, "/cs/task/queryStageByProjectId", PLRequestVerb::Get},
      {BuildingsOfStage, "/cs/task/queryBuildingByStageId", PLRequestVerb::Get},
      {Keyword, "/cs/task/queryOrderKeyword", PLRequestVerb::Post, PLBodyStyle::Json},
      {GrabEarnings, "app/scramble/queryGrabEarningNotApply", PLRequestVerb::Get,
       PLBodyStyle::Json},
      {CreatedRecord, "/cs/task/getCreateRecord", PLRequestVerb::Post, PLBodyStyle::Json},
  };

  std::uint64_t num_ = 0;
};
