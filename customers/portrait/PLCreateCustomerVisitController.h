#pragma once
// "新建拜访": the form of one visit to the customers of a room: type, time (a minute before now at
// the latest), the signed-in visitor, companions, up to 5 linked orders, summary, reason and the
// customer's words. Saving needs a type and a summary; it sends the visit once (further taps wait
// for the answer), tells the delegate, and opens the customer-information form for the room's
// owners with the new visit's id; a failure keeps every value. The opener creates it, sets roomId,
// ownerList and delegate and pushes it. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "customers/portrait/PLCreateCustomerVisitDelegate.h"
#include "customers/portrait/PLCustomerVisitCommonRequestModel.h"
#include "platform/ui/TableView.h"
#include "property_files/PLPropertyFileSearchKeywordOwnerListModel.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLShadowButton.h"

class PLCreateCustomerVisitController : public PLRootBackViewController,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate {
 public:
  using Owners = std::vector<PLPropertyFileSearchKeywordOwnerListModel>;
  enum Row : int64_t {
    TypeRow = 0,
    TimeRow,
    VisitorRow,
    PartnerRow,
    OrderRow,
    SeparatorRow,
    SummaryRow,
    ReasonRow,
    AppealRow,
    RowCount
  };

  PLCreateCustomerVisitController();
  ~PLCreateCustomerVisitController() override;

  // ---- set by the opener ----
  std::optional<std::string> roomId;
  std::optional<Owners> ownerList;
  std::weak_ptr<PLCreateCustomerVisitDelegate> delegate;

  // ---- state ----
  const std::shared_ptr<PLCustomerVisitCommonRequestModel>& requestModel() const {
    return requestModel_;
  }
  const std::vector<std::string>& titleArray() const { return titleArray_; }
  const std::optional<std::string>& visitTypeValue() const { return visitTypeValue_; }
  const std::optional<std::string>& associatedOrderValue() const { return associatedOrderValue_; }
  ui::TableView& tableView() const { return *tableView_; }
  PLShadowButton& updateButton() const { return *updateButton_; }
  // A save is on its way.
  bool isSaving() const { return saving_; }

  void viewDidLoad() override;

  // ---- reactions ----
  void setupTableView();
  void refreshUpdateButton();
  void updateCustomerInfoClick();
  void showVisitTypePicker();
  void showVisitTimePicker();
  void showOrderChooser();

  // ---- requests ----
  void submitCustomerVisit();

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  std::optional<double> estimatedHeightForRowAtIndexPath(ui::TableView& tableView,
                                                         const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void buildLayout();
  void remeasureRows();
  std::shared_ptr<ui::TableViewCell> inputCell(ui::TableView& tableView,
                                               const ui::IndexPath& indexPath);

  std::shared_ptr<PLCustomerVisitCommonRequestModel> requestModel_;
  std::vector<std::string> titleArray_;
  std::optional<std::string> visitTypeValue_;
  std::optional<std::string> associatedOrderValue_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLShadowButton> updateButton_;
  // Heights the growing rows asked for, by row.
  std::map<int64_t, double> rowHeights_;
  bool saving_ = false;
};
