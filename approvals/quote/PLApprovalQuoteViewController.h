#pragma once
// The approval of a settlement quote, shown in landscape only. It loads the quote (the approval
// form, or with isApprove set the view form, where nothing can be changed) and shows its lines in
// a grid: a fixed left column of item names, a header row of six column titles and a value block
// that scrolls sideways with the header. In approval mode a tap on a line's approved quantity, or
// on the approved price of a non-standard line, opens a pop-up to re-enter it; the tax-rate
// button opens a chooser whose rate re-prices the standard lines. Every change updates the
// approved total and the body that save, refuse and pass send; pass and refuse need an opinion.
// After a submission the screen pops: a pass back to the approval home (which reloads), a save
// or refuse to the reloaded trail.
//
// Money is fen, kept exactly (PLDecimal): it is divided by 100 only to be shown, a typed price is
// multiplied by 100 and rounded to whole fen, and a new tax rate rounds prices and amounts to whole
// fen, halves away from zero. An approved quantity that is not a number as a whole counts as 0.
//
// Created in code by its opener, which sets the inputs before the push; registered in the class
// registry as "PLApprovalQuoteViewController". Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "approvals/quote/PLSelectTaxRateView.h"
#include "foundation/text/PLDecimal.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "quotes/PLHomeQuoteApproveDetailsModel.h"
#include "quotes/PLHomeQuoteApproveModel.h"
#include "quotes/PLHomeQuoteApprovelRequestModel.h"
#include "quotes/PLHomeQuoteListRequestModel.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"

class PLApprovalQuoteViewController : public PLRootBackViewController,
                                      public ui::TextFieldDelegate {
 public:
  using QuoteViewBlock = std::function<void(bool shouldPop)>;
  using Lines = std::vector<std::shared_ptr<PLHomeQuoteApproveDetailsModel>>;
  using RequestLines = std::vector<std::shared_ptr<PLHomeQuoteListRequestModel>>;

  static constexpr std::size_t kOpinionLimit = 30;
  static constexpr double kValueWidth = 100;
  static constexpr double kHeaderHeight = 40;
  static constexpr double kEstimatedRowHeight = 41.5;
  // A value cell whose left row has no cell yet.
  static constexpr double kUnmeasuredRowHeight = 58;
  static constexpr double kFirstReloadDelay = 0.05;
  static constexpr double kBarHeight = 48;
  static constexpr double kMoveDuration = 0.3;
  static constexpr const char* kAttachmentTip =
      "不支持手机查看，可根据附件名称去邮箱里搜索历史邮件!";

  PLApprovalQuoteViewController();
  ~PLApprovalQuoteViewController() override;

  // ---- inputs ----
  const std::optional<std::int64_t>& orderId() const { return orderId_; }
  void setOrderId(std::optional<std::int64_t> value) { orderId_ = value; }
  const std::optional<std::string>& message() const { return message_; }
  void setMessage(std::optional<std::string> value) { message_ = std::move(value); }
  // Set: view-only mode.
  bool isApprove() const { return isApprove_; }
  void setIsApprove(bool value) { isApprove_ = value; }
  // Called with true after a successful pass.
  const QuoteViewBlock& quoteViewBlock() const { return quoteViewBlock_; }
  void setQuoteViewBlock(QuoteViewBlock block) { quoteViewBlock_ = std::move(block); }

  // ---- state ----
  const std::shared_ptr<PLHomeQuoteApprovelRequestModel>& requestModel();
  const RequestLines& quoteDetails() const { return quoteDetails_; }
  const std::shared_ptr<PLNoContentInfromationView>& errorView();
  const std::shared_ptr<PLSelectTaxRateView>& taxRatePopView() const { return taxRatePopView_; }
  bool showRateView() const { return showRateView_; }
  double leftTableViewHeight() const { return leftTableViewHeight_; }
  double beginContentY() const { return beginContentY_; }
  const std::shared_ptr<PLHomeQuoteApproveModel>& detailModel();
  const Lines& itemsArray() const { return itemsArray_; }
  static const std::array<const char*, 6>& titleArray();
  // The presenter of the last value pop-up; nullptr before the first.
  const std::shared_ptr<ui::PopupPresenter>& popupPresenter() const { return presenter_; }

  // ---- the interface ----
  const ui::ConstraintPtr& topViewTop() const { return topViewTop_; }
  ui::View& topView() const { return *topView_; }
  ui::Button& saveButton() const { return *saveButton_; }
  ui::Button& refuseButton() const { return *refuseButton_; }
  ui::Button& passButton() const { return *passButton_; }
  ui::ScrollView& scrollview() const { return *scrollview_; }
  ui::Button& taxRateButton() const { return *taxRateButton_; }
  ui::TableView& leftTableView() const { return *leftTableView_; }
  ui::CollectionView& topCollectionView() const { return *topCollectionView_; }
  ui::CollectionView& rightCollectionView() const { return *rightCollectionView_; }
  ui::Label& applyCostBigLabel() const { return *applyCostBigLabel_; }
  ui::Label& applyCostPriceLabel() const { return *applyCostPriceLabel_; }
  ui::Label& approveCostBigLabel() const { return *approveCostBigLabel_; }
  ui::Label& approveCostPriceLabel() const { return *approveCostPriceLabel_; }
  ui::Label& approveTitleLabel() const { return *approveTitleLabel_; }
  ui::Label& remarkLabel() const { return *remarkLabel_; }
  ui::TextField& constructionUnitTextField() const { return *constructionUnitTextField_; }
  ui::Label& submitTimeLabel() const { return *submitTimeLabel_; }
  ui::TextField& approveTextField() const { return *approveTextField_; }
  ui::Label& approveContentNumLabel() const { return *approveContentNumLabel_; }
  ui::Button& accessoryButton() const { return *accessoryButton_; }
  PLhandleImageView& imgView() const { return *imgView_; }
  const ui::ConstraintPtr& tableViewHeight() const { return tableViewHeight_; }
  const ui::ConstraintPtr& imgViewHeight() const { return imgViewHeight_; }
  const ui::ConstraintPtr& saveButtonHeight() const { return saveButtonHeight_; }
  const ui::ConstraintPtr& approveTexFieldHeight() const { return approveTexFieldHeight_; }
  const ui::ConstraintPtr& approveLabelTop() const { return approveLabelTop_; }
  const ui::ConstraintPtr& saveButtonBottorm() const { return saveButtonBottorm_; }

  // ---- the platform's questions ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  bool shouldAutorotate() const override { return true; }
  bool prefersStatusBarHidden() const override { return true; }
  bool prefersHomeIndicatorAutoHidden() const override { return true; }
  unsigned supportedInterfaceOrientations() const override {
    return ui::OrientationMaskLandscapeRight;
  }

  // ---- building ----
  virtual void setupUI();
  virtual void setupViewOnlyMode();

  // ---- reactions ----
  virtual void updateUI();
  // Pass and refuse follow whether the opinion is empty; a non-empty one goes into the body.
  void updateOpinion(const std::optional<std::string>& text);
  virtual void save();
  virtual void refuse();
  virtual void pass();
  virtual void toggleTaxRateChooser();
  virtual void showAttachmentTip();
  // The buttons' actions; the sender is ignored.
  void saveClick(os::Object* sender);
  void refuseClick(os::Object* sender);
  void passClick(os::Object* sender);
  void changeTaxRate(os::Object* sender);
  void lookAccessoryClick(os::Object* sender);

  // The opinion's counter and its limit of 30 characters as a person counts them.
  bool shouldChangeCharactersInRange(ui::TextField& textField, os::Range range,
                                     const std::string& replacement) override;
  void textFieldDidEndEditing(ui::TextField& textField) override;

  // ---- the grid ----
  // The rows' measured height rounded up to a whole point, else the table's content height.
  virtual double leftTableContentHeight();
  // A text from the value pop-up for `line` in `column` (3 the quantity, 4 the price); "" changes
  // nothing.
  void applyEditedValue(const std::string& text, std::int64_t line, std::int64_t column);
  // A whole percentage from the chooser ("9").
  virtual void applyTaxRate(const std::string& rate);
  void followTopView(ui::ScrollView& scrollView);
  void updateBottomBar(ui::ScrollView& scrollView);

  void scrollViewWillBeginDragging(ui::ScrollView& scrollView);
  void scrollViewDidScroll(ui::ScrollView& scrollView);
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate);
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView);

  // ---- requests ----
  virtual void requestDetail();
  virtual void submit(bool commit);

 private:
  template <class Delegate>
  class ForwardsScrolling;
  class Table;
  class Grid;

  void buildInterface();
  void setupGrid();
  void showLoading();
  void detailArrived(const os::Value& result);
  void detailFailed(const std::string& message);
  void submitted(const std::string& message);
  void showAmount(ui::Label& priceLabel, ui::Label& bigLabel,
                  const std::optional<PLDecimal>& fen) const;
  void showApprovedTotal();
  void reloadGridAfterLoading();
  void growTableOverAllRows();
  void tapValue(std::int64_t line, std::int64_t column);
  std::optional<ui::Size> valueItemSize(std::int64_t line, std::int64_t column);
  void moveTopView(double constant, bool animated);
  void moveBottomBar(double constant);
  void showCounter(std::size_t count);

  // Inputs.
  std::optional<std::int64_t> orderId_;
  std::optional<std::string> message_;
  bool isApprove_ = false;
  QuoteViewBlock quoteViewBlock_;

  // State.
  std::shared_ptr<PLHomeQuoteApprovelRequestModel> requestModel_;
  RequestLines quoteDetails_;
  std::shared_ptr<PLNoContentInfromationView> errorView_;
  std::shared_ptr<PLSelectTaxRateView> taxRatePopView_;
  bool showRateView_ = true;
  double leftTableViewHeight_ = 0;
  // The measured height of each row since the last reset (0: not measured).
  std::vector<double> measuredRows_;
  double beginContentY_ = 0;
  std::shared_ptr<PLHomeQuoteApproveModel> detailModel_;
  Lines itemsArray_;
  std::shared_ptr<ui::PopupPresenter> presenter_;
  // Raised by each load: an answer of an earlier one is dropped.
  std::uint64_t loadGeneration_ = 0;

  // The interface.
  std::shared_ptr<Table> table_;
  std::shared_ptr<Grid> grid_;
  std::shared_ptr<ForwardsScrolling<ui::ScrollViewDelegate>> scroll_;
  std::shared_ptr<ui::View> topView_;
  ui::ConstraintPtr topViewTop_;
  std::shared_ptr<ui::Button> saveButton_;
  std::shared_ptr<ui::Button> refuseButton_;
  std::shared_ptr<ui::Button> passButton_;
  std::shared_ptr<ui::ScrollView> scrollview_;
  std::shared_ptr<ui::Button> taxRateButton_;
  std::shared_ptr<ui::TableView> leftTableView_;
  std::shared_ptr<ui::CollectionView> topCollectionView_;
  std::shared_ptr<ui::CollectionView> rightCollectionView_;
  std::shared_ptr<ui::Label> applyCostBigLabel_;
  std::shared_ptr<ui::Label> applyCostPriceLabel_;
  std::shared_ptr<ui::Label> approveCostBigLabel_;
  std::shared_ptr<ui::Label> approveCostPriceLabel_;
  std::shared_ptr<ui::Label> approveTitleLabel_;
  std::shared_ptr<ui::Label> remarkLabel_;
  std::shared_ptr<ui::TextField> constructionUnitTextField_;
  std::shared_ptr<ui::Label> submitTimeLabel_;
  std::shared_ptr<ui::TextField> approveTextField_;
  std::shared_ptr<ui::Label> approveContentNumLabel_;
  std::shared_ptr<ui::Button> accessoryButton_;
  std::shared_ptr<PLhandleImageView> imgView_;
  ui::ConstraintPtr tableViewHeight_;
  ui::ConstraintPtr imgViewHeight_;
  ui::ConstraintPtr saveButtonHeight_;
  ui::ConstraintPtr approveTexFieldHeight_;
  ui::ConstraintPtr approveLabelTop_;
  ui::ConstraintPtr saveButtonBottorm_;
};
