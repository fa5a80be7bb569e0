/*
 * Loads one quote, shows its totals and lines in a grid with a fixed left column, takes changes to
 * quantities, prices, tax rate and opinion, and sends the result. Two lists run in step by index:
 * itemsArray_ holds what the grid shows and quoteDetails_ what the request carries, so an edit
 * writes both. The left table decides the row heights: it is laid out first, and the value block
 * then reads its item heights from the table's cells. The callbacks of all the scroll views meet
 * in one set of methods, which move the totals and the bottom bar.
 */
#include "approvals/quote/PLApprovalQuoteViewController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "approvals/PLApproveResultInfomationViewController.h"
#include "approvals/PLHomeApproveViewController.h"
#include "approvals/quote/PLApproveQuoteCellFill.h"
#include "approvals/quote/PLApproveQuoteContentCell.h"
#include "approvals/quote/PLApproveQuoteHeaderCell.h"
#include "approvals/quote/PLApproveQuotePopView.h"
#include "approvals/quote/PLApproveRepairProjectCell.h"
#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringAmount.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Device.h"
#include "platform/ui/Fitting.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "rectification/PLOnlineHandle.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLStatusBarLandscape.h"
#include "ui/base/PLToast.h"
#include "ui/base/PLWidgetServices.h"
#include "ui/style/PLConstants.h"

namespace {

// Lets the screen be created from its class name. The text is what callers look up, so it has to
// stay as it is even if the class is renamed.
os::RegisterClass<PLApprovalQuoteViewController> PLApprovalQuoteViewControllerRegistration(
    "PLApprovalQuoteViewController");

// Stands in for a blank remark, time, quoter or item name, and is the attachment button's title
// until a file name arrives.
constexpr const char* kQuoteNoValue = "无";
// Columns are numbered from 0 and are the sections of the value block; the header draws the same
// six as items of one section. The order has to match the titles and cell texts that
// PLApproveQuoteCellFill makes.
constexpr std::int64_t kQuoteColumns = 6;
// tapValue and applyEditedValue recognise the editable cells by these numbers; the amount column
// is not editable and is redrawn after an edit of the other two.
constexpr std::int64_t kQuantityColumn = 3;
constexpr std::int64_t kPriceColumn = 4;
constexpr std::int64_t kAmountColumn = 5;
constexpr double kQuoteLeftColumnWidth = 130;
// Two bands of 40 points, one for each total; the scrolling distances below, 40 and 80, move away
// one band or both.
constexpr double kQuoteTopViewHeight = 80;
// How far the top view moves up at most, and the step before that.
constexpr double kQuoteTopStep = 40;
constexpr double kQuoteTopFull = 80;
constexpr const char* kQuoteTotalsEdgeHex = "#E5E5E5";
constexpr double kQuoteTotalsEdgeHeight = 1;
// Past this many points of offset the content counts as pulled away from its start.
constexpr double kQuoteEndSlack = 5;
constexpr double kQuoteBarInsetExtra = 20;
constexpr double kQuoteLoadingTop = 32;
// The device orientation value that turns the interface to landscape, and portrait's.
constexpr int kQuoteLandscapeDevice = 4;
constexpr int kQuotePortraitDevice = 1;

// The rate as the title and the chooser show it: the fraction times 100 in single precision, cut
// toward zero (0.53 shows 52). Not money, so the single-precision reading is kept.
int quoteRatePercent(const std::optional<double>& rate) {
  // A missing rate, a NaN or infinity, and anything beyond a million show 0. A million times 100
  // still fits an int, while casting a float outside the range of int is undefined.
  if (!rate || !std::isfinite(*rate) || std::fabs(*rate) > 1e6) return 0;
  const float percent = static_cast<float>(*rate) * 100.0f;
  return static_cast<int>(percent);
}

// A quantity's whole text as a number; 0 when it is not one.
PLDecimal quoteQuantity(const std::optional<std::string>& text) {
  if (!text) return PLDecimal();
  return PLDecimal::parse(*text).value_or(PLDecimal());
}

std::shared_ptr<ui::Label> quoteLabel(double size, const char* hex, int lines = 1) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLRegularFont(size));
  label->setTextColor(PLColorFromHex(hex));
  label->setNumberOfLines(lines);
  return label;
}

}  // namespace

// ---- the grid's table and collections ----

// Hands a scroll view's callbacks to the screen: the grid's parts and the outer scroll view move
// together.
template <class Delegate>
class PLApprovalQuoteViewController::ForwardsScrolling : public Delegate {
 public:
  // Holds the screen by plain reference, so none of these objects may be called after the screen
  // is gone.
  explicit ForwardsScrolling(PLApprovalQuoteViewController& screen) : screen_(screen) {}
  void scrollViewWillBeginDragging(ui::ScrollView& s) override {
    screen_.scrollViewWillBeginDragging(s);
  }
  void scrollViewDidScroll(ui::ScrollView& s) override { screen_.scrollViewDidScroll(s); }
  void scrollViewDidEndDragging(ui::ScrollView& s, bool decelerate) override {
    screen_.scrollViewDidEndDragging(s, decelerate);
  }
  void scrollViewDidEndDecelerating(ui::ScrollView& s) override {
    screen_.scrollViewDidEndDecelerating(s);
  }

 protected:
  PLApprovalQuoteViewController& screen_;
};

// The left column's rows.
class PLApprovalQuoteViewController::Table final : public ui::TableViewDataSource,
                                                   public ForwardsScrolling<ui::TableViewDelegate> {
 public:
  using ForwardsScrolling::ForwardsScrolling;

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(screen_.itemsArray_.size());
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(
      ui::TableView& tableView, const ui::IndexPath& indexPath) override {
    auto cell = tableView.dequeueReusableCellWithIdentifier(PLApproveRepairProjectCell::kNibName,
                                                            indexPath);
    auto* row = dynamic_cast<PLApproveRepairProjectCell*>(cell.get());
    const auto line = static_cast<size_t>(indexPath.row);
    // A row beyond the loaded lines gets an unfilled cell instead of a read past the end of the
    // list.
    if (row && line < screen_.itemsArray_.size())
      PLApproveQuoteCellFill::fillRepairProjectCell(*row, *screen_.itemsArray_[line]);
    return cell;
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    // The constraints inside the cell decide the row's height, and valueItemSize later measures
    // that same content for the value block.
    return ui::kTableViewAutomaticDimension;
  }
};

// The header row and the value block: section c of the value block is column c, item r line r.
class PLApprovalQuoteViewController::Grid final
    : public ui::CollectionViewDataSource,
      public ForwardsScrolling<ui::CollectionViewDelegate> {
 public:
  using ForwardsScrolling::ForwardsScrolling;

  // One object serves both collection views and tells them apart by address; any view that is not
  // the header is treated as the value block.
  bool isHeader(const ui::CollectionView& view) const {
    return &view == screen_.topCollectionView_.get();
  }
  int64_t numberOfSectionsInCollectionView(ui::CollectionView& view) override {
    return isHeader(view) ? 1 : kQuoteColumns;
  }
  int64_t numberOfItemsInSection(ui::CollectionView& view, int64_t) override {
    return isHeader(view) ? kQuoteColumns : static_cast<int64_t>(screen_.itemsArray_.size());
  }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& view, const ui::IndexPath& indexPath) override {
    if (isHeader(view)) {
      auto cell = view.dequeueReusableCellWithReuseIdentifier(PLApproveQuoteHeaderCell::kNibName,
                                                              indexPath);
      if (auto* header = dynamic_cast<PLApproveQuoteHeaderCell*>(cell.get()))
        PLApproveQuoteCellFill::fillHeaderCell(*header, indexPath.row);
      return cell;
    }
    auto cell =
        view.dequeueReusableCellWithReuseIdentifier(PLApproveQuoteContentCell::kNibName, indexPath);
    auto* value = dynamic_cast<PLApproveQuoteContentCell*>(cell.get());
    const auto line = static_cast<size_t>(indexPath.row);
    if (value && line < screen_.itemsArray_.size())
      PLApproveQuoteCellFill::fillContentCell(*value, *screen_.itemsArray_[line], indexPath.section,
                                              screen_.isApprove_);
    return cell;
  }
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& view,
                                                 ui::CollectionViewLayout&,
                                                 const ui::IndexPath& indexPath) override {
    if (isHeader(view)) return ui::Size{kValueWidth, kHeaderHeight};
    // Value items are as tall as the table row of their line, which keeps the two sides level.
    return screen_.valueItemSize(indexPath.row, indexPath.section);
  }
  void didSelectItemAtIndexPath(ui::CollectionView& view, const ui::IndexPath& indexPath) override {
    if (isHeader(view)) return;
    screen_.tapValue(indexPath.row, indexPath.section);
  }
};

PLApprovalQuoteViewController::PLApprovalQuoteViewController() = default;
PLApprovalQuoteViewController::~PLApprovalQuoteViewController() = default;

// ---- state ----

const std::shared_ptr<PLHomeQuoteApprovelRequestModel>&
PLApprovalQuoteViewController::requestModel() {
  // Made at first use, since setupUI may already write an opinion into it before the quote has
  // arrived.
  if (!requestModel_) requestModel_ = PLHomeQuoteApprovelRequestModel::model();
  return requestModel_;
}

const std::shared_ptr<PLNoContentInfromationView>& PLApprovalQuoteViewController::errorView() {
  if (!errorView_) errorView_ = std::make_shared<PLNoContentInfromationView>();
  return errorView_;
}

const std::shared_ptr<PLHomeQuoteApproveModel>& PLApprovalQuoteViewController::detailModel() {
  // Before the first answer a freshly made model stands in; detailArrived replaces it as a whole,
  // so a reference to the old model must not be kept across a load.
  if (!detailModel_) detailModel_ = PLHomeQuoteApproveModel::model();
  return detailModel_;
}

const std::array<const char*, 6>& PLApprovalQuoteViewController::titleArray() {
  return PLApproveQuoteCellFill::columnTitles();
}

// ---- building the view ----

void PLApprovalQuoteViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("审批报价结算单");
  // The order is fixed: setupUI works on the views that buildInterface creates, and the answer to
  // requestDetail writes into both the views and the grid that setupUI connects.
  buildInterface();
  setupUI();
  requestDetail();
}

void PLApprovalQuoteViewController::buildInterface() {
  auto root = view();
  root->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  auto guide = root->safeAreaLayoutGuide();
  // The actions hold the screen weakly: the buttons belong to its views, and a strong reference
  // would let screen and buttons keep each other alive.
  auto weak = weakSelf<PLApprovalQuoteViewController>();
  // Runs an action of this screen while it lives.
  auto action = [weak](void (PLApprovalQuoteViewController::*act)(os::Object*)) {
    return [weak, act](ui::Control&) {
      if (auto self = weak.lock()) ((*self).*act)(nullptr);
    };
  };

  // The top view: the two totals and the tax rate. Each total takes one 40-point band that the
  // scrolling moves away: its caption and amount in yuan, and under them the amount in capital
  // numerals, which has the band's whole width beside the tax rate (the page shows the screen in
  // portrait too).
  topView_ = std::make_shared<ui::View>();
  topView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  root->addSubview(topView_);
  topView_->makeConstraints([&](ui::ConstraintMaker& make) {
    // Kept because scrolling changes it: 0 shows both bands, -40 moves the first one above the
    // guide and -80 moves both.
    topViewTop_ = make.top().equalTo(guide).constraints().front();
    make.left().right().equalTo(guide);
    make.height().equalTo(kQuoteTopViewHeight);
  });
  // Builds one band and stores its two amount labels through the references, so the four label
  // members exist only after both calls below.
  auto totalRow = [&](const char* caption, std::shared_ptr<ui::Label>& price,
                      std::shared_ptr<ui::Label>& big, double top) {
    auto title = quoteLabel(14, "#333333");
    title->setText(caption);
    price = quoteLabel(16, PLMainGreenHex);
    big = quoteLabel(13, "#666666");
    for (auto& label : {title, price, big}) topView_->addSubview(label);
    title->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(*topView_).offset(PLCommonMargin);
      make.top().equalTo(*topView_).offset(top);
      make.size().equalTo(ui::Size{70, 22});
    });
    price->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(title->rightAnchor()).offset(6);
      make.top().equalTo(*title);
      make.size().equalTo(ui::Size{120, 22});
    });
    big->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(*title);
      make.top().equalTo(title->bottomAnchor());
      make.height().equalTo(18);
      make.right().equalTo(*topView_).offset(-110);
    });
  };
  totalRow("报价金额", applyCostPriceLabel_, applyCostBigLabel_, 0);
  totalRow("审核金额", approveCostPriceLabel_, approveCostBigLabel_, 40);
  // The rows below are white as well: a line marks where the totals end and the rows go under.
  auto edge = std::make_shared<ui::View>();
  edge->setBackgroundColor(PLColorFromHex(kQuoteTotalsEdgeHex));
  topView_->addSubview(edge);
  edge->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*topView_);
    make.height().equalTo(kQuoteTotalsEdgeHeight);
  });
  taxRateButton_ = std::make_shared<ui::Button>();
  taxRateButton_->titleLabel().setFont(PLRegularFont(14));
  taxRateButton_->setTitleColor(PLColorFromHex(PLMainGreenHex));
  taxRateButton_->setTitle(std::string("税率 0%"));
  taxRateButton_->setImage(ui::Image::named("quote_tax_rate_down"));
  taxRateButton_->addAction(action(&PLApprovalQuoteViewController::changeTaxRate),
                            ui::TouchUpInside);
  topView_->addSubview(taxRateButton_);
  taxRateButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(*topView_).offset(-PLCommonMargin);
    make.centerY().equalTo(*topView_);
    make.size().equalTo(ui::Size{90, 32});
  });

  // The bottom bar.
  auto bar = std::make_shared<ui::View>();
  bar->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  root->addSubview(bar);
  bar->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(guide);
    // Both are kept for later: scrolling slides the bar down through the bottom constraint, and
    // view-only mode closes it through the height.
    saveButtonBottorm_ = make.bottom().equalTo(guide).constraints().front();
    saveButtonHeight_ = make.height().equalTo(kBarHeight).constraints().front();
  });
  auto barButton = [&](const char* title, const char* background, const char* colour,
                       void (PLApprovalQuoteViewController::*act)(os::Object*)) {
    auto button = std::make_shared<ui::Button>();
    button->setTitle(std::string(title));
    button->titleLabel().setFont(PLRegularFont(16));
    button->setTitleColor(PLColorFromHex(colour));
    button->setBackgroundColor(PLColorFromHex(background));
    button->addAction(action(act), ui::TouchUpInside);
    bar->addSubview(button);
    return button;
  };
  saveButton_ =
      barButton("保存", PLWhiteHex, PLMainGreenHex, &PLApprovalQuoteViewController::saveClick);
  refuseButton_ =
      barButton("拒绝", "#FFF1F0", "#FF5757", &PLApprovalQuoteViewController::refuseClick);
  passButton_ =
      barButton("通过", PLMainGreenHex, PLWhiteHex, &PLApprovalQuoteViewController::passClick);
  // Chains the buttons from left to right, each a third of the bar wide. A null left neighbour
  // marks the first button, which starts at the bar's own edge.
  const ui::View* left = nullptr;
  for (auto* button : {saveButton_.get(), refuseButton_.get(), passButton_.get()}) {
    button->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().bottom().equalTo(*bar);
      make.width().equalTo(*bar).multipliedBy(1.0 / 3);
      if (left)
        make.left().equalTo(left->rightAnchor());
      else
        make.left().equalTo(*bar);
    });
    left = button;
  }

  // The outer scroll view between them.
  scrollview_ = std::make_shared<ui::ScrollView>();
  scrollview_->setAlwaysBounceVertical(true);
  root->addSubview(scrollview_);
  // Tied to the top view and the bar, not to the screen's edges, so the scroll view gains the
  // space when either of them slides away.
  scrollview_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(topView_->bottomAnchor());
    make.left().right().equalTo(guide);
    make.bottom().equalTo(bar->topAnchor());
  });
  auto content = std::make_shared<ui::View>();
  content->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  scrollview_->addSubview(content);

  // The grid: a blank corner, the header row, the left column and the value block.
  auto corner = std::make_shared<ui::View>();
  corner->setBackgroundColor(PLColorFromHex("#F7F8FA"));
  content->addSubview(corner);
  corner->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().equalTo(*content);
    make.size().equalTo(ui::Size{kQuoteLeftColumnWidth, kHeaderHeight});
  });
  auto headerLayout = std::make_shared<ui::CollectionViewFlowLayout>();
  topCollectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), headerLayout);
  topCollectionView_->setBackgroundColor(PLColorFromHex("#F7F8FA"));
  topCollectionView_->setShowsHorizontalScrollIndicator(false);
  // The grid lies inside the outer scroll view: safe-area insets are not its to add.
  topCollectionView_->setContentInsetAdjustmentBehavior(
      ui::ScrollViewContentInsetAdjustmentBehavior::Never);
  content->addSubview(topCollectionView_);
  topCollectionView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().right().equalTo(*content);
    make.left().equalTo(corner->rightAnchor());
    make.height().equalTo(kHeaderHeight);
  });
  leftTableView_ = std::make_shared<ui::TableView>();
  leftTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  leftTableView_->setContentInsetAdjustmentBehavior(
      ui::ScrollViewContentInsetAdjustmentBehavior::Never);
  content->addSubview(leftTableView_);
  leftTableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(corner->bottomAnchor());
    make.left().equalTo(*content);
    make.width().equalTo(kQuoteLeftColumnWidth);
    // Starts at 0 and is set from the rows once the lines are known. The value block takes its
    // height from the table, so this one constraint sizes both.
    tableViewHeight_ = make.height().equalTo(0).constraints().front();
  });
  auto valueLayout = std::make_shared<ui::CollectionViewFlowLayout>();
  rightCollectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), valueLayout);
  rightCollectionView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  rightCollectionView_->setShowsHorizontalScrollIndicator(false);
  rightCollectionView_->setContentInsetAdjustmentBehavior(
      ui::ScrollViewContentInsetAdjustmentBehavior::Never);
  content->addSubview(rightCollectionView_);
  // Shares its side edges with the header row, so that an equal horizontal offset puts each value
  // under its title, and its top and height with the left table.
  rightCollectionView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*leftTableView_);
    make.left().right().equalTo(*topCollectionView_);
    make.height().equalTo(*leftTableView_);
  });

  // The quote's texts, attachment, images and the opinion.
  const ui::View* above = leftTableView_.get();
  // Puts a caption and its value under the view that above points to, then makes that value the
  // next above, so the order of the calls is the order on the screen. A height of 0 lets the value
  // grow with its text from 20 points up, as the remark does.
  auto captioned = [&](const char* caption, const std::shared_ptr<ui::View>& value, double height) {
    auto title = quoteLabel(14, "#333333");
    title->setText(caption);
    content->addSubview(title);
    content->addSubview(value);
    title->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(above->bottomAnchor()).offset(PLCommonMargin);
      make.left().equalTo(*content).offset(PLCommonMargin);
      make.size().equalTo(ui::Size{70, 20});
    });
    value->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(*title);
      make.left().equalTo(title->rightAnchor()).offset(10);
      make.right().equalTo(*content).offset(-PLCommonMargin);
      if (height > 0)
        make.height().equalTo(height);
      else
        make.height().greaterThanOrEqualTo(20);
    });
    above = value.get();
  };
  remarkLabel_ = quoteLabel(14, "#666666", 0);
  captioned("备注", remarkLabel_, 0);
  constructionUnitTextField_ = std::make_shared<ui::TextField>();
  constructionUnitTextField_->setFont(PLRegularFont(14));
  constructionUnitTextField_->setTextColor(PLColorFromHex("#666666"));
  // For display only: without user interaction the field cannot take the focus or bring up the
  // keyboard.
  constructionUnitTextField_->setUserInteractionEnabled(false);
  captioned("报价单位", constructionUnitTextField_, 20);
  submitTimeLabel_ = quoteLabel(14, "#666666");
  captioned("提交时间", submitTimeLabel_, 20);
  accessoryButton_ = std::make_shared<ui::Button>();
  accessoryButton_->titleLabel().setFont(PLRegularFont(14));
  accessoryButton_->setTitle(std::string(kQuoteNoValue));
  accessoryButton_->setTitleColor(PLColorFromHex("#666666"));
  accessoryButton_->setContentHorizontalAlignment(ui::ContentHorizontalAlignment::Left);
  // Does not react to touches until updateUI has found an attachment name to show.
  accessoryButton_->setUserInteractionEnabled(false);
  accessoryButton_->addAction(action(&PLApprovalQuoteViewController::lookAccessoryClick),
                              ui::TouchUpInside);
  captioned("附件", accessoryButton_, 20);

  imgView_ = PLhandleImageView::initWithFrame(ui::Rect());
  content->addSubview(imgView_);
  imgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(above->bottomAnchor()).offset(PLCommonMargin);
    make.left().right().equalTo(*content);
    // Takes no room until the image view reports its height through the callback that updateUI
    // gives it.
    imgViewHeight_ = make.height().equalTo(0).constraints().front();
  });

  approveTitleLabel_ = quoteLabel(14, "#333333");
  approveTitleLabel_->setText("审批意见");
  content->addSubview(approveTitleLabel_);
  approveTitleLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    // Kept, like the field's height below, because view-only mode sets it to 0.
    approveLabelTop_ =
        make.top().equalTo(imgView_->bottomAnchor()).offset(PLCommonMargin).constraints().front();
    make.left().equalTo(*content).offset(PLCommonMargin);
    make.size().equalTo(ui::Size{70, 20});
  });
  approveTextField_ = std::make_shared<ui::TextField>();
  approveTextField_->setFont(PLRegularFont(14));
  approveTextField_->setTextColor(PLColorFromHex("#333333"));
  approveTextField_->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  content->addSubview(approveTextField_);
  approveTextField_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(approveTitleLabel_->bottomAnchor()).offset(8);
    make.left().equalTo(*content).offset(PLCommonMargin);
    make.right().equalTo(*content).offset(-80);
    approveTexFieldHeight_ = make.height().equalTo(36).constraints().front();
  });
  approveContentNumLabel_ = quoteLabel(13, "#999999");
  approveContentNumLabel_->setTextAlignment(ui::TextAlignment::Right);
  content->addSubview(approveContentNumLabel_);
  approveContentNumLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(*approveTextField_);
    make.right().equalTo(*content).offset(-PLCommonMargin);
    make.size().equalTo(ui::Size{55, 20});
  });

  // The width tied to the scroll view rules out sideways scrolling. The two bottom constraints,
  // one to the opinion field and one to the scroll view, make the content's height follow from its
  // views, and that height is what the scroll view can scroll over.
  content->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*scrollview_);
    make.width().equalTo(*scrollview_);
    make.bottom().equalTo(approveTextField_->bottomAnchor()).offset(PLCommonMargin);
    make.bottom().equalTo(*scrollview_);
  });
}

void PLApprovalQuoteViewController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  // Comes before the layout below, because view-only mode takes the picture off the rate button
  // and the insets are worked out from what the button then holds.
  if (isApprove_) setupViewOnlyMode();
  // The picture goes after the title by the sizes they are laid out at: lay them out first, or
  // the title's width is not yet its own and the picture runs into it.
  view()->layoutIfNeeded();
  taxRateButton_->layoutIfNeeded();
  PLButton::layoutButtonWithEdgeInsetsStyle(*taxRateButton_, 3, 3.5);
  scroll_ = std::make_shared<ForwardsScrolling<ui::ScrollViewDelegate>>(*this);
  scrollview_->setDelegate(scroll_);
  approveTextField_->setDelegate(weakSelf<PLApprovalQuoteViewController>());
  approveTextField_->setPlaceholder("请输入审批意见...");
  // Puts the buttons in the state that fits the opinion brought along: with none, pass and refuse
  // start disabled.
  updateOpinion(message_);
  approveTextField_->setText(message_.value_or(""));
  setupGrid();
  // Counts the text as the field now holds it, so the counter is right before the first key is
  // pressed.
  showCounter(os::composedCharacterCount(approveTextField_->text()));
}

// A hidden view keeps its constraints in force, so heights and distances are set to 0 as well. The
// rate button stops reacting here, while the grid stays connected and tapValue checks isApprove_
// by itself.
void PLApprovalQuoteViewController::setupViewOnlyMode() {
  OS_ASSERT_MAIN_THREAD();
  taxRateButton_->setImage(nullptr);
  taxRateButton_->setUserInteractionEnabled(false);
  for (auto* button : {saveButton_.get(), refuseButton_.get(), passButton_.get()})
    button->setHidden(true);
  saveButtonHeight_->setConstant(0);
  approveTitleLabel_->setHidden(true);
  approveTextField_->setHidden(true);
  approveContentNumLabel_->setHidden(true);
  approveLabelTop_->setConstant(0);
  approveTexFieldHeight_->setConstant(0);
}

void PLApprovalQuoteViewController::setupGrid() {
  table_ = std::make_shared<Table>(*this);
  grid_ = std::make_shared<Grid>(*this);
  leftTableView_->setDelegate(table_);
  leftTableView_->setDataSource(table_);
  leftTableView_->setEstimatedRowHeight(kEstimatedRowHeight);
  leftTableView_->setRowHeight(ui::kTableViewAutomaticDimension);
  // The nib's name doubles as the reuse identifier, and the data sources ask for cells under that
  // same name.
  leftTableView_->registerNib(ui::Nib::nibWithName(PLApproveRepairProjectCell::kNibName),
                              PLApproveRepairProjectCell::kNibName);

  // Each collection view gets a layout of its own. With horizontal scrolling a flow layout fills
  // from top to bottom before it starts the next column, so the lines of a section stand under
  // each other. Equal item widths and zero spacing keep header and values in line. The height
  // given here is only a default, as sizeForItemAtIndexPath answers for each item.
  auto flow = [](double height) {
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->scrollDirection = ui::CollectionViewScrollDirection::Horizontal;
    layout->itemSize = ui::Size{kValueWidth, height};
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    return layout;
  };
  topCollectionView_->setCollectionViewLayout(flow(kHeaderHeight));
  topCollectionView_->setDelegate(grid_);
  topCollectionView_->setDataSource(grid_);
  topCollectionView_->registerNib(ui::Nib::nibWithName(PLApproveQuoteHeaderCell::kNibName),
                                  PLApproveQuoteHeaderCell::kNibName);
  rightCollectionView_->setCollectionViewLayout(flow(kEstimatedRowHeight));
  rightCollectionView_->setDelegate(grid_);
  rightCollectionView_->setDataSource(grid_);
  rightCollectionView_->registerNib(ui::Nib::nibWithName(PLApproveQuoteContentCell::kNibName),
                                    PLApproveQuoteContentCell::kNibName);
}

// ---- orientation ----

void PLApprovalQuoteViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  PLSetIsStatusBarLandscape(true);
  ui::Device::current().orientation = static_cast<ui::InterfaceOrientation>(kQuoteLandscapeDevice);
}

void PLApprovalQuoteViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  PLSetIsStatusBarLandscape(false);
  // Through "unknown" first, so that portrait counts as a change even when it was already set.
  ui::Device::current().orientation = ui::InterfaceOrientation::Unknown;
  ui::Device::current().orientation = static_cast<ui::InterfaceOrientation>(kQuotePortraitDevice);
  ui::ViewController::attemptRotationToDeviceOrientation();
  if (taxRatePopView_) taxRatePopView_->dismiss();
}

// ---- reactions ----

void PLApprovalQuoteViewController::updateUI() {
  OS_ASSERT_MAIN_THREAD();
  // After a failed load the placeholder still lies over the screen; a retry that succeeds takes it
  // away here.
  if (errorView_) errorView_->removeFromSuperview();
  const auto& quote = *detailModel();
  taxRateButton_->setTitle(os::format("税率 %d%%", quoteRatePercent(quote.taxRate)));
  showAmount(*applyCostPriceLabel_, *applyCostBigLabel_, quote.amount);
  showAmount(*approveCostPriceLabel_, *approveCostBigLabel_, quote.approveAmount);
  remarkLabel_->setText(PLStringOrDefault(PLString::Nullable(quote.quoteRemark), kQuoteNoValue));
  submitTimeLabel_->setText(PLStringOrDefault(PLString::Nullable(quote.quoteTime), kQuoteNoValue));
  constructionUnitTextField_->setText(
      "(盖章）" + PLStringOrDefault(PLString::Nullable(quote.quoterName), kQuoteNoValue));

  const os::Value& attachments = quote.feeQuoteAttachments;
  // Only the first attachment is shown, and the button reacts only when that one has a name. A
  // name that is not a string is shown as its dumped text.
  if (attachments.is_array() && !attachments.empty() && attachments[0].is_object()) {
    const os::Value& name = os::member(attachments[0], "attachmentName");
    if (!name.is_null()) {
      const std::string text = name.is_string() ? name.get<std::string>() : name.dump();
      accessoryButton_->setTitle(text);
      accessoryButton_->setTitleColor(PLColorFromHex(PLMainGreenHex));
      accessoryButton_->titleLabel().setAttributedText(PLString::stringAddUnderLine(text));
      accessoryButton_->setUserInteractionEnabled(true);
    }
  }

  // Entries that are no object, or whose downloadUrl is not text, are skipped, so fewer pictures
  // may be shown than the quote lists.
  std::vector<std::string> images;
  if (quote.feeQuoteImages.is_array()) {
    for (const auto& entry : quote.feeQuoteImages) {
      if (!entry.is_object()) continue;
      const os::Value& url = os::member(entry, "downloadUrl");
      if (url.is_string()) images.push_back(url.get<std::string>());
    }
  }
  auto weak = weakSelf<PLApprovalQuoteViewController>();
  // The height comes back through the last argument and opens the space that buildInterface left
  // at 0; a callback after the screen is gone does nothing.
  imgView_->canfigSelfViewController(self<ui::ViewController>(), false, false,
                                     std::string("查看图片"), PLCommonMargin, false, images,
                                     [weak](double height) {
                                       if (auto self = weak.lock())
                                         self->imgViewHeight_->setConstant(height);
                                     });
  imgView_->setLeftMargin(13);
  reloadGridAfterLoading();
}

void PLApprovalQuoteViewController::showAmount(ui::Label& priceLabel, ui::Label& bigLabel,
                                               const std::optional<PLDecimal>& fen) const {
  // Exact: fen / 100 to two places, halves away from zero.
  const std::string yuan = PLApproveQuoteCellFill::yuanText(fen);
  // Both labels are made from the same text, so the figures and the capital numerals cannot
  // disagree: 123456 fen are 1234.56 yuan in both.
  priceLabel.setText(yuan + "元");
  bigLabel.setText(PLString::convertAmount(yuan));
}

void PLApprovalQuoteViewController::showApprovedTotal() {
  std::optional<PLDecimal> total = PLDecimal();
  // Added up anew from all lines instead of corrected by a difference; a line without an amount
  // counts as 0.
  for (const auto& line : itemsArray_) total = total + line->approveAmount.value_or(PLDecimal());
  showAmount(*approveCostPriceLabel_, *approveCostBigLabel_, total);
}

void PLApprovalQuoteViewController::updateOpinion(const std::optional<std::string>& text) {
  OS_ASSERT_MAIN_THREAD();
  // A missing and an empty opinion both block pass and refuse. The save button is not in the list
  // below, so saving works without an opinion.
  const bool empty = PLString::isNilOrEmpty(PLString::Nullable(text));
  for (auto* button : {passButton_.get(), refuseButton_.get()}) {
    button->setEnabled(!empty);
    button->setUserInteractionEnabled(!empty);
  }
  passButton_->setBackgroundColor(PLColorFromHex(empty ? "#DCDCDC" : PLMainGreenHex));
  if (!empty) requestModel()->message = text;
}

void PLApprovalQuoteViewController::showCounter(std::size_t count) {
  // The casts fit the %lu of the format whatever type size_t is on the platform.
  approveContentNumLabel_->setAttributedText(
      PLString::dealSourceString(os::format("%lu/%lu", static_cast<unsigned long>(count),
                                            static_cast<unsigned long>(kOpinionLimit)),
                                 "/", ui::Color::black(), 0));
}

bool PLApprovalQuoteViewController::shouldChangeCharactersInRange(ui::TextField& textField,
                                                                  os::Range range,
                                                                  const std::string& replacement) {
  if (&textField != approveTextField_.get()) return true;
  // Counted as a person counts characters; an empty input is held to the limit as well, so that
  // a long paste cannot pass it.
  const std::string& text = textField.text();
  // The range counts UTF-16 units while the text is cut by bytes, so both ends are converted
  // first. Behind one Chinese character stored in UTF-8, unit offset 1 is byte offset 3.
  const size_t from = os::byteOffsetOfUtf16(text, range.location);
  const size_t to = os::byteOffsetOfUtf16(text, range.end());
  const size_t replaced =
      to > from ? os::composedCharacterCount(std::string_view(text).substr(from, to - from)) : 0;
  // Old count less the replaced part plus the new text: 10 characters with 2 of them replaced by 5
  // make 13. The minimum guards the unsigned subtraction, which would wrap round to a huge number
  // if the part counted more than the whole.
  const size_t count = os::composedCharacterCount(text) -
                       std::min(replaced, os::composedCharacterCount(text)) +
                       os::composedCharacterCount(replacement);
  // Reaching the limit exactly is allowed. A refused change leaves the counter alone, since the
  // field keeps its text.
  if (count > kOpinionLimit) return false;
  showCounter(count);
  return true;
}

void PLApprovalQuoteViewController::textFieldDidEndEditing(ui::TextField& textField) {
  if (&textField != approveTextField_.get()) return;
  // The opinion is taken over when editing ends and not with each key, so the buttons change their
  // state only then.
  updateOpinion(textField.text());
}

void PLApprovalQuoteViewController::toggleTaxRateChooser() {
  OS_ASSERT_MAIN_THREAD();
  // While showRateView_ is true the next press opens the chooser; false means it has been opened,
  // and the press closes it and sets the flag back.
  if (!showRateView_) {
    if (taxRatePopView_) taxRatePopView_->dismiss();
    showRateView_ = true;
    return;
  }
  taxRatePopView_ = PLSelectTaxRateView::initWithFrame(ui::Rect());
  taxRatePopView_->setSelectedRate(os::format("%d", quoteRatePercent(detailModel()->taxRate)));
  // The screen owns the chooser and the chooser owns this block, so the screen is held weakly to
  // avoid a cycle.
  auto weak = weakSelf<PLApprovalQuoteViewController>();
  taxRatePopView_->setRateBlock([weak](const std::string& rate) {
    auto self = weak.lock();
    if (!self) return;
    // An empty rate changes nothing. The flag is set back in either case, so the next press opens
    // the chooser again.
    if (!PLString::isNilOrEmpty(PLString::Nullable(rate))) self->applyTaxRate(rate);
    self->showRateView_ = true;
  });
  taxRatePopView_->show();
  showRateView_ = false;
}

void PLApprovalQuoteViewController::showAttachmentTip() {
  OS_ASSERT_MAIN_THREAD();
  PLToast::shareInstance().showMessage(kAttachmentTip);
}

void PLApprovalQuoteViewController::save() {
  requestModel()->pass = true;
  submit(false);
}

void PLApprovalQuoteViewController::refuse() {
  requestModel()->pass = false;
  submit(false);
}

void PLApprovalQuoteViewController::pass() {
  // The one action that sends commit as true. submitted reads the flag again after the answer and
  // chooses by it which screen to refresh.
  requestModel()->pass = true;
  submit(true);
}

void PLApprovalQuoteViewController::saveClick(os::Object*) {
  save();
}
void PLApprovalQuoteViewController::refuseClick(os::Object*) {
  refuse();
}
void PLApprovalQuoteViewController::passClick(os::Object*) {
  pass();
}
void PLApprovalQuoteViewController::changeTaxRate(os::Object*) {
  toggleTaxRateChooser();
}
void PLApprovalQuoteViewController::lookAccessoryClick(os::Object*) {
  showAttachmentTip();
}

// ---- the grid ----

double PLApprovalQuoteViewController::leftTableContentHeight() {
  leftTableView_->layoutIfNeeded();
  // Prefers the sum of the heights that valueItemSize has measured, rounded up so that a fraction
  // cuts off no row: 241.2 gives 242. With a sum of 0, before anything is measured, the table's
  // own content size is used, which can still rest on estimated rows.
  if (leftTableViewHeight_ > 0) return std::ceil(leftTableViewHeight_);
  return leftTableView_->contentSize().height;
}

void PLApprovalQuoteViewController::reloadGridAfterLoading() {
  leftTableView_->reloadData();
  // A provisional height with 80 points to spare; growTableOverAllRows raises it if the rows need
  // more, and valueItemSize sets the measured height at the last line.
  tableViewHeight_->setConstant(leftTableContentHeight() + 80);
  topCollectionView_->reloadData();
  // The delayed step holds the screen strongly, so its views still exist when the step runs even
  // if the screen was left meanwhile.
  auto self = std::static_pointer_cast<PLApprovalQuoteViewController>(shared_from_this());
  // Once the table has been laid out at its new height, the value block measures its rows.
  os::MainQueue::after(kFirstReloadDelay, [self] {
    // All rows need cells before the value block asks for their sizes, so the table grows first.
    // The sum and the list of measured rows are cleared together; with only the list cleared, each
    // row's height would be added a second time.
    self->growTableOverAllRows();
    self->leftTableViewHeight_ = 0;
    self->measuredRows_.clear();
    self->rightCollectionView_->reloadData();
  });
}

void PLApprovalQuoteViewController::growTableOverAllRows() {
  // Rows get cells, and so their measured height, only inside the table's bounds: rows taller
  // than their estimate would push the last ones out and leave them unmeasured. Each pass shows
  // more rows; their number bounds the passes.
  for (size_t pass = 0; pass <= itemsArray_.size(); ++pass) {
    view()->layoutIfNeeded();
    leftTableView_->layoutIfNeeded();
    const double needed = leftTableView_->contentSize().height;
    // Finished once the table is as tall as its content. Another pass follows only when newly made
    // cells turned out taller than estimated and the content grew again.
    if (leftTableView_->bounds().height() >= needed) return;
    tableViewHeight_->setConstant(std::ceil(needed));
  }
}

std::optional<ui::Size> PLApprovalQuoteViewController::valueItemSize(std::int64_t line,
                                                                     std::int64_t column) {
  // The table has one section, hence the 0. A row outside the table's bounds has no cell to
  // measure, and its values get a fixed height until they are measured again.
  auto* cell = leftTableView_->cellForRowAtIndexPath({0, line});
  if (!cell) return ui::Size{kValueWidth, kUnmeasuredRowHeight};
  ui::View& content = cell->contentView();
  // The compressed fitting height of the row's content at its width.
  const double height = ui::fittingExtent(content, false, content.bounds().width());
  // Each of the six columns asks for the same line, but only the first adds to the sum; otherwise
  // a row would count six times.
  if (column == 0) {
    // A layout pass may ask for a row again: each row counts once.
    const auto row = static_cast<size_t>(line);
    if (measuredRows_.size() != itemsArray_.size()) measuredRows_.assign(itemsArray_.size(), 0);
    if (row < measuredRows_.size()) {
      // Adds only the change since the last measurement: a row measured at 60 and then at 72 adds
      // 60 and then 12, so the sum holds 72. This needs leftTableViewHeight_ and measuredRows_ to
      // be reset together.
      leftTableViewHeight_ += height - measuredRows_[row];
      measuredRows_[row] = height;
    }
    // With the lines asked for in order the sum is complete at the last one, so the table, and
    // with it the value block, gets the measured height here.
    if (line + 1 == static_cast<std::int64_t>(itemsArray_.size()))
      tableViewHeight_->setConstant(leftTableContentHeight());
  }
  return ui::Size{kValueWidth, height};
}

void PLApprovalQuoteViewController::tapValue(std::int64_t line, std::int64_t column) {
  if (isApprove_) return;
  if (line < 0 || static_cast<size_t>(line) >= itemsArray_.size()) return;
  const auto& item = *itemsArray_[static_cast<size_t>(line)];
  // A line without the mark counts as not standard, so its price can be edited.
  const bool standard = item.isStandard && *item.isStandard == "1";
  // Quantity can be edited in each line, the price only in lines that are not standard, because
  // applyTaxRate works out the price of a standard line. Taps on other columns end here.
  if (column != kQuantityColumn && !(column == kPriceColumn && !standard)) return;

  const std::string name = PLStringOrDefault(PLString::Nullable(item.itemName), kQuoteNoValue);
  const std::string type = column == kQuantityColumn ? "的工程量" : "的含税单价";
  // The name gets at most 140 points, so a long one cannot widen the pop-up without end: a name of
  // 200 and a type text of 60 give 140 + 60 + 88 = 288.
  const double width =
      std::min(PLString::calculateWidthWithText(name, PLSemiboldFont(14), 20), 140.0) +
      PLString::calculateWidthWithText(type, PLRegularFont(14), 20) + 88;
  auto pop = std::make_shared<PLApproveQuotePopView>(ui::Rect(0, 0, width, 136.5));
  pop->setProjectName(name);
  pop->setTypeName(type);
  pop->setUnitName(item.unit.value_or(""));
  // The quantity is handed over as the text it is kept in; the price is turned from fen into yuan,
  // the unit in which applyEditedValue reads it back.
  pop->setOriginValue(column == kQuantityColumn
                          ? item.approveNum.value_or("")
                          : PLApproveQuoteCellFill::yuanText(item.approvePriceIncludeTax));
  pop->setupUI();
  auto weak = weakSelf<PLApprovalQuoteViewController>();
  // Line and column are remembered, not the item, since a load may replace the list while the
  // pop-up is open; applyEditedValue therefore checks the line again.
  pop->setClickBlock([weak, line, column](const std::string& text) {
    if (auto self = weak.lock()) self->applyEditedValue(text, line, column);
  });
  presenter_ = ui::PopupPresenter::make(pop);
  // A touch beside the pop-up does not close it. It is closed by applyEditedValue, where an empty
  // text ends the editing without a change.
  presenter_->dismissOnMaskTouched = false;
  presenter_->dismissOppositeDirection = false;
  presenter_->slideStyle = ui::PopupSlideStyle::Shrink;
  presenter_->show(view().get(), PLPopupAnimationDuration, true);
}

void PLApprovalQuoteViewController::applyEditedValue(const std::string& text, std::int64_t line,
                                                     std::int64_t column) {
  OS_ASSERT_MAIN_THREAD();
  if (presenter_) {
    // The keyboard leaves with the pop-up.
    presenter_->contentView().endEditing(true);
    presenter_->dismiss();
  }
  if (PLString::isNilOrEmpty(PLString::Nullable(text))) return;
  if (line < 0 || static_cast<size_t>(line) >= itemsArray_.size()) return;
  const auto row = static_cast<size_t>(line);
  auto& item = *itemsArray_[row];
  // Null when the request has no line at this position; then only the shown line is changed.
  auto* request = row < quoteDetails_.size() ? quoteDetails_[row].get() : nullptr;
  if (column == kQuantityColumn) {
    item.approveNum = text;
    // Fen times quantity: a price of 1250 and the text "2.5" give 3125 fen. A missing price or a
    // text that is no number makes the amount 0, while the text itself is kept as typed.
    item.approveAmount = item.approvePriceIncludeTax.value_or(PLDecimal()) * quoteQuantity(text);
    if (request) request->approveNum = text;
  } else if (column == kPriceColumn) {
    // Yuan typed, fen kept: read exactly and rounded to whole fen.
    const auto yuan = PLDecimal::parse(text);
    // "12.346" becomes 1234.6 and, rounded, 1235 fen; a text that is no number makes the price 0.
    const auto price = yuan ? (*yuan * PLDecimal(100)) : std::optional<PLDecimal>(PLDecimal());
    const auto fen = price ? price->rounded(0) : std::nullopt;
    item.approvePriceIncludeTax = fen.value_or(PLDecimal());
    // Uses the price just set, so it has to come after it: 1235 fen and a quantity of "2" give
    // 2470.
    item.approveAmount = item.approvePriceIncludeTax * quoteQuantity(item.approveNum);
    if (request) request->approvePriceIncludeTax = item.approvePriceIncludeTax;
  } else {
    return;
  }
  showApprovedTotal();
  leftTableViewHeight_ = 0;
  measuredRows_.clear();
  rightCollectionView_->reloadItemsAtIndexPaths({{column, line}, {kAmountColumn, line}});
}

void PLApprovalQuoteViewController::applyTaxRate(const std::string& rate) {
  OS_ASSERT_MAIN_THREAD();
  const PLDecimal percent = PLDecimal::parse(rate).value_or(PLDecimal());
  // The chosen "9" is kept as the fraction 0.09 in the model and, as text made from that fraction,
  // in the request.
  const double fraction = std::strtod(percent.toString().c_str(), nullptr) / 100.0;
  detailModel()->taxRate = fraction;
  requestModel()->taxRate = PLHomeQuoteApprovelRequestModel::taxRateText(fraction);
  taxRateButton_->setTitle("税率 " + rate + "%");
  // Exact products, each rounded once to whole fen.
  const auto factor = PLDecimal(1) + PLDecimal::divide(percent, PLDecimal(100), 4);
  std::optional<PLDecimal> total = PLDecimal();
  for (size_t i = 0; i < itemsArray_.size(); ++i) {
    auto& item = *itemsArray_[i];
    // Only standard lines follow the rate. Their price cannot be typed in tapValue, so nothing
    // entered by hand is overwritten; the other lines keep their approved price, and just the
    // amount is worked out again.
    if (item.isStandard && *item.isStandard == "1") {
      const auto price = factor * item.priceExcludeTax.value_or(PLDecimal());
      item.approvePriceIncludeTax = price ? price->rounded(0) : std::nullopt;
    }
    const auto amount =
        item.approvePriceIncludeTax.value_or(PLDecimal()) * quoteQuantity(item.approveNum);
    // Rounded line by line before it is added, so the total is a sum of whole fen. An amount that
    // could not be calculated stays empty and adds 0.
    item.approveAmount = amount ? amount->rounded(0) : std::nullopt;
    total = total + item.approveAmount.value_or(PLDecimal());
    // Writes the price of both kinds of line into the request, so that it carries what the grid
    // shows.
    if (i < quoteDetails_.size() && quoteDetails_[i])
      quoteDetails_[i]->approvePriceIncludeTax = item.approvePriceIncludeTax;
  }
  showAmount(*approveCostPriceLabel_, *approveCostBigLabel_, total);
  leftTableViewHeight_ = 0;
  measuredRows_.clear();
  rightCollectionView_->reloadData();
}

// ---- scrolling ----

void PLApprovalQuoteViewController::scrollViewWillBeginDragging(ui::ScrollView& scrollView) {
  // One value serves all the scroll views and is overwritten by each new drag; the end-of-scroll
  // callbacks compare their offset with it to tell the direction.
  beginContentY_ = scrollView.contentOffset().y;
}

void PLApprovalQuoteViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  if (&scrollView == topCollectionView_.get()) {
    // Header row and value block copy each other's horizontal offset and keep their own vertical
    // one, so the titles stay above their columns whichever of the two is dragged.
    const ui::Point own = rightCollectionView_->contentOffset();
    rightCollectionView_->setContentOffset({scrollView.contentOffset().x, own.y});
    return;
  }
  if (&scrollView == rightCollectionView_.get()) {
    const ui::Point own = topCollectionView_->contentOffset();
    topCollectionView_->setContentOffset({scrollView.contentOffset().x, own.y});
    return;
  }
  // What remains is the outer scroll view or the left table. The speed of the finger gives the
  // direction: above 0 it moves down the screen, towards the start of the content.
  const double velocity = scrollView.panGestureRecognizer().velocityIn(&scrollView).y;
  const double y = scrollView.contentOffset().y;
  // Without speed there is no direction to go by, so the top view stays where it is.
  if (velocity == 0) return;
  if (velocity > 0) {
    // On the way back both totals return in one animated move, from any offset above 40, and not
    // step by step.
    if (y > kQuoteTopStep) moveTopView(0, true);
    scrollView.setBounces(true);
    return;
  }
  scrollView.setBounces(false);
  if (y > 0)
    followTopView(scrollView);
  else
    topViewTop_->setConstant(0);
}

void PLApprovalQuoteViewController::followTopView(ui::ScrollView& scrollView) {
  const double y = scrollView.contentOffset().y;
  // With measured rows of 300 points, an offset of 25 gives -25, an offset of 200 gives -40 and
  // leaves the second total in place, and 320 gives -80. The first range is not animated, since it
  // is set anew with each scroll step and so follows the finger.
  if (y <= kQuoteTopStep)
    moveTopView(-y, false);
  else if (y <= leftTableViewHeight_)
    moveTopView(-kQuoteTopStep, true);
  else
    moveTopView(-kQuoteTopFull, true);
}

void PLApprovalQuoteViewController::moveTopView(double constant, bool animated) {
  if (!animated) {
    topViewTop_->setConstant(constant);
    return;
  }
  auto weak = weakSelf<PLApprovalQuoteViewController>();
  // Changing the constraint alone would make the view jump at the next layout; laying out inside
  // the block is what makes the move visible as an animation.
  ui::View::animate(kMoveDuration, [weak, constant] {
    auto self = weak.lock();
    if (!self) return;
    self->topViewTop_->setConstant(constant);
    self->view()->layoutIfNeeded();
  });
}

void PLApprovalQuoteViewController::updateBottomBar(ui::ScrollView& scrollView) {
  const double y = scrollView.contentOffset().y;
  // Further down than where the drag began, the bar leaves, unless the end is reached. Content of
  // 1000 points in a view of 600 has 604 left at offset 396, which is within 605, so the bar comes
  // back there. No movement or a move back shows it as well.
  if (y - beginContentY_ > 0) {
    const bool atEnd =
        scrollView.contentSize().height - y <= scrollView.bounds().height() + kQuoteEndSlack;
    // Negative means down: the bar goes by its own height, and by 20 points more where
    // PLIsIPhoneXSeries answers yes.
    moveBottomBar(atEnd ? 0 : -(kBarHeight + (PLIsIPhoneXSeries() ? kQuoteBarInsetExtra : 0)));
  } else {
    moveBottomBar(0);
  }
}

void PLApprovalQuoteViewController::moveBottomBar(double offset) {
  auto weak = weakSelf<PLApprovalQuoteViewController>();
  ui::View::animate(kMoveDuration, [weak, offset] {
    auto self = weak.lock();
    if (!self) return;
    // The bar's bottom sits that far below the safe area's bottom when the offset is negative.
    self->saveButtonBottorm_->setConstant(-offset);
    self->view()->layoutIfNeeded();
  });
}

void PLApprovalQuoteViewController::scrollViewDidEndDragging(ui::ScrollView& scrollView, bool) {
  // Scrolling may run on after the finger is lifted; scrollViewDidEndDecelerating then judges the
  // bar once more by the final offset.
  updateBottomBar(scrollView);
}

void PLApprovalQuoteViewController::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
  updateBottomBar(scrollView);
  // scrollViewDidScroll skips steps in which the finger has no speed, so the top view is placed
  // again by the offset at which the scrolling came to rest.
  if (scrollView.contentOffset().y - beginContentY_ > 0) followTopView(scrollView);
}

// ---- requests ----

void PLApprovalQuoteViewController::showLoading() {
  PLLoading::showLoadingHUD(std::string(), 1);
  // The indicator leaves the top 32 points of the window free.
  auto back = PLLoading::sharedInstance().backView();
  auto window = PLApplicationWindow();
  // Constraints between two views need a common parent, so the indicator is left as it is unless
  // it lies directly in the application window.
  if (!back || !window || back->superview() != window.get()) return;
  back->remakeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*window).offset(kQuoteLoadingTop);
    make.left().right().bottom().equalTo(window->safeAreaLayoutGuide());
  });
}

void PLApprovalQuoteViewController::requestDetail() {
  OS_ASSERT_MAIN_THREAD();
  showLoading();
  auto body = PLOnlineCommonRequestModel::model();
  body->orderId = orderId_;
  // Loads are numbered, and an answer counts only if no later load has begun: when load 2 starts
  // before load 1 has answered, the answer to 1 is dropped, be it a success or a failure.
  const std::uint64_t generation = ++loadGeneration_;
  auto self = std::static_pointer_cast<PLApprovalQuoteViewController>(shared_from_this());
  PLOnlineHandle::fetchApproveQuoteDetailByModel(
      body, isApprove_ ? 1 : 0,
      [self, generation](const os::Value& result) {
        if (self->loadGeneration_ == generation) self->detailArrived(result);
      },
      [self, generation](const std::optional<std::string>& message) {
        if (self->loadGeneration_ == generation) self->detailFailed(message.value_or(""));
      });
}

void PLApprovalQuoteViewController::detailArrived(const os::Value& result) {
  PLLoading::dismissLoadingHUD();
  detailModel_ = PLHomeQuoteApproveModel::fromDictionary(result);
  requestModel()->fillFromQuote(*detailModel_);
  // A request without lines gives an empty list, so the code that edits lines needs only a check
  // of the index.
  quoteDetails_ = requestModel_->quoteDetails.value_or(RequestLines{});
  // The body and the screen share the lines, so an edit reaches the body at once.
  requestModel_->quoteDetails.reset();
  // Made from the same quote as the request's lines and matched to them by position alone, so
  // neither list may be sorted or shortened without the other.
  itemsArray_ = PLHomeQuoteApproveDetailsModel::fromArray(detailModel_->feeQuoteDetails);
  // Cleared before updateUI, which asks leftTableContentHeight for the table's height and would
  // otherwise get the sum of the previous quote's rows.
  leftTableViewHeight_ = 0;
  measuredRows_.clear();
  updateUI();
}

void PLApprovalQuoteViewController::detailFailed(const std::string& message) {
  PLToast::shareInstance().showMessage(message);
  PLLoading::dismissLoadingHUD();
  auto& placeholder = errorView();
  // Covers the whole view and stays during a retry; it is taken away by updateUI, so only after a
  // load that succeeded.
  placeholder->setFrame(ui::Rect(0, 0, view()->bounds().width(), view()->bounds().height()));
  view()->addSubview(placeholder);
  auto weak = weakSelf<PLApprovalQuoteViewController>();
  placeholder->setClicked([weak] {
    if (auto self = weak.lock()) self->requestDetail();
  });
}

void PLApprovalQuoteViewController::submit(bool commit) {
  OS_ASSERT_MAIN_THREAD();
  auto& body = requestModel();
  body->commit = commit;
  // detailArrived took the lines out of the body; they go back in here, with the edits made since,
  // just before the body is sent.
  body->quoteDetails = quoteDetails_;
  showLoading();
  // The handlers keep the screen alive until the answer has come, so submitted can still work on
  // it.
  auto self = std::static_pointer_cast<PLApprovalQuoteViewController>(shared_from_this());
  PLOnlineHandle::fetchSaveApproveQuoteDetailByModel(
      body, [self](const std::string& message) { self->submitted(message); },
      [self](const std::optional<std::string>& message) {
        // After a failure the screen stays open with its edits, and the same buttons can send them
        // again.
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLApprovalQuoteViewController::submitted(const std::string& message) {
  PLLoading::dismissLoadingHUD();
  PLToast::shareInstance().showMessage(message);
  auto* nav = navigationController();
  // Outside a navigation controller there is no stack to search and nothing to leave, so only the
  // message is shown.
  if (!nav) return;
  // The stack is searched from its bottom; the first match counts.
  const auto stack = nav->viewControllers();
  // With commit set, the lowest approval home in the stack is reloaded, quoteViewBlock_ is told if
  // there is one, and this screen leaves. If the stack holds no such home, the search for a trail
  // below follows as it does without commit.
  if (requestModel()->commit) {
    for (const auto& screen : stack) {
      auto* home = dynamic_cast<PLHomeApproveViewController*>(screen.get());
      if (!home) continue;
      home->refreshData();
      if (quoteViewBlock_) quoteViewBlock_(true);
      nav->popViewController(true);
      return;
    }
  }
  for (const auto& screen : stack) {
    if (auto* trail = dynamic_cast<PLApproveResultInfomationViewController*>(screen.get())) {
      // The trail loads itself again, so that it does not go on showing the state from before the
      // answer.
      trail->requestData();
      break;
    }
  }
  // Reached whether or not a trail was found, so a successful answer closes the screen in either
  // case.
  nav->popViewController(true);
}
