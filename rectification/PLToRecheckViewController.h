#pragma once
// "复验": the problems of one recheck list. The user chooses problems (one by one or all) and
// passes them in one request ("一键复验") after a confirmation; a success announces the finished
// recheck and goes back. Reached by the segue "toRecheckVC" with menuId and batchId. Main thread
// only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/TableView.h"
#include "rectification/PLFetchCommonModel.h"
#include "rectification/PLOnlineHandle.h"
#include "ui/base/PLRootBackViewController.h"

class PLToRecheckViewController : public PLRootBackViewController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate {
 public:
  using Rows = std::vector<std::shared_ptr<PLFetchCommonModel>>;
  static constexpr long kRecheckTag = 10;
  static constexpr long kSelectAllTag = 11;

  PLToRecheckViewController();
  ~PLToRecheckViewController() override;

  std::int64_t menuId = 0;
  std::int64_t batchId = 0;

  ui::TableView& tableView() const { return *tableView_; }
  ui::Button& rightBtn() const { return *rightBtn_; }
  ui::Button& recheckButton() const { return *recheckButton_; }
  const Rows& dataArray() const { return dataArray_; }
  const std::vector<std::string>& problemIdArray() const { return problemIdArray_; }
  const std::shared_ptr<PLOnlineHandle>& handle();

  void viewDidLoad() override;
  void fetchData();
  void completeRecheckRequest();
  void btnClick(ui::Button& sender);
  bool judgetAllSelectState() const;

  int64_t numberOfSectionsInTableView(ui::TableView& tableView) override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void setupUI();
  void askRecheck();
  void updateEmptyState();

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::Button> rightBtn_;
  std::shared_ptr<ui::Button> recheckButton_;
  Rows dataArray_;
  std::vector<std::string> problemIdArray_;
  std::shared_ptr<PLOnlineHandle> handle_;
  std::shared_ptr<ui::PopupPresenter> popup_;
};
