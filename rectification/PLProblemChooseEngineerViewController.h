#pragma once
// The chooser of the person who is to recheck a problem: one row per recheck person, the current
// choice marked. A tap marks the row, hands its person to resultBlock and leaves the screen; the
// back button leaves without a choice. The opener sets dataArray, rightNowEngineer and
// resultBlock before pushing it. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/session/PLUserModel.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"

class PLProblemChooseEngineerViewController : public PLRootBackViewController,
                                              public ui::TableViewDataSource,
                                              public ui::TableViewDelegate {
 public:
  using ResultBlock = std::function<void(const std::shared_ptr<PLCompanyModel>& engineer)>;

  PLProblemChooseEngineerViewController();
  ~PLProblemChooseEngineerViewController() override;

  // The recheck persons (recheckPersonId, recheckPersonName).
  std::vector<std::shared_ptr<PLCompanyModel>> dataArray;
  // The current choice, or none.
  std::shared_ptr<PLCompanyModel> rightNowEngineer;
  ResultBlock resultBlock;

  // The row showing the current choice.
  const std::optional<ui::IndexPath>& lastIndex() const { return lastIndex_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

  void viewDidLoad() override;
  void didReceiveMemoryWarning() override;
  void initUI();

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  std::optional<ui::IndexPath> lastIndex_;
  std::shared_ptr<ui::TableView> tableView_;
};
