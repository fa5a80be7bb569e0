#pragma once
// The page "问题列表" of the area check of a room or public space: the problems recorded there
// against standards, newest first; for an engineer with assigned disciplines only those of the
// disciplines. The bar offers the disciplines and items that the check list left on the batch
// control (items with their equipment codes). Writes nothing. The area check sets roomModel and
// titleHeight. Main thread only.
#include "inspection/rx/PLRXProblemListViewController.h"

class PLCheckProblemViewController : public PLRXProblemListViewController {
 public:
  PLCheckProblemViewController();
  ~PLCheckProblemViewController() override;

 protected:
  std::optional<Problems> readProblems() override;
  std::vector<std::string> majorOptions() override;
  std::optional<std::vector<ItemEntry>> itemOptions(const std::string& major) override;
};
