#pragma once
// The engineer's home page: one list with the mission tiles, the engineer's own figures ("my
// data"), the common functions and, except for the roles "AP02", "AP06" and "AP07", the data
// report. Every tap pushes a feature screen on the page's navigation stack with the bottom bar
// hidden. When the view loads it may raise three pop-ups: the reminder to allow notifications
// (at most once in ten days), the consent to the privacy policy and service agreement of this
// version, and the invitation to the product-satisfaction survey (once the app was launched
// twice, at most once in ninety days); a reminder or an invitation counts as shown once it is
// due, whether the user answers it or not. An invitation due together with the consent waits
// until the user agreed. The data loads when the view loads, on every appearance and on a pull;
// an answer of a load that a later load superseded is dropped. Must be hosted inside a navigation
// controller. Registered in the class registry as "PLHomeViewController". Main thread only.
#include <cstdint>
#include <memory>

#include "account/PLPersonalSatisfiedPopView.h"
#include "manager_home/PLHomeCommonFunctionTableViewCell.h"
#include "manager_home/PLPolicyPopView.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootViewController.h"
#include "workbench/PLNotificationReminder.h"
#include "workbench/PLSatisfiedInvitation.h"
#include "workbench/home/PLHomeHandel.h"
#include "workbench/home/PLHomeMissionIconCell.h"
#include "workbench/home/PLHomeMyDataCell.h"

class PLHomeViewController final : public PLRootViewController,
                                   public PLPolicyPopViewDelegate,
                                   public PLSatisfiedPopViewDelegate,
                                   public PLHomeMissionIconDelegate,
                                   public myDataCellDelegate,
                                   public PLHomeCommonFunctionTableViewCellDelegate {
 public:
  // User-defaults keys: when the notification reminder was last shown (milliseconds since 1970),
  // and the launch count and last survey invitation.
  static constexpr const char* kNoticePopInfoKey = PLNotificationReminder::kPopInfoKey;
  static constexpr const char* kSatisfiedPopInfoKey = PLSatisfiedInvitation::kPopInfoKey;

  PLHomeViewController();
  ~PLHomeViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // Builds the list, then runs the notification reminder.
  void configUI();
  void popPolicyView();
  void popSatisfiedView();
  // Whether the user's notification settings grant any type.
  static bool isAllowedNotification();
  // Loads the home figures and the T0 companies.
  void setHomeData();

  // The pop-ups' and rows' reports.
  void policyViewClickWithClickType(std::int64_t clickType) override;
  void popViewClickToDetail(bool toDetail) override;
  void homeCommonDidSelectTableViewIndexPathRowOfItemWithItemIndex(int64_t itemIndex) override;
  void homeMissionIconTapped(long tag);
  void dealClickWithTag(long tag);
  void formReportDidMoreInformation();

  const std::shared_ptr<PLHomeHandel>& homeHandelModel();
  ui::TableView& tableView() const { return *tableView_; }
  // The pop-ups while the page holds them (nullptr before and after).
  ui::PopupPresenter* policyPresenter() const { return policyPresenter_.get(); }
  ui::PopupPresenter* satisfiedPresenter() const { return satisfiedPresenter_.get(); }

 private:
  class Table;
  friend class Table;

  void showNoticeReminderIfDue();
  void presentSatisfiedPopView();
  void pushFeature(const std::shared_ptr<ui::ViewController>& controller);
  // Whether the signed-in user's role codes include "AP02", "AP06" or "AP07".
  static bool reducedRole();

  std::shared_ptr<PLHomeHandel> homeHandelModel_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<Table> table_;
  std::shared_ptr<ui::PopupPresenter> policyPresenter_;
  std::shared_ptr<ui::PopupPresenter> satisfiedPresenter_;
  // The invitation was due while the consent was open: shown once the user agreed.
  bool satisfiedWaitsForConsent_ = false;
  // Counts the loads, so that the answers of a superseded one are dropped.
  uint64_t t0Loads_ = 0;
};
