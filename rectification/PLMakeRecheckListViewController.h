#pragma once
// "生成复验清单": a recheck list drawn as a sheet (a header with the batch, the place and the
// construction units over numbered problem rows) that the save button registers on the server
// and stores as pictures of at most kPictureRows problems each, every one under the header, in
// the album "现场助手". Given the problems (dataArray) it shows them; otherwise it fetches them
// with the filter fields. The screen closes with a toast only once the server took the list and
// every picture was stored. Made from the storyboard "Main" under its class name. Main thread
// only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/Image.h"
#include "platform/ui/TableView.h"
#include "rectification/PLFetchCommonModel.h"
#include "rectification/PLOnlineHandle.h"
#include "ui/base/PLBusyGuard.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLShadowButton.h"

class PLMakeRecheckListViewController : public PLRootBackViewController,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate {
 public:
  using Rows = std::vector<std::shared_ptr<PLFetchCommonModel>>;
  static constexpr std::int64_t kPictureRows = 20;
  static constexpr double kHeaderHeight = 150;

  PLMakeRecheckListViewController();
  ~PLMakeRecheckListViewController() override;

  // ---- set by the opener ----
  Rows dataArray;
  std::int64_t batchId = 0;
  // Header texts under "batchName", "floorName", "companyName", "builderName".
  std::map<std::string, std::string> titleDic;
  std::optional<std::int64_t> buildingId;
  std::optional<std::string> unit;
  std::optional<std::string> floors;
  std::optional<std::string> responsibilityPartyIds;
  std::optional<std::string> exceptId;

  ui::TableView& tableView() const { return *tableView_; }
  PLShadowButton& saveButton() const { return *saveButton_; }
  const std::map<std::string, double>& heightDic() const { return heightDic_; }
  const std::shared_ptr<PLOnlineHandle>& handle();

  void viewDidLoad() override;
  void fetchData();
  void saveBtnClick();
  // The rows of each picture: the header row 0, then one group of problem rows.
  static std::vector<std::vector<std::int64_t>> pictureRows(std::int64_t problems);

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;

 private:
  // One save: the server's registration and the stores of its pictures run side by side.
  struct Saving {
    std::size_t picturesLeft = 0;
    bool everyPictureStored = true;
    bool registered = false;
    PLBusyGuard::TicketPtr ticket;  // held until the request and every picture have answered
  };

  void setupUI();
  std::string titleText(const char* key) const;
  double rowHeight(std::int64_t row);
  void setSaveTitle();
  // Draws the pictures one after the other and stores them in order.
  void saveImageToAlbum(const std::shared_ptr<Saving>& saving);
  void finishIfSaved(const std::shared_ptr<Saving>& saving);

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLShadowButton> saveButton_;
  std::map<std::string, double> heightDic_;
  std::shared_ptr<PLOnlineHandle> handle_;
  PLBusyGuard busy_;  // from 保存 until the list and its pictures are saved
};
