#pragma once
// "签字审批": the approver confirms an agree ("0") or disagree ("1") on a quote with an SMS code
// sent to the signed-in account's phone, a handwritten signature and an optional opinion. A code
// and a signature the server accepted are offered again for 30 minutes per account: the code is
// kept in the keychain (it is a live credential), the signature's storage key and the approval
// time in user defaults. "提交" returns to the screen that opened the detail; "提交&下一条" returns
// to the detail, which moves on to the next quote of IDArray. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "missions/process/PLMissionProcessHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "quotes/PLMissonOfferDetailModel.h"
#include "ui/base/PLBusyGuard.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/text/PLTextView.h"
#include "ui/widgets/PLCountDownButton.h"

class PLApprovalResultsViewController : public PLRootBackViewController {
 public:
  static constexpr const char* kApproveNotification = "com.missionApprove.notification.pelor";
  static constexpr const char* kApproveNextNotification =
      "com.missionApproveNext.notification.pelor";
  static constexpr const char* kSomethingChangedNotification =
      "com.missionSomethingChanged.notification.pelor";
  static constexpr const char* kSignFolder = "new/customerService/progressReport/approveImg";
  // Seconds a kept code and signature stay on offer after the last successful approval.
  static constexpr std::int64_t kReuseWindow = 1800;

  PLApprovalResultsViewController();
  ~PLApprovalResultsViewController() override;

  // ---- set by the opener ----
  const std::shared_ptr<PLMissonOfferDetailModel>& model() const { return model_; }
  void setModel(std::shared_ptr<PLMissonOfferDetailModel> model) { model_ = std::move(model); }
  const std::shared_ptr<std::vector<std::string>>& IDArray() const { return IDArray_; }
  void setIDArray(std::shared_ptr<std::vector<std::string>> ids) { IDArray_ = std::move(ids); }
  const std::string& approveStatus() const { return approveStatus_; }
  void setApproveStatus(const std::string& status) { approveStatus_ = status; }

  // The keys of the kept entries of an account: the code's keychain service, and the user
  // defaults keys of the signature and the time.
  static std::string codeKey(const std::string& accountId);
  static std::string signImgPathKey(const std::string& accountId);
  static std::string timeKey(const std::string& accountId);
  // The code kept for the account, if any.
  static std::optional<std::string> keptCode(const std::string& accountId);

  // ---- state ----
  bool haveSignImg() const { return haveSignImg_; }
  ui::TextField& codeText() const { return *codeText_; }
  PLCountDownButton& codeButton() const { return *codeButton_; }
  ui::ImageView& signImgView() const { return *signImgView_; }
  PLTextView& titleTextView() const { return *titleTextView_; }
  ui::Label& tipLabel() const { return *tipLabel_; }
  const std::shared_ptr<PLMissionOSSHandle>& missionOSSHandel();
  const std::shared_ptr<PLMissionProcessHandle>& missionProcessHandle();

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void setupUI();

  // ---- reactions ----
  void loadData();
  void BtnClick(const ui::Button& button);
  void saveData(long tag);
  void gotoSignViewController();
  void plTextViewHeightChanged(double height, long tag);

 private:
  class TextDelegate;
  void submit(long tag, const std::string& signPath, const PLBusyGuard::TicketPtr& ticket);
  void approved(long tag, const std::shared_ptr<PLRequestRootModel>& body);
  void forgetKept();
  std::string accountId() const;

  std::shared_ptr<PLMissonOfferDetailModel> model_;
  std::shared_ptr<std::vector<std::string>> IDArray_;
  std::string approveStatus_;
  bool haveSignImg_ = false;
  std::shared_ptr<ui::Label> tipLabel_;
  std::shared_ptr<ui::TextField> codeText_;
  std::shared_ptr<PLCountDownButton> codeButton_;
  std::shared_ptr<ui::ImageView> signImgView_;
  std::shared_ptr<PLTextView> titleTextView_;
  std::shared_ptr<TextDelegate> textDelegate_;
  std::vector<std::shared_ptr<ui::View>> built_;
  std::shared_ptr<PLMissionOSSHandle> missionOSSHandel_;
  std::shared_ptr<PLMissionProcessHandle> missionProcessHandle_;
  PLBusyGuard busy_;  // from 提交 until the approval has answered
};
