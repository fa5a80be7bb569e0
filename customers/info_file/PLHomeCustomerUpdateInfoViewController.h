#pragma once
// The customer-update detail: what a visit or a progress report changed in customers'
// information files. One foldable section per changed customer, headed by its name, whose one
// row shows the changed values under seven fixed groups. Given its entries before it is shown,
// sends no request. Can be made from the "CustomerInfoFile" storyboard. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "customers/portrait/PLCustomerVisitUpdateModel.h"
#include "customers/portrait/PLHomeUserProtraitUpdateTableViewCell.h"
#include "platform/ui/Control.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"

class PLHomeCustomerUpdateInfoViewController : public PLRootBackViewController,
                                               public ui::TableViewDataSource,
                                               public ui::TableViewDelegate {
 public:
  using Entries = std::vector<std::shared_ptr<PLCustomerVisitUpdateModel>>;
  using Group = PLHomeUserProtraitUpdateTableViewCell::Records;
  // The seven groups of one customer: basic, work, assets, family, income, character, interests.
  using Groups = std::vector<Group>;

  PLHomeCustomerUpdateInfoViewController();
  ~PLHomeCustomerUpdateInfoViewController() override;

  const Entries& tagArray() const { return tagArray_; }
  void setTagArray(Entries entries) { tagArray_ = std::move(entries); }
  // The section titles: each entry's customer name, "" where it has none.
  const std::vector<std::string>& listDatas() const { return listDatas_; }
  void setListDatas(std::vector<std::string> titles) { listDatas_ = std::move(titles); }
  // One flag per section, true while it is unfolded.
  const std::vector<bool>& furlHeaders() const { return furlHeaders_; }
  void setFurlHeaders(std::vector<bool> flags) { furlHeaders_ = std::move(flags); }
  const std::vector<Groups>& usersInfoData() const { return usersInfoData_; }
  void setUsersInfoData(std::vector<Groups> data) { usersInfoData_ = std::move(data); }
  // Null until the view loads, and without entries.
  const std::shared_ptr<ui::TableView>& listView() const { return listView_; }

  // The groups of one entry's changes: a display row per known tag with a value (its position in
  // tagId), the three marks as one "点亮标签" row, each group highest position first.
  static Groups groupsOf(const PLCustomerVisitUpdateModel& entry);

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  virtual void setupListView();
  void buildUpdateSections();
  // A header's button: its tag is the section to fold or unfold.
  virtual void headerViewFurlWithItem(ui::Control& sender);

  int64_t numberOfSectionsInTableView(ui::TableView& tableView) override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;

 private:
  Entries tagArray_;
  std::vector<std::string> listDatas_;
  std::vector<bool> furlHeaders_;
  std::vector<Groups> usersInfoData_;
  std::shared_ptr<ui::TableView> listView_;
};
