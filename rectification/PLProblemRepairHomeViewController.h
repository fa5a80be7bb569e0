#pragma once
// The rectification home: one inspection batch at a time, its title in the navigation bar (a tap
// opens the batch chooser), a filter button, three tabs (to rectify, to recheck, passed) with
// their counts and an underline, and a pager of the three problem pages. The home asks the server
// for a summary of the batch one tab at a time, lazily, and passes the batch id to the pages after
// each summary. The batch is remembered per account under "app_problemRepair_batchId". Made from
// the storyboard "Main" with the identifier "PLProblemRepairHomeViewController".
//
// A new batch, a filter result or a refresh supersedes every summary in flight: its answer
// changes nothing, but one that showed the indicator still gives back the title view and the
// filter button, and hides the indicator unless a newer request showed it. Main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/NotificationCenter.h"
#include "platform/os/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "rectification/PLFetchCommonModel.h"
#include "rectification/PLHouseProblemRepairSiftViewController.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "rectification/PLOnlineHandle.h"
#include "rectification/PLProblemSendOrderViewController.h"
#include "ui/base/PLRootBackViewController.h"

class PLProblemRepairHomeViewController : public PLRootBackViewController,
                                          public ui::ScrollViewDelegate,
                                          public PLProblemSendOrderViewControllerDelegate {
 public:
  using Row = std::shared_ptr<PLFetchCommonModel>;
  using Rows = std::vector<Row>;
  using Page = std::shared_ptr<PLProblemSendOrderViewController>;

  static constexpr const char* kRememberedBatchKey = "app_problemRepair_batchId";
  static constexpr std::int64_t kPageSize = 100;
  static constexpr double kTabBarHeight = 68;
  static constexpr const char* kNeedRefreshNotification =
      "com.ProblemRepairNeedRefreshTaskListData.notification.pelor";
  static constexpr const char* kFinishedRecheckNotification =
      "com.HaveFinishedRecheckListRecheck.notification.pelor";
  static constexpr const char* kUpdateSendOrderNotification =
      "com.UpdateProblemSendOrder.notification.pelor";

  PLProblemRepairHomeViewController();
  ~PLProblemRepairHomeViewController() override;

  // ---- state ----
  std::int64_t selectedMenu() const { return selectedMenu_; }
  const PLFetchCommonModel& batchModel() const { return *batchModel_; }
  const std::optional<std::string>& projectName() const { return projectName_; }
  const std::shared_ptr<PLOnlineCommonRequestModel>& requestModel();
  std::int64_t pageNo(std::int64_t tab) const { return pageNos_.at(static_cast<size_t>(tab)); }
  const std::map<std::string, std::string>& flagDic() const { return flagDic_; }
  const std::optional<PLProblemSiftResult>& lastSiftDic() const { return lastSiftDic_; }
  const Rows& orderList(std::int64_t tab) const { return orderLists_.at(static_cast<size_t>(tab)); }
  const std::vector<Page>& pages() const { return pages_; }

  // ---- the scene ----
  ui::Label& repairLabel() const { return *repairLabel_; }
  ui::Label& recheckLabel() const { return *recheckLabel_; }
  ui::Label& passLabel() const { return *passLabel_; }
  ui::View& shadowView() const { return *shadowView_; }
  ui::View& indexView() const { return *indexView_; }
  // The underline's horizontal offset from the centre of repairLabel.
  double underlineOffset() const { return indexToRepairLabelCenterXConst_->constant(); }
  ui::ScrollView& scrollView() const { return *scrollView_; }
  ui::View& batchTitleView() const { return *batchTitleView_; }
  ui::Label& titleLb() const { return *titleLb_; }
  ui::Button& rightButton() const { return *rightButton_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void configUI();

  // ---- summaries ----
  void getOrderListDataWithType(std::int64_t tab, bool animation, bool firstRequest);
  void needToRefreshData();
  void updateTitleNumText(const std::optional<std::string>& status,
                          std::int64_t problemSum) override;
  void loadMoreData();

  // ---- reactions ----
  void selectBatchTap();
  void problemListSiftClick();
  void btnClick(long tag);
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;
  void setBarChangeWithIndex(std::int64_t index);

  // ---- callbacks of a house-inspection list view among the pages ----
  void tableViewDidSelectWithType(std::int64_t tab, std::int64_t index);
  void bottomButtonClickWithTag(std::int64_t tag);
  void tableViewRefreshActionWithViewType(std::int64_t viewType, std::int64_t itemType);
  void dealRefreshWithTpe(std::int64_t tab, size_t received);
  void refreshContentViewDataWithType(std::int64_t tab);

  void prepareForSegue(ui::StoryboardSegue& segue, os::Object* sender) override;

  // The type word of a summary: "工开" when "recordType" or "batchType" is 1, "模拟验收" when
  // either is 2, "交付" otherwise.
  static std::string typeWord(const os::Value& result);

 private:
  void buildScene();
  void restoreBatch();
  void setTitleText(const std::string& text, bool capped);
  void setFilterValued(bool valued);
  void chooseBatch(const Row& batch);
  void applySift(const PLProblemSiftResult& result);
  // Empties the rows and sets every page number to 1 and every flag to "0"; answers in flight are
  // superseded.
  void resetSummaries();
  void showSummary(std::int64_t tab, const os::Value& result);
  void rememberBatchIfNew();
  std::shared_ptr<PLOnlineHandle>& handle();

  std::int64_t selectedMenu_ = 0;
  std::shared_ptr<PLFetchCommonModel> batchModel_ = std::make_shared<PLFetchCommonModel>();
  std::optional<std::string> projectName_;
  std::shared_ptr<PLOnlineCommonRequestModel> requestModel_;
  std::shared_ptr<PLOnlineHandle> handle_;
  std::array<std::int64_t, 3> pageNos_{1, 1, 1};
  std::map<std::string, std::string> flagDic_{{"0", "0"}, {"1", "0"}, {"2", "0"}};
  std::optional<PLProblemSiftResult> lastSiftDic_;
  bool alreadyLoad_ = false;
  std::array<Rows, 3> orderLists_;
  std::vector<Page> pages_;
  std::uint64_t summaryGeneration_ = 0;
  std::uint64_t requestCount_ = 0;
  std::uint64_t indicatorRequest_ = 0;
  os::ObserverBag observers_;

  std::shared_ptr<ui::Label> repairLabel_, recheckLabel_, passLabel_;
  std::shared_ptr<ui::View> shadowView_, indexView_;
  ui::ConstraintPtr indexToRepairLabelCenterXConst_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::View> batchTitleView_;
  std::shared_ptr<ui::Label> titleLb_;
  std::shared_ptr<ui::ImageView> arrowImgView_;
  std::shared_ptr<ui::Button> rightButton_;
};
