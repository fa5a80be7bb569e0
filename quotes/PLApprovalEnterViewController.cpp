/*
 * Edits the three lists of one quote node: work items, materials and extra measures. The lists
 * start as copies of subModel's, change through the row delegates and the pushed choosers, and go
 * back into subModel only in save. Line totals live in the items, and work rows write theirs when
 * filled, so an edit goes item first, then redrawRows or reloadSection, then calculatePrice.
 * loadData sends two requests, and either answer can switch the signed-in user to labour-only
 * pricing, which changes the row layout and the materials header. Leaving goes through the prompt
 * in popWhereFrom or through save.
 */
#include "quotes/PLApprovalEnterViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "missions/process/PLMissonRequestModel.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "quotes/PLQuoteBottomBar.h"
#include "quotes/PLQuoteLinePricing.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLApprovalEnterViewController> PLApprovalEnterViewControllerRegistration(
    "PLApprovalEnterViewController");

// The values are used as more than section numbers: they index setionDataArray_ and
// kSectionTitles, serve as the tags of the expand buttons, and give the add buttons their tags.
// Reordering them means changing all of these together.
enum Section : int64_t { kWork = 0, kMaterial = 1, kMeasure = 2 };

constexpr double kTopBandHeight = 75;
constexpr double kTableBottomGap = 72;
constexpr double kFullHeader = 150;
constexpr double kShortHeader = 110;
constexpr double kEmptyFooter = 125;
constexpr double kTotalLineHeight = 30;
constexpr double kRecalculateDelay = 0.1;
constexpr double kTipGap = 4;  // between the tip and 展开详情
// btnClickWithSender switches on these tags. The material and measure ones must stay 10 * section
// + 1, because the header computes them that way: section 1 gives 11, section 2 gives 21.
constexpr long kAgreementTag = 1;
constexpr long kMaterialTag = 11;
constexpr long kMeasureTag = 21;
constexpr long kOutsideTag = 1001;

constexpr const char* kSectionTitles[] = {"1.工作项目", "2.材料(选填)", "3.额外/特殊措施费(选填)"};

// The exact sum of the lines' totals; a missing or empty total reads 0.
template <typename List>
PLDecimal sumOf(const List& lines) {
  // Addition here yields an optional, so the running sum is one too; if it ends without a value
  // the result is 0. Totals of "12.50", none and "3" give 15.50.
  std::optional<PLDecimal> sum = PLDecimal();
  for (const auto& line : lines)
    if (line) sum = sum + PLQuoteLine::amount(line->totalPrice).value_or(PLDecimal());
  return sum.value_or(PLDecimal());
}

std::string totalText(const PLDecimal& sum) {
  return "报价总计:" + sum.toString(2) + "元";
}

// A null line counts as having no total, so it blocks a save.
bool hasTotal(const std::shared_ptr<PLSubClassifyModel>& line) {
  return line && line->totalPrice && !line->totalPrice->empty();
}

// Each item is copied and not just its pointer, so typing into a row cannot reach the saved quote.
// Null entries are dropped, since the edit methods dereference their item without a check.
template <typename T>
std::vector<std::shared_ptr<T>> copies(const std::vector<std::shared_ptr<T>>& list) {
  std::vector<std::shared_ptr<T>> out;
  for (const auto& item : list)
    if (item) out.push_back(item->copy());
  return out;
}

}  // namespace

// The material rows' reports: their quantity edit shares its name and shape with the work
// rows', so they arrive through this go-between.
class PLApprovalEnterViewController::MaterialRows final : public PLMaterialTableViewCellDelegate {
 public:
  // The screen owns this object through materialRows_, so it is held weakly here; a strong pointer
  // would form a cycle.
  explicit MaterialRows(std::weak_ptr<PLApprovalEnterViewController> screen)
      : screen_(std::move(screen)) {}
  void deleteMaterialModel(long index) override {
    if (auto screen = screen_.lock()) screen->deleteMaterialModel(index);
  }
  void editModel(long index, const std::string& useAmount) override {
    if (auto screen = screen_.lock()) screen->editMaterialUseAmount(index, useAmount);
  }
  void editModelByUseTotal(long index, const std::string& useTotal) override {
    if (auto screen = screen_.lock()) screen->editModelByUseTotal(index, useTotal);
  }

 private:
  std::weak_ptr<PLApprovalEnterViewController> screen_;
};

PLApprovalEnterViewController::PLApprovalEnterViewController() = default;
PLApprovalEnterViewController::~PLApprovalEnterViewController() = default;

PLMissionProcessHandle& PLApprovalEnterViewController::missionProcessHandle() {
  if (!missionProcessHandle_) missionProcessHandle_ = std::make_shared<PLMissionProcessHandle>();
  return *missionProcessHandle_;
}

// The flag sits on the signed-in user, not on this screen, and the work rows read it from there
// too. Without a user the answer is false.
bool PLApprovalEnterViewController::labourOnly() const {
  const auto user = PLSingleton::shareInstance().user();
  return user && user->anjuType;
}

// The tip counts as unseen until hideKeyBoard stores "1", so a missing setting shows it.
bool PLApprovalEnterViewController::showsTip() const {
  return os::UserDefaults::standard().stringForKey(kShowTipKey).value_or("") != "1";
}

// A section outside the array reads as collapsed, which also covers the time before viewDidLoad
// has made the states.
bool PLApprovalEnterViewController::expanded(int64_t section) const {
  return section >= 0 && section < static_cast<int64_t>(setionDataArray_.size()) &&
         setionDataArray_[static_cast<size_t>(section)]->expend;
}

int64_t PLApprovalEnterViewController::itemCount(int64_t section) const {
  switch (section) {
    case kWork:
      return static_cast<int64_t>(workItemsDataArray_.size());
    case kMaterial:
      return static_cast<int64_t>(materialScienceDataArray_.size());
    case kMeasure:
      return static_cast<int64_t>(measureCostDataArray_.size());
    default:
      return 0;
  }
}

// ---- building the view ----

void PLApprovalEnterViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("报价明细录入");
  // Edited on copies: nothing reaches the quote before a save.
  if (subModel) {
    workItemsDataArray_ = copies(subModel->workItemsDataArray);
    materialScienceDataArray_ = copies(subModel->materialScienceDataArray);
    measureCostDataArray_ = copies(subModel->measureCostDataArray);
  }
  // One state for each section, all open at first. They must exist before setupUI gives the table
  // its data source, because the row and footer counts depend on them.
  for (int i = 0; i < 3; ++i) {
    auto state = PLProjectClassifyModel::model();
    state->expend = true;
    setionDataArray_.push_back(state);
  }
  // Made before the table, since cellForRowAtIndexPath hands it to the material rows.
  materialRows_ = std::make_shared<MaterialRows>(weakSelf<PLApprovalEnterViewController>());
  setupUI();
  // Comes last because the answers reload tableView_, which setupUI creates.
  loadData();
}

void PLApprovalEnterViewController::viewDidAppear(bool animated) {
  PLRootBackViewController::viewDidAppear(animated);
  // Set at each appearance, so it is also in force again after returning from a pushed chooser,
  // whatever that screen did with the gesture's delegate.
  if (auto* nav = navigationController())
    nav->interactivePopGestureRecognizer().setDelegate(
        std::static_pointer_cast<ui::GestureRecognizerDelegate>(
            self<PLApprovalEnterViewController>()));
}

bool PLApprovalEnterViewController::gestureRecognizerShouldBegin(ui::GestureRecognizer&) {
  // Leaving goes through the prompt of the back button only.
  return false;
}

void PLApprovalEnterViewController::setupUI() {
  auto content = plView();
  content->setBackgroundColor(PLColorFromHex("#f5f5f5"));
  const double width = PLScreenWidth();

  auto band = std::make_shared<ui::View>();
  band->setBackgroundColor(ui::Color::whiteColor());
  content->addSubview(band);
  band->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(*content);
    make.height().equalTo(kTopBandHeight);
  });
  auto path = std::make_shared<ui::Label>(ui::Rect(20, 12, width - 40, 20));
  path->setFont(PLRegularFont(12));
  path->setTextColor(PLColorFromHex("#00BA91"));
  path->setText(os::format("%@-%@", model ? model->title : std::nullopt,
                           subModel ? subModel->title : std::nullopt));
  band->addSubview(path);
  totalLb_ = std::make_shared<ui::Label>(ui::Rect(20, 38, width - 40, 24));
  totalLb_->setFont(PLSemiboldFont(16));
  totalLb_->setTextColor(PLColorFromHex("#333333"));
  band->addSubview(totalLb_);

  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Grouped);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(PLColorFromHex("#f5f5f5"));
  // Rows size themselves from their constraints; the work row relies on this when its roll block
  // shrinks to 0.
  tableView_->setRowHeight(ui::kTableViewAutomaticDimension);
  tableView_->setEstimatedRowHeight(44);
  tableView_->setKeyboardDismissMode(ui::ScrollViewKeyboardDismissMode::OnDrag);
  tableView_->registerClass<PLApprovalEnterTableViewCell>(
      PLApprovalEnterTableViewCell::kIdentifier);
  tableView_->registerClass<PLMaterialTableViewCell>(PLMaterialTableViewCell::kIdentifier);
  tableView_->registerClass<PLMeasureTableViewCell>(PLMeasureTableViewCell::kIdentifier);
  auto me = self<PLApprovalEnterViewController>();
  tableView_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(me));
  tableView_->setDelegate(std::static_pointer_cast<ui::TableViewDelegate>(me));
  auto weak = weakSelf<PLApprovalEnterViewController>();
  auto tap = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->hideKeyBoard();
  });
  // Without this the tap recognizer would swallow touches meant for the buttons and fields inside
  // the rows.
  tap->setCancelsTouchesInView(false);
  tableView_->addGestureRecognizer(tap);
  content->addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*content);
    // One point below the band is left free, so the grey background shows as a thin line.
    make.top().equalTo(*content).offset(kTopBandHeight + 1);
    make.bottom().equalTo(*content).offset(-kTableBottomGap);
  });

  PLQuoteBottomBar::add(*content, "重置", "保存", ui::TouchDown, [weak](ui::Button& button) {
    if (auto self = weak.lock()) self->buttonClick(button);
  });
  // The copied items already carry their saved totals, so the sums can be shown before a row has
  // been filled. The section headers read the same sums when they are built.
  calculatePrice();
}

// ---- the list ----

int64_t PLApprovalEnterViewController::numberOfSectionsInTableView(ui::TableView&) {
  return 3;
}

int64_t PLApprovalEnterViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  // A collapsed section reports no rows, while its header still counts the items through
  // itemCount.
  return expanded(section) ? itemCount(section) : 0;
}

std::shared_ptr<ui::TableViewCell> PLApprovalEnterViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  // Rows are reused, so the tags are set again at each fill. They are the only link from a field
  // or delete button back to its item: a report from tag 2 is applied to element 2 of the
  // section's list.
  const auto row = static_cast<size_t>(indexPath.row);
  const long index = static_cast<long>(indexPath.row);
  auto me = self<PLApprovalEnterViewController>();
  if (indexPath.section == kMaterial) {
    auto cell = std::static_pointer_cast<PLMaterialTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(PLMaterialTableViewCell::kIdentifier,
                                                    indexPath));
    if (row < materialScienceDataArray_.size()) cell->setModel(materialScienceDataArray_[row]);
    cell->setDelegate(materialRows_);
    cell->useAmount().setTag(index);
    cell->deleteBtn().setTag(index);
    if (auto* total = cell->useTotal()) total->setTag(index + 1);
    return cell;
  }
  if (indexPath.section == kMeasure) {
    auto cell = std::static_pointer_cast<PLMeasureTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(PLMeasureTableViewCell::kIdentifier,
                                                    indexPath));
    cell->setDelegate(std::static_pointer_cast<PLMeasureTableViewCellDelegate>(me));
    if (row < measureCostDataArray_.size()) cell->setModel(measureCostDataArray_[row]);
    cell->engineeringAmount().setTag(index);
    cell->deleteBtn().setTag(index);
    return cell;
  }
  auto cell = std::static_pointer_cast<PLApprovalEnterTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLApprovalEnterTableViewCell::kIdentifier,
                                                  indexPath));
  // Filling the row also computes and stores the item's line total, which calculatePrice and save
  // read later.
  if (row < workItemsDataArray_.size()) cell->setModel(workItemsDataArray_[row]);
  cell->setDelegate(std::static_pointer_cast<PLApprovalEnterTableViewCellDelegate>(me));
  cell->engineeringAmount().setTag(index);
  cell->deleteBtn().setTag(index);
  return cell;
}

std::optional<double> PLApprovalEnterViewController::heightForHeaderInSection(ui::TableView&,
                                                                              int64_t section) {
  // This condition must agree with withTotal in viewForHeaderInSection, or the header's content
  // and the height reserved for it no longer match.
  if (section == kMaterial && !labourOnly()) return kShortHeader;
  return kFullHeader;
}

std::optional<double> PLApprovalEnterViewController::heightForFooterInSection(ui::TableView&,
                                                                              int64_t section) {
  // Only a section that is open and empty gets a footer. The same test guards
  // viewForFooterInSection.
  return expanded(section) && itemCount(section) == 0 ? kEmptyFooter : 0;
}

std::shared_ptr<ui::View> PLApprovalEnterViewController::viewForFooterInSection(
    ui::TableView& tableView, int64_t section) {
  if (!expanded(section) || itemCount(section) != 0) return std::make_shared<ui::View>();
  const double width = tableView.bounds().width();
  auto footer = std::make_shared<ui::View>(ui::Rect(0, 0, width, kEmptyFooter));
  footer->setBackgroundColor(ui::Color::whiteColor());
  auto image = std::make_shared<ui::ImageView>(ui::Image::named("emptyDetail"));
  // The picture takes the points from 15 to 110, and the grey band the last 15 up to 125.
  image->setFrame(ui::Rect(20, kEmptyFooter - 15 - 95, width - 40, 95));
  footer->addSubview(image);
  auto band = std::make_shared<ui::View>(ui::Rect(0, kEmptyFooter - 15, width, 15));
  band->setBackgroundColor(PLColorFromHex("#f5f5f5"));
  footer->addSubview(band);
  return footer;
}

std::shared_ptr<ui::View> PLApprovalEnterViewController::viewForHeaderInSection(
    ui::TableView& tableView, int64_t section) {
  if (section < kWork || section > kMeasure) return nullptr;
  const double width = tableView.bounds().width();
  const bool withTotal = section != kMaterial || labourOnly();
  auto header =
      std::make_shared<ui::View>(ui::Rect(0, 0, width, withTotal ? kFullHeader : kShortHeader));
  header->setBackgroundColor(ui::Color::whiteColor());
  auto weak = weakSelf<PLApprovalEnterViewController>();

  auto title = std::make_shared<ui::Label>(ui::Rect(20, 0, width - 40, 35));
  title->setText(kSectionTitles[section]);
  title->setFont(PLSemiboldFont(16));
  title->setTextColor(PLColorFromHex("#333333"));
  header->addSubview(title);

  // These are the sums of the last calculatePrice; building a header does not add anything up.
  const PLDecimal& sum = section == kWork       ? workItemsTotal_
                         : section == kMaterial ? materialScienceTotal_
                                                : measureCostTotal_;
  // The section's label member keeps only a weak reference to this label. calculatePrice can
  // therefore change the text without rebuilding the header, and a label whose header is gone is
  // simply passed over. A rebuilt header puts its new label in the old one's place.
  auto total = std::make_shared<ui::Label>(ui::Rect(20, 35, width - 40, kTotalLineHeight));
  total->setFont(PLRegularFont(14));
  total->setTextColor(PLColorFromHex("#333333"));
  total->setText(totalText(sum));
  total->setHidden(!withTotal);
  header->addSubview(total);
  (section == kWork       ? workItemsTotalLb_
   : section == kMaterial ? materialScienceLb_
                          : measureCostLb_) = total;

  // When the total line is hidden, what lies below moves up by its height: the buttons go from 70
  // to 40 and the count from 110 to 80.
  const double shift = withTotal ? 0 : kTotalLineHeight;
  const double buttonsTop = 70 - shift;
  auto makeAdd = [&](const std::string& text, double left, double buttonWidth, const char* colour,
                     const char* image, long tag) {
    auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom,
                                               ui::Rect(left, buttonsTop, buttonWidth, 28));
    button->setTitle(text);
    button->setTag(tag);
    button->titleLabel().setFont(PLRegularFont(12));
    button->setTitleColor(PLColorFromHex(colour));
    button->setImage(ui::Image::named(image));
    button->layer().setCornerRadius(14);
    button->layer().setBorderWidth(1);
    button->layer().setBorderColor(PLColorFromHex(colour));
    button->addAction(
        [weak](ui::Control& control) {
          if (auto self = weak.lock()) self->btnClickWithSender(static_cast<ui::Button&>(control));
        },
        ui::TouchDown);
    header->addSubview(button);
    return button;
  };
  if (section == kWork) {
    makeAdd("新增协议内明细", 20, 122, "#00BA91", "path_green", kAgreementTag);
  } else {
    // Gives 11 for materials and 21 for measures, the values of kMaterialTag and kMeasureTag.
    makeAdd("新增内容", 20, 85, "#00BA91", "path_green", 10 * section + 1);
  }

  const double countTop = buttonsTop + 28 + 12;
  auto count = std::make_shared<ui::Label>(ui::Rect(20, countTop, width / 2, 20));
  count->setText(os::format("当前总计:%lu项", static_cast<unsigned long>(itemCount(section))));
  count->setFont(PLRegularFont(14));
  count->setTextColor(PLColorFromHex("#999999"));
  header->addSubview(count);

  auto expand = std::make_shared<ui::Button>(ui::ButtonType::Custom,
                                             ui::Rect(width - 100, countTop + 2, 70, 16));
  // btnClick uses this tag directly as the section number.
  expand->setTag(section);
  expand->titleLabel().setFont(PLRegularFont(12));
  expand->setTitleColor(PLColorFromHex("#666666"));
  expand->setTitle(std::string("展开详情 "), ui::StateNormal);
  expand->setImage(ui::Image::named("path_up"), ui::StateNormal);
  expand->setTitle(std::string("收起详情 "), ui::StateSelected);
  expand->setImage(ui::Image::named("path_down"), ui::StateSelected);
  expand->setSelected(expanded(section));
  expand->addAction(
      [weak](ui::Control& control) {
        if (auto self = weak.lock()) self->btnClick(static_cast<ui::Button&>(control));
      },
      ui::TouchUpInside);
  header->addSubview(expand);

  if (section == kWork) {
    auto outside = makeAdd("新增协议外明细", 150, 122, "#666666", "path_gray", kOutsideTag);
    // At a table width of 375 the grey button spans 150 to 272, so centring would put the tip's
    // left edge at 131 and its right at 291, over the expand button that starts at 275. The
    // smaller value, 275 - 4 - 160 = 111, is taken and the tip ends at 271. At 414 the limit is
    // 150, so the centred 131 stands. The tip runs from 100 to 150, right down to the header's
    // lower edge.
    if (showsTip()) {
      // Centred under the grey button, unless that would lay it over 展开详情: then it ends
      // just before that button, its arrow still under the grey one.
      const double tipLeft =
          std::min(outside->frame().midX() - 80, expand->frame().minX() - kTipGap - 160);
      auto tip =
          std::make_shared<ui::View>(ui::Rect(tipLeft, outside->frame().maxY() + 2, 160, 50));
      // A tap on the tip is a tap on the list, which retires it.
      tip->setUserInteractionEnabled(false);
      auto background = std::make_shared<ui::ImageView>(ui::Image::named("ic_agreement_out_bg"));
      background->setFrame(tip->bounds());
      tip->addSubview(background);
      // Two lines of the text need more than the 30 points a 10-point inset leaves: the inset
      // is 10 at the sides and 5 above and below.
      auto text = std::make_shared<ui::Label>(ui::Rect(10, 5, 140, 40));
      text->setText("协议内不满足时，可新增协议外明细");
      text->setFont(PLRegularFont(14));
      text->setTextColor(ui::Color::whiteColor());
      text->setNumberOfLines(0);
      tip->addSubview(text);
      header->addSubview(tip);
    }
  }
  return header;
}

void PLApprovalEnterViewController::redrawRows(int64_t section) {
  // The rows shown take the edit in place (so the list keeps its place while the keyboard
  // goes); filling a row stores its line total.
  for (const auto& path : tableView_->indexPathsForVisibleRows()) {
    // Rows out of sight need no work here: they are filled from their items when they scroll in.
    if (path.section != section) continue;
    // A row without a cell gives null, which fails each cast below and is skipped. The size checks
    // cover a list that has become shorter than what is on screen.
    auto* shown = tableView_->cellForRowAtIndexPath(path);
    const auto row = static_cast<size_t>(path.row);
    if (auto* work = dynamic_cast<PLApprovalEnterTableViewCell*>(shown);
        work && row < workItemsDataArray_.size())
      work->setModel(workItemsDataArray_[row]);
    else if (auto* measure = dynamic_cast<PLMeasureTableViewCell*>(shown);
             measure && row < measureCostDataArray_.size())
      measure->setModel(measureCostDataArray_[row]);
    else if (auto* material = dynamic_cast<PLMaterialTableViewCell*>(shown);
             material && row < materialScienceDataArray_.size())
      material->setModel(materialScienceDataArray_[row]);
  }
}

// Reloading the section also builds its header again, which is how the item count and the expand
// button's state are brought up to date.
void PLApprovalEnterViewController::reloadSection(int64_t section) {
  ui::View::performWithoutAnimation(
      [&] { tableView_->reloadSections({section}, ui::TableViewRowAnimation::None); });
}

// ---- totals ----

void PLApprovalEnterViewController::calculatePrice() {
  // Only adds up the totals stored in the items and prices nothing itself, so rows that changed
  // must be filled first. Work at 100, measures at 20.5 and materials at 3 give "123.50".
  // Materials count in the grand total even while their header hides its own total line.
  OS_ASSERT_MAIN_THREAD();
  workItemsTotal_ = sumOf(workItemsDataArray_);
  measureCostTotal_ = sumOf(measureCostDataArray_);
  materialScienceTotal_ = sumOf(materialScienceDataArray_);
  if (auto label = workItemsTotalLb_.lock()) label->setText(totalText(workItemsTotal_));
  if (auto label = measureCostLb_.lock()) label->setText(totalText(measureCostTotal_));
  if (auto label = materialScienceLb_.lock()) label->setText(totalText(materialScienceTotal_));
  // The first sum is wrapped so that the whole chain uses the optional addition; a result without
  // a value reads 0.
  const auto grand =
      std::optional<PLDecimal>(workItemsTotal_) + measureCostTotal_ + materialScienceTotal_;
  // This text is both what the top label shows and what save writes into the quote.
  priceTotal_ = grand.value_or(PLDecimal()).toString(2);
  if (totalLb_) totalLb_->setText(os::format("报价总计:%@元", priceTotal_));
}

void PLApprovalEnterViewController::calculateLater() {
  // Holds the screen until it has run.
  auto self = this->self<PLApprovalEnterViewController>();
  // The sums therefore lag a typed edit by a tenth of a second, which is why save adds them up
  // again itself.
  os::MainQueue::after(kRecalculateDelay, [self] { self->calculatePrice(); });
}

// ---- reactions ----

void PLApprovalEnterViewController::touchesBegan(const ui::Touches&, const ui::Event&) {
  tableView_->endEditing(true);
}

void PLApprovalEnterViewController::hideKeyBoard() {
  // Editing ends first, so that a field's last text can reach its item before the reload fills the
  // rows from the items again.
  view()->endEditing(true);
  if (!showsTip()) return;
  os::UserDefaults::standard().setString(kShowTipKey, "1");
  // Needed only the first time: it rebuilds the work header without the tip. Later taps return
  // above and just close the keyboard.
  tableView_->reloadData();
}

void PLApprovalEnterViewController::btnClick(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  const int64_t section = sender.tag();
  // The tag comes from a header button, and the range is checked before it is used as an index.
  if (section < 0 || section >= static_cast<int64_t>(setionDataArray_.size())) return;
  auto& state = *setionDataArray_[static_cast<size_t>(section)];
  state.expend = !state.expend;
  reloadSection(section);
}

// Serves both work items and measures; only the title, the node and the starting list differ. The
// list is a new vector over the same item objects, so a change the chooser makes inside an item is
// seen here at once, while adding or removing items has no effect until it reports back.
void PLApprovalEnterViewController::openMultilevel(const std::string& title,
                                                   std::shared_ptr<PLEngineeringModel> classify,
                                                   std::shared_ptr<PLSubEngineeringModel> sub,
                                                   Items items) {
  auto chooser = std::make_shared<PLMultilevelTableViewController>();
  chooser->dataArray = std::move(items);
  chooser->setTitle(title);
  chooser->projectId = projectId;
  chooser->model = std::move(classify);
  chooser->subModel = std::move(sub);
  chooser->delegate = std::static_pointer_cast<PLMultilevelTableViewControllerDelegate>(
      self<PLApprovalEnterViewController>());
  // Without a navigation controller the chooser is dropped and nothing happens.
  if (auto* nav = navigationController()) nav->pushViewController(chooser, true);
}

void PLApprovalEnterViewController::btnClickWithSender(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  auto* nav = navigationController();
  // The agreement and measure choices go through openMultilevel, the measure one after a type has
  // been picked. The other two push their own screens with this one as delegate. An unknown tag
  // does nothing.
  switch (sender.tag()) {
    case kAgreementTag:
      openMultilevel("协议内项目", model, subModel, workItemsDataArray_);
      break;
    case kOutsideTag: {
      auto outside = std::make_shared<PLAdditionalAgreementsViewController>();
      outside->model = model;
      outside->subModel = subModel;
      outside->delegate = std::static_pointer_cast<PLAdditionalAgreementsViewControllerDelegate>(
          self<PLApprovalEnterViewController>());
      if (nav) nav->pushViewController(outside, true);
      break;
    }
    case kMaterialTag: {
      auto material = std::make_shared<PLAddMaterialViewController>();
      material->delegate = std::static_pointer_cast<PLAddMaterialViewControllerDelegate>(
          self<PLApprovalEnterViewController>());
      if (nav) nav->pushViewController(material, true);
      break;
    }
    case kMeasureTag:
      choiceTypeMeasureCost();
      break;
    default:
      break;
  }
}

void PLApprovalEnterViewController::choiceTypeMeasureCost() {
  OS_ASSERT_MAIN_THREAD();
  auto sheet = ui::AlertController::make(std::string("请选择额外措施费类型"), std::string(),
                                         ui::AlertControllerStyle::ActionSheet);
  auto weak = weakSelf<PLApprovalEnterViewController>();
  // The types come from the first classification loadData received. Until that answer arrives, or
  // when it was empty, the sheet offers only the cancel action.
  if (!engineeringModelArray_.empty() && engineeringModelArray_.front()) {
    auto first = engineeringModelArray_.front();
    for (const auto& child : first->children) {
      if (!child) continue;
      // The handler keeps the classification itself but holds the child weakly, and does nothing
      // if either the child or the screen is gone by the time of the choice.
      std::weak_ptr<PLSubEngineeringModel> weakChild = child;
      sheet->addAction(ui::AlertAction::make(
          child->title.value_or(""), ui::AlertActionStyle::Default,
          [weak, first, weakChild](auto&&...) {
            auto self = weak.lock();
            auto chosen = weakChild.lock();
            if (self && chosen)
              self->openMultilevel("选择措施费", first, chosen, self->measureCostDataArray_);
          }));
    }
  }
  sheet->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  present(sheet, true);
}

// The list replaces the present one, so it has to be the whole selection, items chosen earlier
// included. It must hold no null items, because editModel dereferences without a check. The reload
// comes before the sum, since filling the rows is what stores their totals.
void PLApprovalEnterViewController::choiceModel(const Items& items) {
  workItemsDataArray_ = items;
  reloadSection(kWork);
  calculatePrice();
}

// As with choiceModel, the given list takes the place of all measure lines and is not added to
// them.
void PLApprovalEnterViewController::choiceMeasureCostModel(const Items& items) {
  measureCostDataArray_ = items;
  reloadSection(kMeasure);
  calculatePrice();
}

// Unlike choiceModel this appends, and the same item added twice gives two lines.
void PLApprovalEnterViewController::addModel(std::shared_ptr<PLSubClassifyModel> item) {
  if (!item) return;
  workItemsDataArray_.push_back(std::move(item));
  reloadSection(kWork);
  calculatePrice();
}

void PLApprovalEnterViewController::addMaterialModel(std::shared_ptr<PLSubMaterialModel> item) {
  if (!item) return;
  materialScienceDataArray_.push_back(std::move(item));
  reloadSection(kMaterial);
  calculatePrice();
}

// The row has already written the new rollAmount into its item, so no index is needed: the visible
// work rows are priced again and then summed, without the delay the typed edits use.
void PLApprovalEnterViewController::numModel(long) {
  redrawRows(kWork);
  calculatePrice();
}

void PLApprovalEnterViewController::editModel(long index, const std::string& engineeringAmount) {
  // The index is a field's tag, and an edit may end after the list has shrunk, so one out of range
  // is ignored.
  if (index < 0 || index >= static_cast<long>(workItemsDataArray_.size())) return;
  // The text is stored as typed. redrawRows then prices the line from it, and the sums follow a
  // moment later.
  workItemsDataArray_[static_cast<size_t>(index)]->engineeringAmount = engineeringAmount;
  redrawRows(kWork);
  calculateLater();
}

void PLApprovalEnterViewController::editMeasureModel(long index,
                                                     const std::string& engineeringAmount) {
  if (index < 0 || index >= static_cast<long>(measureCostDataArray_.size())) return;
  // Same path as a work item's quantity: item, visible rows, then the delayed sum.
  measureCostDataArray_[static_cast<size_t>(index)]->engineeringAmount = engineeringAmount;
  redrawRows(kMeasure);
  calculateLater();
}

void PLApprovalEnterViewController::editMaterialUseAmount(long index,
                                                          const std::string& useAmount) {
  if (index < 0 || index >= static_cast<long>(materialScienceDataArray_.size())) return;
  // This writes useAmount and not totalPrice, the field the sums read, so no new sum is requested.
  materialScienceDataArray_[static_cast<size_t>(index)]->useAmount = useAmount;
  redrawRows(kMaterial);
}

void PLApprovalEnterViewController::editModelByUseTotal(long index, const std::string& useTotal) {
  if (index < 0 || index >= static_cast<long>(materialScienceDataArray_.size())) return;
  // The typed text itself becomes the line's total, so it counts in the material sum and the grand
  // total as entered.
  materialScienceDataArray_[static_cast<size_t>(index)]->totalPrice = useTotal;
  redrawRows(kMaterial);
  calculateLater();
}

// The removal runs only from the confirm action; cancelling leaves the list as it was.
void PLApprovalEnterViewController::confirmDelete(const char* title, const char* message,
                                                  std::function<void()> remove) {
  auto alert = ui::AlertController::make(std::string(title), std::string(message),
                                         ui::AlertControllerStyle::Alert);
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  alert->addAction(ui::AlertAction::make("确定", ui::AlertActionStyle::Destructive,
                                         [remove](auto&&...) { remove(); }));
  present(alert, true);
}

void PLApprovalEnterViewController::deleteModel(long index) {
  auto weak = weakSelf<PLApprovalEnterViewController>();
  confirmDelete(
      "删除选中的报价", "删除后不可撤回，需手动重新填写，确认要删除此项报价？", [weak, index] {
        auto self = weak.lock();
        // The index was taken when the prompt opened, so it is checked against the list as it is
        // at the confirmation. Erasing at an index past the end would be undefined.
        if (!self || index < 0 || index >= static_cast<long>(self->workItemsDataArray_.size()))
          return;
        self->workItemsDataArray_.erase(self->workItemsDataArray_.begin() + index);
        // Later items move up by one: after removing row 1, the former row 2 is element 1. The
        // reload gives the rows their new tags, without which the next edit or deletion would
        // reach the wrong item.
        self->reloadSection(kWork);
        self->calculatePrice();
      });
}

void PLApprovalEnterViewController::deleteMeasureModel(long index) {
  auto weak = weakSelf<PLApprovalEnterViewController>();
  confirmDelete(
      "删除选中的报价", "删除后不可撤回，需手动重新填写，确认要删除此项报价？", [weak, index] {
        auto self = weak.lock();
        // Checked at confirmation time, as in deleteModel, but against the measure list.
        if (!self || index < 0 || index >= static_cast<long>(self->measureCostDataArray_.size()))
          return;
        self->measureCostDataArray_.erase(self->measureCostDataArray_.begin() + index);
        self->reloadSection(kMeasure);
        self->calculatePrice();
      });
}

void PLApprovalEnterViewController::deleteMaterialModel(long index) {
  auto weak = weakSelf<PLApprovalEnterViewController>();
  confirmDelete(
      "删除选中的内容", "删除后不可撤回，需手动重新填写，确认要删除此项内容？", [weak, index] {
        auto self = weak.lock();
        if (!self || index < 0 ||
            index >= static_cast<long>(self->materialScienceDataArray_.size()))
          return;
        self->materialScienceDataArray_.erase(self->materialScienceDataArray_.begin() + index);
        // Reloading renumbers the material rows, whose fields and delete buttons also report by
        // tag.
        self->reloadSection(kMaterial);
        self->calculatePrice();
      });
}

void PLApprovalEnterViewController::buttonClick(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  // Tag 0 is the reset button; a tap with another tag saves.
  if (sender.tag() != 0) {
    save();
    return;
  }
  auto alert = ui::AlertController::make(
      std::string("重置选项"),
      std::string("重置后将清空已编辑的所有内容，且不可撤回。确认要重置内容？"),
      ui::AlertControllerStyle::Alert);
  alert->addAction(ui::AlertAction::make("暂不重置", ui::AlertActionStyle::Cancel));
  auto weak = weakSelf<PLApprovalEnterViewController>();
  alert->addAction(
      ui::AlertAction::make("确定重置", ui::AlertActionStyle::Destructive, [weak](auto&&...) {
        auto self = weak.lock();
        if (!self) return;
        // Only this screen's lists are emptied. subModel keeps its saved lists, and since save
        // refuses an empty work list, a reset alone never overwrites them.
        self->workItemsDataArray_.clear();
        self->measureCostDataArray_.clear();
        self->materialScienceDataArray_.clear();
        self->tableView_->reloadData();
        self->calculatePrice();
      }));
  present(alert, true);
}

void PLApprovalEnterViewController::save() {
  // Work items are the one required section; materials and measures may be empty.
  if (workItemsDataArray_.empty()) {
    PLToast::shareInstance().showMessage("请填写工作项目");
    return;
  }
  // A line without a total (its divisor reads 0) would enter the quote as a made-up 0.
  const bool complete =
      std::all_of(workItemsDataArray_.begin(), workItemsDataArray_.end(), hasTotal) &&
      std::all_of(measureCostDataArray_.begin(), measureCostDataArray_.end(), hasTotal);
  // Material lines are not part of this test; one without a total adds 0 to the sums.
  if (!complete) {
    PLToast::shareInstance().showMessage("请填写完整报价");
    return;
  }
  // A typed edit may still be waiting for its delayed sum, so priceTotal_ is brought up to date
  // before it is stored.
  calculatePrice();
  if (subModel) {
    // The quote now shares these item objects with the screen. No further copies are made, as the
    // screen is about to close.
    subModel->workItemsDataArray = workItemsDataArray_;
    subModel->materialScienceDataArray = materialScienceDataArray_;
    subModel->measureCostDataArray = measureCostDataArray_;
    subModel->priceTotal = priceTotal_;
  }
  // Held while the screen pops: the post comes after.
  auto keep = self<PLApprovalEnterViewController>();
  if (auto* nav = navigationController()) nav->popViewController(true);
  // Posted once subModel holds the new lists, so a listener that reads the quote finds the saved
  // state.
  os::NotificationCenter::defaultCenter().post(PLMissionApprovalChangedNotification);
}

// The prompt appears whether or not something was changed, and it has no action for staying on the
// screen.
void PLApprovalEnterViewController::popWhereFrom() {
  auto alert = ui::AlertController::make(
      std::string("注意"), std::string("当前页面有未保存数据，退出将丢失数据，确认退出吗?"),
      ui::AlertControllerStyle::Alert);
  auto weak = weakSelf<PLApprovalEnterViewController>();
  alert->addAction(
      ui::AlertAction::make("退出", ui::AlertActionStyle::Destructive, [weak](auto&&...) {
        auto self = weak.lock();
        if (!self) return;
        self->prepareToLeave();
        if (auto* nav = self->navigationController()) nav->popViewController(true);
      }));
  alert->addAction(
      ui::AlertAction::make("保存并退出", ui::AlertActionStyle::Default, [weak](auto&&...) {
        // save may refuse, for instance when there are no work items. It then shows its message
        // and the screen stays open with the edits intact.
        if (auto self = weak.lock()) self->save();
      }));
  present(alert, true);
}

// ---- requests ----

void PLApprovalEnterViewController::loadData() {
  auto weak = weakSelf<PLApprovalEnterViewController>();
  auto classify = std::make_shared<PLMissonRequestModel>();
  classify->projectId = projectId;
  classify->type = "2";
  classify->specialClass = "措施费";
  missionProcessHandle().fetchMissionGetProjectClassify(
      classify,
      [weak](const os::Value& result) {
        auto self = weak.lock();
        if (!self) return;
        auto list = PLEngineeringModel::fromArray(result);
        // Null entries go first, so that the empty test below means there is no usable
        // classification: a list with a single null counts as empty. choiceTypeMeasureCost reads
        // the first element of this list.
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        self->engineeringModelArray_ = std::move(list);
        auto user = PLSingleton::shareInstance().user();
        // A project without measure classifications is priced by labour only. The test for a flag
        // not yet set spares a reload when it is already on.
        if (self->engineeringModelArray_.empty() && user && !user->anjuType) {
          user->anjuType = true;
          // The materials header takes its total line at once.
          self->tableView_->reloadData();
        }
      },
      nullptr);

  auto agreement = std::make_shared<PLMissonRequestModel>();
  agreement->projectId = projectId;
  agreement->projectClassifyNames = model ? model->key : std::nullopt;
  agreement->subClassifyNames = subModel ? subModel->key : std::nullopt;
  missionProcessHandle().fetchMissionGetAgreementDetailList(
      agreement,
      [weak](const os::Value& result) {
        auto self = weak.lock();
        if (!self) return;
        self->dataSource_ = PLProjectClassifyModel::fromArray(result);
        // Labour-only pricing only when the list itself prices a line below one yuan.
        for (const auto& group : self->dataSource_) {
          if (!group) continue;
          // One such line in one group is enough to switch pricing for the whole screen.
          const bool belowOne = std::any_of(
              group->children.begin(), group->children.end(),
              [](const auto& line) { return line && PLQuoteLine::pricedByLabour(*line); });
          if (!belowOne) continue;
          if (auto user = PLSingleton::shareInstance().user()) user->anjuType = true;
          // The reload fills the visible work rows again, and each then takes up the labour-only
          // layout and price.
          self->tableView_->reloadData();
        }
      },
      nullptr);
}
