#pragma once
// A settlement quote with its approval trail: a header of seven values, then one row per step.
// When the signed-in user is the approver the trail waits for, a bottom button leads to the
// quote's approval (the step's opinion goes with it); opened from the history, a bar button opens
// the quote for viewing once it was handled. requestData loads the trail and refills everything;
// an answer of an earlier, superseded request is dropped. After the approval screen asked for it
// (shouldPop), the screen leaves the stack the next time it would appear. Created by class name,
// the openers set its inputs through QuoteTrailInputs. Registered in the class registry as
// "PLApproveResultInfomationViewController". Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "approvals/PLHomeApprovaResultModel.h"
#include "approvals/PLHomeApproveResultInforHeaderView.h"
#include "approvals/QuoteTrailInputs.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLShadowButton.h"

class PLApproveResultInfomationViewController : public PLRootBackViewController,
                                                public QuoteTrailInputs {
 public:
  static constexpr const char* kRowIdentifier = "cell";
  static constexpr double kBottomButtonHeight = 56;

  PLApproveResultInfomationViewController();
  ~PLApproveResultInfomationViewController() override;

  // ---- inputs and state ----
  const std::shared_ptr<PLHomeApprovaResultModel>& listModel() const { return listModel_; }
  const std::optional<std::int64_t>& orderId() const { return orderId_; }
  void setOrderId(std::optional<std::int64_t> orderId) override { orderId_ = orderId; }
  const std::optional<std::string>& message() const { return message_; }
  bool isApproveHistory() const { return isApproveHistory_; }
  void setIsApproveHistory(bool fromHistory) override { isApproveHistory_ = fromHistory; }
  bool shouldPop() const { return shouldPop_; }

  // ---- views ----
  const std::shared_ptr<ui::TableView>& listTableView() const { return listTableView_; }
  const std::shared_ptr<PLHomeApproveResultInforHeaderView>& listHeaderView() const {
    return listHeaderView_;
  }
  const std::shared_ptr<PLShadowButton>& bottomButton() const { return bottomButton_; }
  const std::shared_ptr<ui::Button>& itemBtn() const { return itemBtn_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // ---- reactions ----
  // The bar button's action: the quote for viewing.
  virtual void lookQuoteInfo();
  // The bottom button's action: the quote for approval.
  virtual void approvaCheckPrice();

  // ---- requests ----
  virtual void requestData();

 protected:
  virtual void fillScreen();

 private:
  class Table;

  void trailArrived(const std::shared_ptr<PLHomeApprovaResultModel>& record);
  // The step that makes the signed-in user the current approver, nullptr when there is none.
  const ApprovalResultListModel* currentApproval() const;

  std::shared_ptr<PLHomeApprovaResultModel> listModel_;
  std::optional<std::int64_t> orderId_;
  std::optional<std::string> message_;
  bool isApproveHistory_ = false;
  bool shouldPop_ = false;
  // Raised by each requestData: answers of earlier requests are dropped.
  std::uint64_t generation_ = 0;

  std::shared_ptr<ui::TableView> listTableView_;
  std::shared_ptr<PLHomeApproveResultInforHeaderView> listHeaderView_;
  std::shared_ptr<PLShadowButton> bottomButton_;
  std::shared_ptr<ui::Button> itemBtn_;
  std::shared_ptr<Table> table_;
};
