#pragma once
// The requests of mission processing: the kind picks the path, the method and how the body
// travels. The GET kinds (8, 9, 13, 14) carry the body's fields in the query; kind 8 carries no
// body at all, its one query parameter being part of its path. Every other kind is a JSON POST.
// A kind outside the table has no path, and such a request fails without being sent. One start
// per request; main thread.
#include <cstdint>
#include <memory>

#include "foundation/net/PLRequest.h"

class PLMissionProcessRequest final : public PLRequest {
 public:
  enum Kind : std::int64_t {
    NewContact = 0,
    Assignment = 1,
    NewProcess = 2,
    NewReport = 3,
    MaintenanceWorker = 4,
    ProcessList = 5,
    BuilderScope = 6,
    CloseApproval = 7,
    CloseReasons = 8,
    EvaluateTemplate = 9,
    Maintener = 10,
    Dimension = 11,
    NewMaintenanceWorker = 12,
    EstimateCategories = 13,
    ResponsibilityParties = 14,
    FlowsByProject = 15,
  };

  PLMissionProcessRequest(std::shared_ptr<PLRequestRootModel> body, std::int64_t kind);

  std::int64_t type() const { return type_; }
  // Changes only the number; the path and method stay those of the kind the request was made
  // with.
  void setType(std::int64_t type) { type_ = type; }

  // Sends by the kind's row; the success block gets the envelope's "result" alone.
  void fetchInfoRequest(Success success, Failure failure);

 private:
  static constexpr PLRequestKind kKinds[] = {
      {NewContact, "/cs/task/theNewContact", PLRequestVerb::Post, PLBodyStyle::Json},
      {Assignment, "/cs/task/csOrderAssignmentAdd", PLRequestVerb::Post, PLBodyStyle::Json},
      {NewProcess, "/cs/task/intNewProcess", PLRequestVerb::Post, PLBodyStyle::Json},
      {NewReport, "/cs/task/intNewReport", PLRequestVerb::Post, PLBodyStyle::Json},
      {MaintenanceWorker, "/cs/task/maintenanceWorker", PLRequestVerb::Post, PLBodyStyle::Json},
      {ProcessList, "/cs/task/setProcessList", PLRequestVerb::Post, PLBodyStyle::Json},
      {BuilderScope, "/app/task/setBuilderScope", PLRequestVerb::Post, PLBodyStyle::Json},
      {CloseApproval, "/cs/task/closeApproval", PLRequestVerb::Post, PLBodyStyle::Json},
      {CloseReasons, "/yqxbase/base/dic/query?typeCode=OPCR", PLRequestVerb::Get},
      {EvaluateTemplate, "/app/task/queryTemplate", PLRequestVerb::Get},
      {Maintener, "/app/task/queryMaintener", PLRequestVerb::Post, PLBodyStyle::Json},
      {Dimension, "/app/task/queryDimension", PLRequestVerb::Post, PLBodyStyle::Json},
      {NewMaintenanceWorker, "/cs/task/theNewMaintenanceWorker", PLRequestVerb::Post,
       PLBodyStyle::Json},
      {EstimateCategories, "/app/task/queryPgpl", PLRequestVerb::Get},
      {ResponsibilityParties, "/app/task/queryContractResponsibilityParty", PLRequestVerb::Get},
      {FlowsByProject, "/pc/cs/order/app/queryFlowsByProject", PLRequestVerb::Post,
       PLBodyStyle::Json},
  };

  std::int64_t type_;
};
