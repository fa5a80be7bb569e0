#pragma once
// The approval detail of one quote, "报价审批详情": the repair it belongs to, the quote's figures
// and proof images, and its approval flow node by node. The bottom bar ("不同意", "同意") leads to
// the confirmation with signature and SMS code; it shows for a pending record of the lists
// (noApproval NO) or, opened from elsewhere with isApproval, for the approver of the flow's
// pending node. The quotation page opens from its row and is shared from the bar button. After
// a submit-and-next confirmation ("com.missionApproveNext.notification.pelor") the screen moves on
// to the first id of IDArray, consuming it; the answer of a quote that the next one replaced is
// dropped. Created with its plain constructor and registered under its class name. Main thread
// only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/process/PLMissionProcessHandle.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "quotes/PLMissonOfferDetailModel.h"
#include "quotes/PLOrderOfferApproveRecordModel.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"

class PLApproveOfferDetailViewController : public PLRootBackViewController,
                                           public ui::TableViewDataSource,
                                           public ui::TableViewDelegate {
 public:
  static constexpr const char* kApproveNextNotification =
      "com.missionApproveNext.notification.pelor";
  static constexpr const char* kQuotationPage = "/h5/quotationList?offerId=";
  static constexpr const char* kShareText = "生成了一份报价清单,邀请您查看";

  PLApproveOfferDetailViewController();
  ~PLApproveOfferDetailViewController() override;

  // ---- set by the opener ----
  bool noApproval = false;
  bool isApproval = false;
  std::shared_ptr<PLOrderOfferApproveRecordModel> model;
  // The pending quotes still to come, shared with the approval screen.
  std::shared_ptr<std::vector<std::string>> IDArray;

  // ---- state ----
  const std::shared_ptr<PLMissonOfferDetailModel>& detailModel() const { return detailModel_; }
  const std::vector<std::vector<std::string>>& titleArray() const { return titleArray_; }
  const std::vector<std::vector<std::string>>& dataArray() const { return dataArray_; }
  bool haveImg() const { return haveImg_; }
  const std::shared_ptr<ui::TableView>& tableView();
  const std::shared_ptr<ui::View>& btnView() const { return btnView_; }
  const std::shared_ptr<PLhandleImageView>& approveImageView() const { return approveImageView_; }
  const std::shared_ptr<PLMissionProcessHandle>& missionProcessHandle();
  // The quotation page of the quote shown.
  std::string quotationAddress() const;

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidLayoutSubviews() override;
  void setupUI();

  // ---- reactions ----
  void loadData();
  void BtnClick(const ui::Button& button);
  void nextTip();
  void topBtnClick();

  // ---- the table ----
  int64_t numberOfSectionsInTableView(ui::TableView& tableView) override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void showDetail(const os::Value& result);
  void layoutTable();
  std::shared_ptr<ui::View> proofFooter();

  std::shared_ptr<PLMissonOfferDetailModel> detailModel_;
  std::vector<std::shared_ptr<PLApproveRecordManModel>> approManArray_;
  std::vector<std::vector<std::string>> titleArray_;
  std::vector<std::vector<std::string>> dataArray_;
  bool haveImg_ = false;
  bool approverMatched_ = false;
  std::uint64_t generation_ = 0;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLhandleImageView> approveImageView_;
  std::shared_ptr<ui::View> proofFooter_;
  std::shared_ptr<ui::View> btnView_;
  std::shared_ptr<PLMissionProcessHandle> missionProcessHandle_;
  os::ObserverBag observers_;
};
