#pragma once
// The managers' home page: in one list, the figures of one scope (the group, a region or a
// company) for a chosen period. Rows by role (the whole permission text compared with one code):
// "AP05" sees the mission counters, its data, the common functions, the data report and the
// period statistics; every other role the common functions, the owner-analytics entry, the data
// report and the period statistics. The scope starts as the user's own (the group for "AP03", the
// region for "AP04", else the company) and changes through the city switch or the report forms;
// the period through a picker, without a request. The figures load when the view loads and on
// every appearance; an answer of a load that a later load superseded is dropped. Every tap pushes
// a feature screen on the page's navigation stack with the bottom bar hidden.
//
// When the view loads it may raise two prompts: the reminder to allow notifications (at most once
// in ten days) and the invitation to the product-satisfaction survey (from the second launch, at
// most once in ninety days). It also answers the consent card where it is made the card's
// delegate. Must be hosted inside a navigation controller. Registered in the class registry as
// "PLManagerHomeViewController". Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "account/PLPersonalSatisfiedPopView.h"
#include "manager_home/PLHomeAdminDataReportTableViewCell.h"
#include "manager_home/PLHomeCommonFunctionTableViewCell.h"
#include "manager_home/PLPolicyPopView.h"
#include "platform/os/Value.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootViewController.h"
#include "workbench/home/PLHomeHandel.h"
#include "workbench/home/PLHomeHeaderView.h"
#include "workbench/home/PLHomeMissionIconCell.h"
#include "workbench/home/PLHomeMyDataCell.h"
#include "workbench/report_forms/PLReportFormsViewController.h"

struct PLMissionChoosePropertyResult;

class PLManagerHomeViewController final : public PLRootViewController,
                                          public ui::TableViewDataSource,
                                          public ui::TableViewDelegate,
                                          public PLHomeMissionIconDelegate,
                                          public myDataCellDelegate,
                                          public PLHomeCommonFunctionTableViewCellDelegate,
                                          public PLHomeAdminDataReportTableViewCellDelegate,
                                          public PLReportFormsViewControllerDelegate,
                                          public PLPolicyPopViewDelegate,
                                          public PLSatisfiedPopViewDelegate {
 public:
  PLManagerHomeViewController();
  ~PLManagerHomeViewController() override;

  // ---- state ----
  // The scope: its name, its code (sent as the request's "code") and its level ("1" the group,
  // "2" a region, "3" a company).
  const std::string& cityNameStr() const { return cityNameStr_; }
  const std::string& cityCodeStr() const { return cityCodeStr_; }
  const std::string& cityType() const { return cityType_; }
  // The period: 0 week, 1 month, 2 quarter, 3 year.
  int64_t timeIndexValue() const { return timeIndexValue_; }
  double headerViewHeight() const { return headerViewHeight_; }
  // The greeting header: built with the view, always hidden.
  PLHomeHeaderView* headerView() const { return headerView_.get(); }
  ui::TableView* tableView() const { return tableView_.get(); }
  const std::shared_ptr<PLHomeHandel>& homeHandelModel();

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  // Builds the header and the list, then runs the notification reminder.
  void setupUI();

  // ---- reactions ----
  // A scope chosen in the switch or the report forms: {"cityId", "cityName", "cityType"}. One
  // without a non-empty "cityId" text changes and loads nothing.
  void applyCityInformation(const os::Value& city);
  void reportFormsDidSelectCityInformation(const os::Value& city) override;
  void homeCommonDidSelectTableViewIndexPathRowOfItemWithItemIndex(int64_t itemIndex) override;
  void dataReportCellDidClick(int64_t tag) override;
  // The period cell's report: -1 opens the period picker; a page number is ignored.
  void periodCellDidReport(int64_t value);
  // The mission counters' and my-data cell's reports (also reached through their delegate slots
  // homeMissionIconViewTapClick and dealClickEventWithTag).
  void homeMissionIconTapped(long tag);
  void dealClickWithTag(long tag);

  // ---- pop-ups ----
  // Whether notifications may reach the user: yes without settings yet, or when the settings
  // allow any type.
  bool isNotificationEnabled() const;
  void showSatisfactionInvitationIfNeeded();
  void popViewClickToDetail(bool toDetail) override;
  void policyViewClickWithClickType(std::int64_t clickType) override;
  // The invitation while the page holds it (nullptr before).
  ui::PopupPresenter* satisfiedPresenter() const { return satisfiedPresenter_.get(); }

  // ---- requests ----
  void loadHomeData();

  // ---- the list ----
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;

 private:
  enum class Row { MissionCounters, MyData, CommonFunctions, OwnerEntry, DataReport, Period, None };
  Row rowAt(int64_t row) const;
  void showNotificationReminderIfDue();
  void openPropertyFile();
  // The first location chosen for the property file opens the file at it, under the closing
  // chooser, so that the chooser's own pop lands on the list rather than on this page.
  void showChosenPropertyFile(const PLMissionChoosePropertyResult& chosen);
  void pushFeature(const std::shared_ptr<ui::ViewController>& controller);

  std::string cityNameStr_ = "集团";
  std::string cityCodeStr_ = "01";
  std::string cityType_;
  std::shared_ptr<PLHomeHeaderView> headerView_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLHomeHandel> homeHandelModel_;
  double headerViewHeight_ = 73;
  int64_t timeIndexValue_ = 0;
  std::shared_ptr<ui::PopupPresenter> satisfiedPresenter_;
  // Receives the property chooser's result (the chooser holds it weakly).
  class PropertyChoice;
  std::shared_ptr<PropertyChoice> propertyChoice_;
  // The scope is taken from the role by the first load only; later loads keep the current one.
  bool scopeTaken_ = false;
};
