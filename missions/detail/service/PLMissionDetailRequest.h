#pragma once
// The requests of the mission detail: the kind picks the path. Kinds 3 to 5 (the action lists)
// are GETs with the body in the query, sent through getRequest; the others JSON POSTs. A kind
// outside the table has no path, and such a request fails without being sent. One start per
// request.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"

class PLMissionDetailRequest final : public PLRequest {
 public:
  enum Kind : std::int64_t {
    TaskInfo = 0,
    BuilderByTime = 1,
    GoOnDoing = 2,
    ContactList = 3,
    DispatchList = 4,
    PlanList = 5,
    AcceptPeopleOperate = 6,
    FirstAcceptPeopleOperate = 7,
    AcceptOrReceive = 8,
    UpdateIsSupportFee = 9,
    RevokeCompleted = 10,
  };

  PLMissionDetailRequest(std::shared_ptr<PLRequestRootModel> body, std::int64_t kind);
  // A POST of the body, whatever the kind.
  void fetchResponNoticeLetterListRequest(Success success, Failure failure);

 private:
  static constexpr PLRequestKind kKinds[] = {
      {TaskInfo, "/cs/task/getTaskInfo", PLRequestVerb::Post, PLBodyStyle::Json},
      {BuilderByTime, "/yqxbase/base/builder/selectByTime", PLRequestVerb::Post, PLBodyStyle::Json},
      {GoOnDoing, "/cs/task/csOrderGoOnDoing", PLRequestVerb::Post, PLBodyStyle::Json},
      {ContactList, "/cs/task/queryContactCstInfo", PLRequestVerb::Get},
      {DispatchList, "/cs/task/queryAssignmentInfo", PLRequestVerb::Get},
      {PlanList, "/cs/task/querySchemeConfirm", PLRequestVerb::Get},
      {AcceptPeopleOperate, "/cs/task/acceptPeopleOperate", PLRequestVerb::Post, PLBodyStyle::Json},
      {FirstAcceptPeopleOperate, "/cs/task/firstAcceptPeopleOperate", PLRequestVerb::Post,
       PLBodyStyle::Json},
      {AcceptOrReceive, "/cs/task/orderAcceptOrReceive", PLRequestVerb::Post, PLBodyStyle::Json},
      {UpdateIsSupportFee, "/cs/task/updateIsSupportFee", PLRequestVerb::Post, PLBodyStyle::Json},
      {RevokeCompleted, "/cs/task/revokeCompleted", PLRequestVerb::Post, PLBodyStyle::Json},
  };
};
