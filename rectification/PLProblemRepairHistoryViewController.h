#pragma once
// "整改历史": the steps one problem went through (each rectification and each recheck) with time,
// person, remark and photos, in the order the server sends them. Loads once when it opens; with no
// steps the list hides and the empty view shows. Made from the storyboards "HouseOnline" and
// "Main" with the identifier "PLProblemRepairHistoryViewController"; the opener sets problemId.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/TableView.h"
#include "rectification/PLFetchCommonModel.h"
#include "rectification/PLOnlineHandle.h"
#include "ui/base/PLRootBackViewController.h"

class PLProblemRepairHistoryViewController : public PLRootBackViewController,
                                             public ui::TableViewDataSource,
                                             public ui::TableViewDelegate {
 public:
  using Rows = std::vector<std::shared_ptr<PLFetchCommonModel>>;

  PLProblemRepairHistoryViewController();
  ~PLProblemRepairHistoryViewController() override;

  std::int64_t problemId = 0;

  const Rows& dataArray() const { return dataArray_; }
  const std::vector<std::vector<std::string>>& ossImgPaths() const { return ossImgPaths_; }
  // Row heights, computed once per row, under "cell<row>".
  const std::map<std::string, double>& heightDic() const { return heightDic_; }
  ui::TableView& tableView() const { return *tableView_; }
  const std::shared_ptr<PLOnlineHandle>& handle();

  // The photo keys of a step: the pieces of its comma-joined text that are not empty.
  static std::vector<std::string> photoKeysOf(const std::optional<std::string>& imgUrl);
  // The height of a step's row at the current screen width.
  static double rowHeight(const PLFetchCommonModel& step, std::size_t photos);

  void viewDidLoad() override;
  void fetchHistory();

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;

 private:
  void showSteps(const os::Value& result);
  void updateEmptyState();

  Rows dataArray_;
  std::vector<std::vector<std::string>> ossImgPaths_;
  std::map<std::string, double> heightDic_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLOnlineHandle> handle_;
};
