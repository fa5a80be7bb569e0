#pragma once
// The preview of the problems chosen on the problem list ("派单列表预览"): a green batch header
// over numbered problem rows, shared either as images of at most kBlockSize problems (each with
// the header on top) or as a server-made link. Given the chosen rows (dataArray) it shows them;
// in select-all mode it is given the rows the list had loaded (haveSelectArray) and loads the
// full list, appending the problems beyond the pages the list had loaded. Made from the
// storyboard "HouseOnline" under its class name. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TableView.h"
#include "rectification/PLFetchCommonModel.h"
#include "rectification/PLOnlineHandle.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/base/PLRootBackViewController.h"

class PLSendOrderListOverlookViewController : public PLRootBackViewController,
                                              public ui::TableViewDataSource,
                                              public ui::TableViewDelegate {
 public:
  using Rows = std::vector<std::shared_ptr<PLFetchCommonModel>>;

  static constexpr long kShareImageTag = 10;
  static constexpr long kShareLinkTag = 11;
  static constexpr std::int64_t kBlockSize = 20;
  // The list screen's page size: pageNo pages of it were handed in.
  static constexpr std::int64_t kListPageSize = 100;
  static constexpr std::int64_t kManyImagesFrom = 200;
  static constexpr double kHeaderHeight = 40;

  PLSendOrderListOverlookViewController();
  ~PLSendOrderListOverlookViewController() override;

  // ---- set by the opener ----
  std::optional<std::string> batchName;
  Rows dataArray;  // the chosen rows; in select-all mode filled by fetchData
  Rows haveSelectArray;
  std::int64_t pageNo = 0;
  std::int64_t pageSize = 0;  // the total in select-all mode
  std::int64_t batchId = 0;
  std::optional<std::int64_t> buildingId;
  std::optional<std::string> unit;
  std::optional<std::string> floors;

  ui::TableView& tableView() const { return *tableView_; }
  ui::Button& shareImageBtn() const { return *shareImageBtn_; }
  ui::Button& shareLinkBtn() const { return *shareLinkBtn_; }
  const std::map<std::string, double>& heightDic() const { return heightDic_; }
  const std::shared_ptr<PLOnlineHandle>& handle();
  const std::shared_ptr<PLNoContentInfromationView>& errorView();

  void viewDidLoad() override;

  void fetchData();
  void caculateCellContentHeight();
  void btnClick(ui::Button& sender);
  // The rows of each shared image: the header row, then one block of problems.
  static std::vector<std::vector<std::int64_t>> imageRowBlocks(std::int64_t problems);
  // The images the share offers, one per block, in block order.
  std::vector<std::shared_ptr<ui::Image>> shareImageList();
  // The preview list of select-all mode: the handed-in rows, then the full list's rows beyond
  // the pages the list had loaded.
  static Rows mergedList(const Rows& handedIn, const Rows& full, std::int64_t pagesLoaded);

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;

 private:
  void setupUI();
  double rowHeight(std::int64_t row);
  double problemHeight(const PLFetchCommonModel& problem) const;
  void shareImages();
  void shareLink();

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::Button> shareImageBtn_;
  std::shared_ptr<ui::Button> shareLinkBtn_;
  std::map<std::string, double> heightDic_;
  std::shared_ptr<PLOnlineHandle> handle_;
  std::shared_ptr<PLNoContentInfromationView> errorView_;
};
