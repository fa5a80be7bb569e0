#pragma once
// "客户拜访": the visits recorded for one room, in the server's order, each row followed by a grey
// separator row. The add button opens the visit form; a visit opens its detail. Without visits it
// shows the empty state and its hint picture. Loads when first shown and after each save in the
// form; an answer overtaken by a later load is dropped. The opener creates it, sets roomId and
// ownerList and pushes it. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "customers/portrait/PLCreateCustomerVisitDelegate.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "property_files/PLCustmoerVisitCommonModel.h"
#include "property_files/PLPropertyFileSearchKeywordOwnerListModel.h"
#include "ui/base/PLRootBackViewController.h"

class PLCustomerVisitListViewController : public PLRootBackViewController,
                                          public ui::TableViewDataSource,
                                          public ui::TableViewDelegate,
                                          public PLCreateCustomerVisitDelegate {
 public:
  using Owners = std::vector<PLPropertyFileSearchKeywordOwnerListModel>;
  using Visits = std::vector<std::shared_ptr<PLCustmoerVisitCommonModel>>;
  static constexpr double kVisitRowHeight = 76.5;
  static constexpr double kSeparatorRowHeight = 10;

  PLCustomerVisitListViewController();
  ~PLCustomerVisitListViewController() override;

  // ---- set by the opener ----
  std::optional<std::string> roomId;
  std::optional<Owners> ownerList;

  // ---- state ----
  const std::optional<Visits>& dataArray() const { return dataArray_; }
  ui::TableView& listTableView() const { return *listTableView_; }
  const std::shared_ptr<ui::ImageView>& noDataLoadImageView() const { return noDataLoadImageView_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // ---- reactions ----
  void createCustomerVisit();
  void haveCreateCustomerVisitRefresh() override;

  // ---- requests ----
  void loadVisitList();

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void setupUI();
  void showEmptyState(bool empty);

  std::optional<Visits> dataArray_;
  std::shared_ptr<ui::TableView> listTableView_;
  std::shared_ptr<ui::ImageView> noDataLoadImageView_;
  std::uint64_t loadSerial_ = 0;
};
