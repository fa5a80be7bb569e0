#pragma once
// The quote editor of a mission ("方案与报价编辑"): the quote's line items grouped by
// classification and sub-classification, its proof images and the approval flow matched to its
// total. It opens a stored quote (isNeedOffer with approvalId; isEditAgain makes the next save a
// new quote) or starts a new one, preselecting the mission's position and part priced from the
// agreement list; the processing screen hands it the classifications chosen there
// (engineeringArray) and no names, and then nothing is preselected. Totals are exact decimals to
// the fen. "编辑工程类型" opens the classification chooser over the screen; a tap on a
// sub-classification opens its item entry; a tap on a flow node chooses its approver. "暂存" saves
// a draft, the submit button checks and submits, the navigation items save a draft and then preview
// or share the quotation page. Proof images go to object storage first; a stored proof whose image
// never arrived goes out under its stored key. Leaving asks first; the back swipe is off. Main
// thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "foundation/text/PLDecimal.h"
#include "missions/process/PLMissionProcessHandle.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "quotes/PLApprovalClassifyViewController.h"
#include "quotes/PLApproveRecordModel.h"
#include "quotes/PLEngineeringModel.h"
#include "quotes/PLMissonOfferDetailModel.h"
#include "quotes/PLMissonOfferModel.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"

class PLApprovalAddViewController : public PLRootBackViewController,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate {
 public:
  using Tree = std::vector<std::shared_ptr<PLEngineeringModel>>;
  using Nodes = std::vector<std::shared_ptr<PLApproveRecordModel>>;

  // Save kinds, by the tag of the control that starts them.
  enum SaveKind : long { kDraft = 0, kSubmit = 1, kPreview = 2, kShare = 3 };
  static constexpr long kOverlayTag = 100;
  static constexpr const char* kProofPath = "new/customerService/progressReport/approveImg";
  static constexpr const char* kQuotationPage = "/h5/quotationList?offerId=";

  // ---- set by the opener ----
  bool isNeedOffer = false;
  bool isEditAgain = false;
  std::optional<std::string> approvalId;
  std::optional<std::string> orderId;
  std::optional<std::string> projectId;
  std::optional<std::string> positionName;
  std::optional<std::string> posProductionName;
  std::optional<std::string> problemName;
  // The classification rows with the user's picks.
  std::vector<std::shared_ptr<PLEngineeringModel>> engineeringArray;

  PLApprovalAddViewController();
  ~PLApprovalAddViewController() override;

  // ---- state, for the tests and the screens it opens ----
  const Tree& filteredArray() const { return filteredArray_; }
  const os::Value& engineeringDic() const { return engineeringDic_; }
  const Nodes& dataArray() const { return dataArray_; }
  const Nodes& approvalManArray() const { return approvalManArray_; }
  const std::string& total() const { return total_; }
  bool allTotalCalculation() const { return allTotalCalculation_; }
  bool allPriceNotNull() const { return allPriceNotNull_; }
  const std::shared_ptr<PLMissonOfferDetailModel>& detailModel() const { return detailModel_; }
  const std::shared_ptr<PLApprovalClassifyViewController>& classifyView() const {
    return classifyView_;
  }
  ui::TableView& tableView() const { return *tableView_; }
  PLhandleImageView& approveImageView();
  ui::Button& saveBtn() const { return *saveBtn_; }
  PLMissionProcessHandle& missionProcessHandle();
  PLMissionOSSHandle& missionOSSHandel();

  // The quotation page of the quote: the page host of the environment the app talks to.
  std::string quotationAddress() const;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;
  void popWhereFrom() override;
  void touchesBegan(const ui::Touches& touches, const ui::Event& event) override;

  // Recomputes the total, the submit title and the flow.
  void changeApproval();
  // Opens the classification chooser over the screen.
  void btnClickWithSender();
  void exitClick();
  // Starts a save of the control's kind.
  void buttonClick(long tag);

  int64_t numberOfSectionsInTableView(ui::TableView& tableView) override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void setupUI();
  void loadData();
  void loadStoredQuote(const os::Value& reply);
  void loadMoneyArray(const os::Value& reply);
  void firstApprovalMan();
  void classificationsArrived(const os::Value& reply);
  void chooiceType(const Tree& tree);
  void agreementArrived(const os::Value& reply);
  void changeClassify();
  void matchingapprovalMan();
  void chooseApprover(size_t row);
  void send(long tag, std::shared_ptr<PLMissonOfferModel> body);
  void saved(long tag, const os::Value& reply);
  void previewAndShare(long tag);

  Tree filteredArray_;
  os::Value engineeringDic_;
  Nodes dataArray_;
  Nodes approvalManArray_;
  Nodes sendApprovalArray_;
  std::string total_;
  // The exact total; 0 until one was computed.
  PLDecimal totalValue_;
  bool allTotalCalculation_ = false;
  bool allPriceNotNull_ = false;
  std::vector<std::string> imageArray_;
  std::shared_ptr<PLMissonOfferDetailModel> detailModel_;
  std::shared_ptr<ui::Button> saveBtn_;
  std::shared_ptr<PLApprovalClassifyViewController> classifyView_;
  std::shared_ptr<ui::View> BGView_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLhandleImageView> approveImageView_;
  std::shared_ptr<PLMissionProcessHandle> missionProcessHandle_;
  std::shared_ptr<PLMissionOSSHandle> missionOSSHandel_;
  os::ObserverBag observers_;
};
