#pragma once
// The engineer's and foreman's mission list: the to-do and done pages side by side, each with its
// own filter conditions, page counter and reply; the navigation bar with the page tabs, the search
// button and (for some roles) the new-mission button; the filter panel under a page's segment bar.
// A tapped row opens the mission detail. Replies of the list service arrive on the main queue; a
// fresh load of a page supersedes that page's unanswered load. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "missions/list/filters/MissionListScreen.h"
#include "missions/list/filters/PLMissonFilterView.h"
#include "missions/list/service/PLHaveDoneListRequestModel.h"
#include "missions/list/service/PLMissionListHandle.h"
#include "missions/list/views/PLMissionListNavView.h"
#include "missions/list/views/PLMissionListScrollView.h"
#include "platform/os/NotificationCenter.h"
#include "ui/base/PLPresentAnimationViewController.h"

inline constexpr const char* kPLMissionSomethingChangedNotification =
    "com.missionSomethingChanged.notification.pelor";
inline constexpr const char* kPLPushInfoForegroundNotification =
    "com.JPushInfoHaveGotForeground.notification.pelor";

class PLMissionViewController : public PLPresentAnimationViewController, public MissionListScreen {
 public:
  // List types of the two pages.
  enum Page : std::int64_t { ToDoPage = 0, HaveDonePage = 1 };

  PLMissionViewController();
  ~PLMissionViewController() override;

  // ---- state ----
  std::shared_ptr<PLMissionListNavView> navView() const { return navView_; }
  std::shared_ptr<PLMissionListScrollView> scrollView();
  std::shared_ptr<PLMissionListHandle> handle();
  std::shared_ptr<PLHaveDoneListRequestModel> todoFilterConditions();
  std::shared_ptr<PLHaveDoneListRequestModel> haveDoneFilterConditions();
  std::shared_ptr<PLMissonFilterView> filterView() const { return filterView_; }
  bool infoChanged() const { return infoChanged_; }
  bool isTodo() const override { return !navView_ || navView_->isTodo(); }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // ---- requests and their results ----
  void getNetDataWithModle(const std::shared_ptr<PLHaveDoneListRequestModel>& conditions,
                           std::int64_t type, bool needAnimation);
  void judgeBasicTrue(std::int64_t type);
  void dealDataWithType(std::int64_t type);
  // ---- the unsubmitted income-change reminder ----
  // Tags of its shade and pop-up on the page view.
  static constexpr long kGrabEarningShadeTag = 280142;
  static constexpr long kGrabEarningPopTag = 280143;
  bool isQueryGrabEarningNotApplyFinished() const { return isQueryGrabEarningNotApplyFinished_; }
  // Asks for the orders each time the screen is about to show, until one answer has arrived.
  void shouldQueryGrabEarningNotApply();
  void queryGrabEarningNotApplySuccess();
  void orderValueChangedShouldToApprovalWarningByInfos(const os::Value& orderIds);
  void grabEarningViewsRemove();
  void removeEarningByOrderId(const std::string& orderId);

  // ---- reactions ----
  void setSegTraingleAndColor();
  void haveTapMissionSiftViewWithChooseTag(std::int64_t tag, const ui::Rect& rect);
  void filterViewDismiss();
  void dismissFliterAndSetTraingleColor();
  void missionInfoChanged();
  void noticeNewMissionCoing();
  void missionListSubTableCellClicked(const std::shared_ptr<PLMissionListModel>& row);
  void subNeedDownRefresh();
  void doneNeedMoreListRefesh();
  void pageIndexChanged(std::int64_t page);
  void pageIndexChanging(double offset);
  void toGetDataAgain(bool done);

 protected:
  // Where my reports differs from this screen.
  // The list type the service is asked for a page (my reports asks for its own).
  virtual std::int64_t serviceListType(std::int64_t type) const { return type; }
  // The page view's arrangement (PLMissionListScrollView::Arrangement).
  virtual std::uint64_t pageArrangement() const { return PLMissionListScrollView::MissionLists; }
  // Places the navigation bar made at load (this screen: as the navigation item's title view).
  virtual void placeNavView(const std::shared_ptr<PLMissionListNavView>& navView);
  // The pages loaded at load, each from page 1.
  virtual void loadFirstPages();
  // Whether the count toast shows after every load, whatever the total, page and page shown.
  virtual bool toastsEveryCount() const { return false; }
  // Pushes the new-mission screen.
  void pushNewMission();
  // The page counter of the list service for a page.
  std::int64_t counterOf(std::int64_t page);
  void setCounter(std::int64_t page, std::int64_t value);

 private:
  void grabEarningChosen(std::string title, std::string orderId);
  void handleChoosedTag(std::uint64_t tag);
  void filterConfirmed(const std::shared_ptr<PLHaveDoneListRequestModel>& body, std::uint64_t tag);
  std::int64_t shownPage() const { return isTodo() ? ToDoPage : HaveDonePage; }
  std::shared_ptr<PLHaveDoneListRequestModel> conditionsOf(std::int64_t page);
  std::shared_ptr<PLMissionListSegmentView> segmentOf(std::int64_t page);
  std::string sortTitle(const PLHaveDoneListRequestModel& conditions) const;

  std::shared_ptr<PLMissionListNavView> navView_;
  std::shared_ptr<PLMissionListScrollView> scrollView_;
  std::shared_ptr<PLMissionScrollFreshClickDelegate> pageDelegate_;
  std::shared_ptr<PLMissionListHandle> handle_;
  std::shared_ptr<PLHaveDoneListRequestModel> todoFilterConditions_;
  std::shared_ptr<PLHaveDoneListRequestModel> haveDoneFilterConditions_;
  std::shared_ptr<PLMissonFilterView> filterView_;
  bool infoChanged_ = false;
  bool isQueryGrabEarningNotApplyFinished_ = false;
  os::ObserverBag observers_;
};
