#pragma once
// The report-form queries: one operation sends a query of a kind and turns the reply into
// records. Kinds: 0 the region list; 2 to 5 the delivery, repair, complaint and defect charts
// (one record); 6 to 11 the delivery, repair, complaint, performance, supplier and defect tables
// (the rows, then the total, always last). Kind 1 and kinds above 11 have no query. Keeps no
// state between calls.
//
// Called on the main thread. Replies of kinds 0 and 5 to 11 are mapped on the global queue;
// `success` always runs on the main queue, `failed` where the request layer calls it (the main
// queue).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "foundation/net/PLRootModel.h"
#include "platform/os/Value.h"
#include "workbench/report_forms/PLReportFormRequestModel.h"

class PLReportFormsHandel final : public PLObject {
 public:
  using Records = std::vector<std::shared_ptr<PLRootModel>>;
  using Success = std::function<void(const Records& list)>;
  using Failed = std::function<void(const std::optional<std::string>& message)>;

  // Sends the body as a JSON POST to the kind's path. A kind without a query sends nothing and
  // calls neither block.
  void reportFormHandelRequest(std::shared_ptr<PLReportFormRequestModel> body, uint64_t kind,
                               Success success, Failed failed);

  // The records of a reply's result for a kind (any thread). Not an object: no records. Tables:
  // the rows of the list key that are objects, in reply order, then the total (an empty total
  // record when the reply has none). Charts: the one record. Region list: its regions.
  static Records recordsFromResult(uint64_t kind, const os::Value& result);
  // The kind's path; nullopt for a kind without a query.
  static std::optional<std::string> pathForKind(uint64_t kind);
};
