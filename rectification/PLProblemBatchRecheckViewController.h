#pragma once
// For now a stand-in for the batch recheck: an empty screen that keeps what its opener gave it.
// Made from the storyboard "Main" under its class name (segue "batchRecheckVC" of the
// rectification home). Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "ui/base/PLRootBackViewController.h"

class PLProblemBatchRecheckViewController : public PLRootBackViewController {
 public:
  PLProblemBatchRecheckViewController();
  ~PLProblemBatchRecheckViewController() override;

  std::int64_t batchId = 0;
  std::optional<std::string> batchName;
  std::optional<std::string> project_name;
};
