/*
 * Loads one quote's approval detail and shows it as a three-section table with a decision bar.
 * viewDidLoad calls setupUI, which builds the views once and starts loadData; the answer goes to
 * showDetail, which fills the model, row values, approval nodes and image flag before reloading
 * the table. The table callbacks draw from those members, so they must be set before a reload.
 * nextTip puts the next queued id into model and runs setupUI again, while generation_ makes
 * answers to earlier requests fall away. BtnClick hands the loaded model and the shared queue to
 * the confirmation screen.
 */
#include "quotes/PLApproveOfferDetailViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLDecimal.h"
#include "foundation/text/PLString.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/ActivityViewController.h"
#include "platform/ui/Application.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Screen.h"
#include "quotes/PLApprovalDecisionBar.h"
#include "quotes/PLApprovalProcessTableViewCell.h"
#include "quotes/PLApprovalResultsViewController.h"
#include "quotes/PLOfferDetailTableViewCell.h"
#include "shell/web/PLWebViewController.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "workbench/PLWorkBenchViewController.h"

namespace {

os::RegisterClass<PLApproveOfferDetailViewController>
    PLApproveOfferDetailViewControllerRegistration("PLApproveOfferDetailViewController");

constexpr const char* kOfferDetailLink = "查看详情";
// Indexed by section number. The leading blanks indent the titles, because the header label starts
// at x 0.
constexpr const char* kOfferDetailHeaders[] = {"   维修详情", "   报价详情", "   审批进程"};

std::string offerDetailValue(const std::optional<std::string>& value) {
  return PLStringOrDefault(value, std::string("无"));
}

}  // namespace

PLApproveOfferDetailViewController::PLApproveOfferDetailViewController() = default;
PLApproveOfferDetailViewController::~PLApproveOfferDetailViewController() = default;

// ---- state ----

const std::shared_ptr<ui::TableView>& PLApproveOfferDetailViewController::tableView() {
  if (tableView_) return tableView_;
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Grouped);
  tableView_->setBackgroundColor(ui::Color::groupTableViewBackgroundColor());
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setRowHeight(ui::kTableViewAutomaticDimension);
  tableView_->setEstimatedRowHeight(44);
  tableView_->setEstimatedSectionHeaderHeight(0);
  tableView_->setEstimatedSectionFooterHeight(0);
  // cellForRowAtIndexPath casts the dequeued cell by identifier without a check, so each
  // identifier must keep producing its own cell class.
  tableView_->registerClass(PLOfferDetailTableViewCell::kIdentifier,
                            [] { return std::make_shared<PLOfferDetailTableViewCell>(); });
  tableView_->registerClass(PLApprovalProcessTableViewCell::kIdentifier,
                            [] { return std::make_shared<PLApprovalProcessTableViewCell>(); });
  // The controller owns the table, so the table gets weak references back; strong ones would keep
  // both alive for good.
  tableView_->setDataSource(weakSelf<PLApproveOfferDetailViewController>());
  tableView_->setDelegate(weakSelf<PLApproveOfferDetailViewController>());
  return tableView_;
}

const std::shared_ptr<PLMissionProcessHandle>&
PLApproveOfferDetailViewController::missionProcessHandle() {
  if (!missionProcessHandle_) missionProcessHandle_ = std::make_shared<PLMissionProcessHandle>();
  return missionProcessHandle_;
}

std::string PLApproveOfferDetailViewController::quotationAddress() const {
  return os::format("%@%@", PLWorkBenchViewController::pageHost() + kQuotationPage,
                    model ? model->offerId : std::nullopt);
}

// ---- building the view ----

void PLApproveOfferDetailViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setTitle("报价审批详情");
  std::weak_ptr<PLApproveOfferDetailViewController> weak =
      weakSelf<PLApproveOfferDetailViewController>();
  // The closure is held by observers_, a member of this controller, so it captures a weak pointer;
  // a strong one would form a cycle and the controller would not be destroyed.
  observers_.observe(kApproveNextNotification, [weak](const os::Notification&) {
    if (auto self = weak.lock()) self->nextTip();
  });
  auto share = std::make_shared<ui::BarButtonItem>(
      ui::Image::named("shareBtn"), ui::BarButtonItemStyle::Plain, [weak](ui::BarButtonItem&) {
        if (auto self = weak.lock()) self->topBtnClick();
      });
  navigationItem().setRightBarButtonItem(share);
  setupUI();
}

void PLApproveOfferDetailViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  // Done on every appearance, so the bar also comes back after returning from a screen that hid
  // it.
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

void PLApproveOfferDetailViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  // The content view has its size only now; the table leaves the decision bar's height free.
  layoutTable();
}

// Runs once from viewDidLoad and again for each quote nextTip takes. The superview and btnView_
// checks keep the table and bar from being added twice, and the table goes in first so that the
// bar lies above it.
void PLApproveOfferDetailViewController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  const auto& table = tableView();
  if (!table->superview()) plView()->addSubview(table);
  layoutTable();

  if (!btnView_) {
    std::weak_ptr<PLApproveOfferDetailViewController> weak =
        weakSelf<PLApproveOfferDetailViewController>();
    btnView_ = PLApprovalDecisionBar::add(*plView(), "不同意", 1, "同意", 0,
                                          [weak](const ui::Button& button) {
                                            if (auto self = weak.lock()) self->BtnClick(button);
                                          });
  }
  // Stays hidden until showDetail decides. A failed load therefore offers no decision, and between
  // two quotes the buttons cannot act on the earlier one's detail.
  btnView_->setHidden(true);
  loadData();
}

void PLApproveOfferDetailViewController::layoutTable() {
  const ui::Rect content = plView()->bounds();
  // Only noApproval decides whether room is left for the bar; an approver matched later gets a
  // table footer instead. The clamp below covers content shorter than the bar, such as a
  // zero-sized view before layout, where the difference would be negative.
  const double height = content.height() - (noApproval ? 0 : PLApprovalDecisionBar::kHeight);
  tableView()->setFrame(ui::Rect(0, 0, content.width(), std::max(0.0, height)));
  tableView()->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
}

// ---- reactions ----

void PLApproveOfferDetailViewController::loadData() {
  OS_ASSERT_MAIN_THREAD();
  // Set before the request, so the first two sections have their titled rows while it runs and
  // after it fails. The positions must match those of dataArray_ in showDetail.
  titleArray_ = {{"任务单号", "维修地点", "维修单位", "费用发生原因"},
                 {"费用单据编号", "方案报价", "报价费用合计(含税)"}};
  // Only the newest quote's answer counts: "next" replaces the one still loading.
  const std::uint64_t generation = ++generation_;
  std::weak_ptr<PLApproveOfferDetailViewController> weak =
      weakSelf<PLApproveOfferDetailViewController>();
  // Each request remembers the counter value it started with. If quote A loads as 1 and the next
  // quote starts 2, A's late answer compares 1 with 2, gets null and changes nothing, whether it
  // succeeded or failed. A destroyed controller gives null as well.
  auto current = [weak, generation]() -> std::shared_ptr<PLApproveOfferDetailViewController> {
    auto self = weak.lock();
    return self && self->generation_ == generation ? self : nullptr;
  };
  missionProcessHandle()->fetchMissionOrderOfferDetail(
      model ? model->offerId.value_or("") : std::string(),
      [current](const os::Value& result) {
        if (auto self = current()) self->showDetail(result);
      },
      [current](const std::optional<std::string>& message) {
        auto self = current();
        if (!self) return;
        PLToast::shareInstance().showMessage(message.value_or(""));
        self->tableView()->reloadData();
      });
}

void PLApproveOfferDetailViewController::showDetail(const os::Value& result) {
  // An answer that is not an object is read as an empty value, so its fields come out unset and
  // the rows fall back to their defaults.
  detailModel_ =
      PLMissonOfferDetailModel::fromDictionary(result.is_object() ? result : os::Value{});
  const auto& d = *detailModel_;
  approManArray_ = d.orderOfferApproveRecords;
  // When no number can be read from the price, the row shows "0.00元".
  const auto price = PLDecimal::leading(d.price.value_or(""));
  // Laid out like titleArray_: four repair values, then three quote values. cellForRowAtIndexPath
  // and didSelectRowAtIndexPath address the link as section 1, row 1 or by its text, and the
  // amount as section 1, row 2, so reordering here means changing them too.
  dataArray_ = {{offerDetailValue(d.orderTaskNo), offerDetailValue(d.roomName),
                 offerDetailValue(d.maintenancePartyName),
                 os::format("%@-%@-%@", d.positionName, d.posProductionName, d.problemName)},
                {offerDetailValue(d.offerNo), kOfferDetailLink,
                 (price ? price->toString(2) : std::string("0.00")) + "元"}};
  haveImg_ = !d.approveCredentials.value_or("").empty();
  // The cached footer shows the previous quote's images, time and name. Dropping it before the
  // reload makes proofFooter build a new one with the current haveImg_.
  proofFooter_.reset();

  approverMatched_ = false;
  if (isApproval) {
    const auto user = PLSingleton::shareInstance().user();
    const std::string account = user ? user->accountId.value_or("") : std::string();
    for (const auto& node : approManArray_) {
      // Looks for a node in progress that is assigned to the signed-in account. The account must
      // not be empty: a node without an approver also reads as "", so without that test a missing
      // user would match it.
      if (node && node->approveStatus == "2" && node->approvePeople.value_or("") == account &&
          !account.empty()) {
        isApproval = false;
        approverMatched_ = true;
        break;
      }
    }
  }
  const auto& table = tableView();
  // With noApproval set the table fills the whole content and the bar covers its lower end. A
  // blank footer of the bar's height lets the last rows scroll clear of it.
  table->setTableFooterView(
      approverMatched_ ? std::make_shared<ui::View>(ui::Rect(0, 0, table->bounds().width(),
                                                             PLApprovalDecisionBar::kHeight))
                       : nullptr);
  table->reloadData();
  btnView_->setHidden(!(approverMatched_ || !noApproval));
}

void PLApproveOfferDetailViewController::BtnClick(const ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  auto results = std::make_shared<PLApprovalResultsViewController>();
  // The bar is shown only by showDetail, after detailModel_ is filled, so a tap passes on the
  // detail of the quote on screen.
  results->setModel(detailModel_);
  // Passes the same vector, not a copy, so both screens see the ids that nextTip removes.
  results->setIDArray(IDArray);
  // The tag becomes the status text: 1 gives "1" and 0 gives "0", the codes that approval records
  // use for disagreed and agreed.
  results->setApproveStatus(os::format("%ld", button.tag()));
  if (auto* nav = navigationController()) nav->pushViewController(results, true);
}

void PLApproveOfferDetailViewController::nextTip() {
  OS_ASSERT_MAIN_THREAD();
  // With no queue, or an empty one, the current quote stays on screen.
  if (!IDArray || IDArray->empty()) return;
  if (!model) model = PLOrderOfferApproveRecordModel::model();
  // The id is copied out before erase, which shifts the remaining elements. With IDArray {"7",
  // "9"} the model gets "7" and {"9"} is left. The model object is changed in place, so others
  // holding it see the new id too.
  model->offerId = IDArray->front();
  IDArray->erase(IDArray->begin());
  setupUI();
}

void PLApproveOfferDetailViewController::topBtnClick() {
  OS_ASSERT_MAIN_THREAD();
  ui::ActivityItem text;
  text.text = kShareText;
  ui::ActivityItem link;
  link.url = quotationAddress();
  present(
      std::make_shared<ui::ActivityViewController>(std::vector<ui::ActivityItem>{text, link},
                                                   std::vector<std::shared_ptr<ui::Activity>>{}),
      true);
}

// ---- the table ----

int64_t PLApproveOfferDetailViewController::numberOfSectionsInTableView(ui::TableView&) {
  return 3;
}

int64_t PLApproveOfferDetailViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  // Approval rows follow the nodes of the last answer, while the other two sections count titles
  // rather than values and so have rows before any answer.
  if (section == 2) return static_cast<int64_t>(approManArray_.size());
  if (section < 0 || section >= static_cast<int64_t>(titleArray_.size())) return 0;
  return static_cast<int64_t>(titleArray_[static_cast<size_t>(section)].size());
}

std::shared_ptr<ui::TableViewCell> PLApproveOfferDetailViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  const auto row = static_cast<size_t>(indexPath.row);
  if (indexPath.section == 2) {
    auto cell = std::static_pointer_cast<PLApprovalProcessTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(PLApprovalProcessTableViewCell::kIdentifier,
                                                    indexPath));
    cell->isDetailModel = true;
    cell->setModel(approManArray_.at(row));
    return cell;
  }
  auto cell = std::static_pointer_cast<PLOfferDetailTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLOfferDetailTableViewCell::kIdentifier,
                                                  indexPath));
  const auto section = static_cast<size_t>(indexPath.section);
  cell->titleLab().setText(titleArray_.at(section).at(row));
  std::string value;
  // dataArray_ is empty until the first answer although the titles already give rows, so a missing
  // value is left blank instead of being indexed.
  if (section < dataArray_.size() && row < dataArray_[section].size())
    value = dataArray_[section][row];
  auto& detail = cell->detailLab();
  // Cells are reused across both sections, so alignment and colour are set on every call;
  // otherwise a row could keep those of its previous use.
  detail.setTextAlignment(section == 0 ? ui::TextAlignment::Left : ui::TextAlignment::Right);
  detail.setTextColor(PLColorFromHex("#999999"));
  // The link row is recognised by its text, which showDetail places in section 1, row 1.
  if (value == kOfferDetailLink) {
    ui::TextAttributes green;
    green.foregroundColor = PLColorFromHex(PLMainGreenHex);
    ui::AttributedString text(std::string(kOfferDetailLink) + " ", green);
    ui::TextAttachment arrow;
    arrow.image = ui::Image::named("icon_next");
    arrow.bounds = ui::Rect(0, 0, 10, 10);
    text.append(ui::AttributedString::withAttachment(arrow));
    detail.setAttributedText(text);
  } else if (section == 1 && row == 2 && value.find("元") != std::string::npos) {
    // The amount in red, its unit in the value's grey.
    const size_t at = value.find("元");
    ui::TextAttributes red;
    red.foregroundColor = ui::Color::redColor();
    ui::TextAttributes grey;
    grey.foregroundColor = PLColorFromHex("#999999");
    // For "1200.00元" the unit is found at byte 7, so "1200.00" turns red and "元" stays grey.
    // Cutting at the offset that find returned keeps the multi-byte character whole.
    ui::AttributedString text(value.substr(0, at), red);
    text.append(value.substr(at), grey);
    detail.setAttributedText(text);
  } else {
    detail.setText(value);
  }
  return cell;
}

std::optional<double> PLApproveOfferDetailViewController::heightForHeaderInSection(ui::TableView&,
                                                                                   int64_t) {
  // Must agree with the 44-point view and label that viewForHeaderInSection builds.
  return 44;
}

std::shared_ptr<ui::View> PLApproveOfferDetailViewController::viewForHeaderInSection(
    ui::TableView&, int64_t section) {
  const double width = ui::Screen::main().bounds().width();
  auto header = std::make_shared<ui::View>(ui::Rect(0, 0, width, 44));
  auto label = std::make_shared<ui::Label>(ui::Rect(0, 0, width - 30, 44));
  label->setFont(PLFontNamed("PingFangSC-Regular", 14));
  if (section >= 0 && section < 3) label->setText(kOfferDetailHeaders[section]);
  header->addSubview(label);
  return header;
}

std::optional<double> PLApproveOfferDetailViewController::heightForFooterInSection(
    ui::TableView&, int64_t section) {
  // Only the quote section has a real footer; the others get a hairline and an empty view.
  if (section != 1) return 0.5;
  return haveImg_ ? 230 : 150;
}

std::shared_ptr<ui::View> PLApproveOfferDetailViewController::viewForFooterInSection(
    ui::TableView&, int64_t section) {
  if (section != 1) return std::make_shared<ui::View>();
  return proofFooter();
}

// Builds the footer under the quote section on first request and caches it until showDetail drops
// it. The height is the image grid plus two 40-point lines, so with images it is 150 + 80 = 230,
// the height the table reserves for that case.
std::shared_ptr<ui::View> PLApproveOfferDetailViewController::proofFooter() {
  if (proofFooter_) return proofFooter_;
  const double width = ui::Screen::main().bounds().width();
  const double gridHeight = haveImg_ ? 150 : 50;
  proofFooter_ = std::make_shared<ui::View>(ui::Rect(0, 0, width, gridHeight + 80));
  proofFooter_->setBackgroundColor(ui::Color::whiteColor());
  approveImageView_ = PLhandleImageView::initWithFrame(ui::Rect(0, 0, width, gridHeight));
  approveImageView_->setBackgroundColor(ui::Color::whiteColor());
  std::vector<std::string> keys;
  if (detailModel_ && haveImg_) {
    const std::string joined = detailModel_->approveCredentials.value_or("");
    size_t start = 0;
    // Splits the comma-separated keys and skips empty parts. For "a.jpg,,b.jpg" the parts are 0 to
    // 5, 6 to 6 (skipped) and 7 to 12; then start is 13, past the size of 12, and the loop ends.
    // The min turns "no further comma" into the end of the text.
    while (start <= joined.size()) {
      const size_t end = std::min(joined.find(',', start), joined.size());
      if (end > start) keys.push_back(joined.substr(start, end - start));
      start = end + 1;
    }
  }
  approveImageView_->canfigSelfViewController(self<ui::ViewController>(), false, false,
                                              std::string("报价审批凭证"), 15, false,
                                              std::move(keys), [](double) {});
  // The labels below start at gridHeight, so the grid's frame has to end there once it is
  // configured.
  approveImageView_->setFrame(ui::Rect(0, 0, width, gridHeight));
  proofFooter_->addSubview(approveImageView_);
  struct Line {
    const char* title;
    std::optional<std::string> value;
  };
  double y = gridHeight;
  for (const Line& line :
       {Line{"报价时间", detailModel_ ? detailModel_->createdTime : std::nullopt},
        Line{"报价人", detailModel_ ? detailModel_->offerPeopleName : std::nullopt}}) {
    auto title = std::make_shared<ui::Label>(ui::Rect(15, y, 120, 40));
    title->setText(line.title);
    title->setTextColor(PLColorFromHex("#333333"));
    title->setFont(PLFontNamed("PingFangSC-Regular", 14));
    proofFooter_->addSubview(title);
    // Starts where the title ends (15 + 120 = 135); the width of width - 150 leaves 15 points free
    // at the right edge.
    auto value = std::make_shared<ui::Label>(ui::Rect(135, y, width - 150, 40));
    value->setText(line.value.value_or(""));
    value->setTextColor(PLColorFromHex("#999999"));
    value->setFont(PLFontNamed("PingFangSC-Regular", 14));
    value->setTextAlignment(ui::TextAlignment::Right);
    proofFooter_->addSubview(value);
    y += 40;
  }
  return proofFooter_;
}

void PLApproveOfferDetailViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                                 const ui::IndexPath& indexPath) {
  tableView.deselectRowAtIndexPath(indexPath, false);
  // Only the link row opens a page. Its address comes from model's offerId, not from the loaded
  // detail, so it works even when the load failed.
  if (indexPath.section != 1 || indexPath.row != 1) return;
  auto page = std::make_shared<PLWebViewController>();
  page->setURLString(quotationAddress());
  if (auto* nav = navigationController()) nav->pushViewController(page, true);
}
