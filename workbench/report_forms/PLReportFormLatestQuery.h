#pragma once
// Sends a report view's queries so that only the latest one counts: the answer or failure of a
// query that a newer one superseded is dropped, and so is everything once the sender is gone. A
// failure of the latest query shows its text as a toast. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "workbench/report_forms/PLReportFormRequestModel.h"
#include "workbench/report_forms/PLReportFormsHandel.h"

class PLReportFormLatestQuery final {
 public:
  void send(PLReportFormsHandel& handel, std::shared_ptr<PLReportFormRequestModel> body,
            uint64_t kind, std::function<void(const PLReportFormsHandel::Records&)> success);

 private:
  // Counts the queries sent; answers compare their number with it.
  std::shared_ptr<uint64_t> latest_ = std::make_shared<uint64_t>(0);
};
