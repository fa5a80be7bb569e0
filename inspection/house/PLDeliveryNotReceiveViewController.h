#pragma once
// The reasons screen of a room or problem of an offline batch, by `type`: 0 why the customer does
// not take the house over for now (a new not-received row, with the earlier ones one tap away),
// 1 why a problem is void, 2 why it was closed abnormally. The user picks one reason, may add a
// remark ("其他" needs one) and submits. Users of company "010204" also answer whether the
// customer signed (type 0). Made in code. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "customers/info_file/PLSelectContentPickView.h"
#include "platform/ui/Button.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/TableView.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "storage/db/house/PLReceptioninfoModel.h"
#include "storage/db/house/PLUnacceptedreasonControl.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/text/PLTextView.h"

class PLDeliveryNotReceiveViewController : public PLRootBackViewController,
                                           public ui::TableViewDataSource,
                                           public ui::TableViewDelegate,
                                           public PLTextViewDelegate {
 public:
  static constexpr const char* kSignedCompany = "010204";

  // ---- set by the opener ----
  // 0 not received, 1 void, 2 abnormal close.
  std::uint64_t type = 0;
  std::shared_ptr<PLRealRoomModel> relRoomModel;
  std::shared_ptr<PLDeliveryModel> deliveryModel;      // type 0; nil without a delivery row
  std::shared_ptr<PLProblemlogModel> problemlogModel;  // types 1 and 2

  static std::vector<std::string> tempNotReceiveReasons();
  static std::vector<std::string> invalidReasons();
  static std::vector<std::string> closeReasons();
  static std::vector<std::string> signedOptions();
  static bool isShenzhen();
  // A copy of the rows, newest `reported_time` first.
  static PLUnacceptedreasonControl::Reasons overturnArray(
      const PLUnacceptedreasonControl::Reasons& rows);

  // ---- state ----
  const std::vector<std::string>& contentArray() const { return contentArray_; }
  const std::optional<std::string>& resonStr() const { return resonStr_; }
  std::int64_t lastIndex() const { return lastIndex_; }
  std::int64_t isSigned() const { return isSigned_; }
  bool hadUnacceptedReasonList() const { return hadUnacceptedReasonList_; }
  const std::shared_ptr<PLUnacceptedReasonModel>& unacceptedReasonModel() const {
    return unacceptedReasonModel_;
  }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::Button>& button() const { return button_; }
  const std::shared_ptr<PLTextView>& textView() const { return textView_; }
  const std::shared_ptr<PLSelectContentPickView>& signedPickerIfMade() const {
    return signedPicker_;
  }
  const std::shared_ptr<ui::PopupPresenter>& uploadPresenter() const { return uploadPresenter_; }

  // ---- building the view ----
  void viewDidLoad() override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;

  // ---- reactions ----
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
  bool isOtherItem() const;
  void updateSubmitButtonStatus();
  void submitClick();
  void lookNotReceiveRecord();

 private:
  void setupUI();
  std::shared_ptr<PLSelectContentPickView> signedPicker();
  bool asksSigned() const;
  void submitNotReceived();
  void submitProblemReason();
  std::shared_ptr<ui::TableViewCell> remarkCell(ui::TableView& tableView);

  std::vector<std::string> contentArray_;
  std::vector<std::string> notReceiveReasonCode_;
  std::optional<std::string> resonStr_;
  std::int64_t lastIndex_ = -1;
  std::int64_t isSigned_ = -1;
  std::shared_ptr<PLUnacceptedreasonControl> unacceptedreasonControl_;
  std::shared_ptr<PLUnacceptedReasonModel> unacceptedReasonModel_;
  bool hadUnacceptedReasonList_ = false;
  std::uint64_t unaccepetedReasonListCount_ = 0;

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> bottomView_;
  std::shared_ptr<ui::Button> button_;
  std::shared_ptr<PLTextView> textView_;
  std::shared_ptr<PLSelectContentPickView> signedPicker_;
  std::shared_ptr<ui::PopupPresenter> uploadPresenter_;
};
