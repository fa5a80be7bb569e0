#pragma once
// The page "标准外问题" of the area check of a room or public space: the problems recorded there
// outside the standards, newest first. The bar offers the batch's disciplines and items, which
// the page fills on the batch control in the background when they are missing (so "专业" may
// offer only "不限" until then). Writes nothing. The area check sets roomModel and titleHeight.
// Main thread only.
#include "inspection/rx/PLRXProblemListViewController.h"

class PLAdditionalProblemViewController : public PLRXProblemListViewController {
 public:
  PLAdditionalProblemViewController();
  ~PLAdditionalProblemViewController() override;

 protected:
  std::optional<Problems> readProblems() override;
  std::vector<std::string> majorOptions() override;
  std::optional<std::vector<ItemEntry>> itemOptions(const std::string& major) override;
  void didLoad() override;
};
