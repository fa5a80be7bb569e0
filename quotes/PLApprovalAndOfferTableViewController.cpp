/*
 * Runs one approval list: it builds the filter menu and the table, asks for pages of records and
 * feeds them to the cells. model_ holds the query, and each filter, refresh or notification
 * changes it or the stored dates and then goes through loadData to requestPage, which sends it.
 * Answers come back to showPage or showFailure only while their generation number is still the
 * newest. setupUI needs indexNum_ beforehand, since that decides both the query and the menu's
 * sections. The callbacks hold the controller weakly, so a pending request doesn't keep it alive.
 */
#include "quotes/PLApprovalAndOfferTableViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/Screen.h"
#include "quotes/PLApprovalAndOfferTableViewCell.h"
#include "quotes/PLApproveOfferDetailViewController.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLRefreshHeader.h"

namespace {

// Shared by the menu's own height, the top of its drop-down list and the top of the table, which
// therefore move together.
constexpr double kApprovalMenuHeight = 40;
// Must match the position of the dates section in the vector built by buildMenu, because the title
// colour is set by index.
constexpr int64_t kApprovalDateSection = 0;
const ui::Color kApprovalGreyTitle = ui::Color(0.4, 0.4, 0.4, 1);
// The decision filter's rows and what each asks for.
constexpr const char* kApprovalStates[] = {"0,1", "0", "1"};

}  // namespace

PLApprovalAndOfferTableViewController::PLApprovalAndOfferTableViewController() = default;

// Closes an open menu and empties it when the list goes away. The subviews are copied first, since
// removing them changes the list being walked.
PLApprovalAndOfferTableViewController::~PLApprovalAndOfferTableViewController() {
  if (menu_) {
    menu_->close();
    const auto subviews = menu_->subviews();
    for (const auto& sub : subviews) sub->removeFromSuperview();
  }
}

// ---- state ----

const std::shared_ptr<ui::TableView>& PLApprovalAndOfferTableViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  if (tableView_) return tableView_;
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setBackgroundColor(ui::Color::groupTableViewBackgroundColor());
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setRowHeight(ui::kTableViewAutomaticDimension);
  tableView_->setEstimatedRowHeight(44);
  tableView_->registerClass(PLApprovalAndOfferTableViewCell::kIdentifier,
                            [] { return std::make_shared<PLApprovalAndOfferTableViewCell>(); });
  // The table gets weak references, because the controller owns the table and strong ones would
  // form a cycle.
  tableView_->setDataSource(weakSelf<PLApprovalAndOfferTableViewController>());
  tableView_->setDelegate(weakSelf<PLApprovalAndOfferTableViewController>());
  return tableView_;
}

// Built on first use and then kept. Its width comes from the controller's view, so the view must
// be usable by then; reloadTable is what asks for it.
const std::shared_ptr<ui::View>& PLApprovalAndOfferTableViewController::noDataView() {
  OS_ASSERT_MAIN_THREAD();
  if (noDataView_) return noDataView_;
  const double width = view()->bounds().width();
  const double height = ui::Screen::main().bounds().height() - 120;
  noDataView_ = std::make_shared<ui::View>(ui::Rect(0, 0, width, height));
  noDataView_->setBackgroundColor(ui::Color::whiteColor());
  // Centres the 115-high picture 50 above the middle. With a height of 680 that is 340 - 50 - 57.5
  // = 232.5, so the picture ends at 347.5 and the label, at imageTop + 125, starts 10 below it.
  const double imageTop = height / 2 - 50 - 115.0 / 2;
  auto image = std::make_shared<ui::ImageView>(ui::Image::named("no_batch"));
  image->setFrame(ui::Rect((width - 200) / 2, imageTop, 200, 115));
  noDataView_->addSubview(image);
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFontNamed("PingFangSC-Regular", 14));
  label->setTextColor(ui::Color::rgba255(153, 153, 153));
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setText("暂无数据");
  label->setFrame(ui::Rect(16, imageTop + 125, width - 32, 20));
  noDataView_->addSubview(label);
  return noDataView_;
}

const std::shared_ptr<PLMissionProcessHandle>&
PLApprovalAndOfferTableViewController::missionProcessHandle() {
  if (!missionProcessHandle_) missionProcessHandle_ = std::make_shared<PLMissionProcessHandle>();
  return missionProcessHandle_;
}

// ---- building the view ----

void PLApprovalAndOfferTableViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // Runs before the observer is added, so model_ exists when a notification asks for a reload.
  setupUI();
  std::weak_ptr<PLApprovalAndOfferTableViewController> weak =
      weakSelf<PLApprovalAndOfferTableViewController>();
  observers_.observe(kApproveNotification, [weak](const os::Notification&) {
    if (auto self = weak.lock()) self->loadData();
  });
}

void PLApprovalAndOfferTableViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

void PLApprovalAndOfferTableViewController::viewWillDisappear(bool animated) {
  PLRootBackViewController::viewWillDisappear(animated);
  // An open drop-down would otherwise stay open while another screen is shown.
  if (menu_) menu_->close();
}

// Builds the filter bar. The dates section is present on both lists, and the decision section only
// on the decided one, where it takes index 1.
void PLApprovalAndOfferTableViewController::buildMenu() {
  const double width = ui::Screen::main().bounds().width();
  menu_ = std::make_shared<ui::DropDownMenu>(ui::Rect(0, 0, width, kApprovalMenuHeight));
  menu_->setBackgroundColor(ui::Color::whiteColor());
  menu_->cornerRadius = 0;
  menu_->maxWidthRatio = 0.8;
  menu_->selectedTextColor = PLColorFromHex(PLMainGreenHex);
  menu_->titleFont = PLFontNamed("PingFangSC-Regular", 14);
  menu_->optionFont = PLFontNamed("PingFangSC-Regular", 14);
  menu_->optionHeight = 40;
  menu_->showsCheckMark = false;
  menu_->closesOnSelect = true;
  menu_->visibleTitles = 6;
  menu_->titleLines = 2;
  menu_->titleWidth = 90;
  menu_->resetImage = "home_reset";
  menu_->confirmImage = "online_confirmwhite";
  menu_->resetTitleColor = PLColorFromHex(PLMainGreenHex);
  // The list's top adds up the status bar, the navigation bar and the menu's own height, so it
  // opens directly under the bar.
  menu_->listTop = ui::Application::shared().statusBarFrame().height() +
                   ui::NavigationBar::kHeight + kApprovalMenuHeight;

  cell_ = ui::Nib::firstOf<PLTimeIntervalConfirmCell>(
      ui::Nib::loadNibNamed("PLTimeIntervalConfirmCell"));
  // The nib may yield no cell, so each use of cell_ checks it; the rest of the menu is built
  // either way.
  if (cell_) {
    cell_->setFrame(ui::Rect(0, 0, width, 100));
    cell_->nameLabel().setText("报价时间");
    cell_->leftLabel().setText(startTime_.value_or(PLTimeIntervalConfirmCell::kStartPlaceholder));
    cell_->rightLabel().setText(endTime_.value_or(PLTimeIntervalConfirmCell::kEndPlaceholder));
    // Nothing has to happen when a time is picked: confirmDates reads the chosen dates from the
    // two labels.
    cell_->setTimeBlock([](const std::string&, int64_t) {});
  }
  std::weak_ptr<PLApprovalAndOfferTableViewController> weak =
      weakSelf<PLApprovalAndOfferTableViewController>();
  ui::DropDownMenuSection dates;
  dates.title = "报价时间";
  dates.arrowImage = "pathdownUI";
  dates.selectedArrowImage = "selectPathdownUI";
  dates.headerView = cell_;
  dates.hasFooter = true;
  dates.didReset = [weak] {
    if (auto self = weak.lock()) self->resetDates();
  };
  dates.didConfirm = [weak] {
    if (auto self = weak.lock()) self->confirmDates();
  };
  std::vector<ui::DropDownMenuSection> sections = {dates};
  // Pending records all have the same state, so a decision filter makes sense only for index 1.
  if (indexNum_ == 1) {
    ui::DropDownMenuSection states;
    states.title = "审批状态";
    states.arrowImage = "pathdownUI";
    states.selectedArrowImage = "selectPathdownUI";
    // The order must match kApprovalStates, because chooseState uses the row as an index into it.
    states.options = {"不限", "同意", "不同意"};
    sections.push_back(states);
  }
  menu_->setSections(std::move(sections));
  menu_->setTitleColor(kApprovalDateSection, kApprovalGreyTitle);
  menu_->setDidSelect([weak](int64_t section, int64_t row) {
    // Section 0 reports through its reset and confirm callbacks, so only rows of section 1 are
    // handled here.
    if (auto self = weak.lock(); self && section == 1) self->chooseState(row);
  });
  plView()->addSubview(menu_);
}

void PLApprovalAndOfferTableViewController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  buildMenu();
  const auto& table = tableView();
  std::weak_ptr<PLApprovalAndOfferTableViewController> weak =
      weakSelf<PLApprovalAndOfferTableViewController>();
  table->setMj_header(ui::RefreshComponent::make<PLRefreshHeader>([weak] {
    if (auto self = weak.lock()) self->refreshData();
  }));
  // Index 0 places the table beneath the menu, which was added first, so the table can't cover it.
  plView()->insertSubview(table, 0);
  layoutTable();

  model_ = PLOrderOfferApproveRecordModel::model();
  // Index 0 asks for the pending state "2"; the other list starts with both decisions, the same
  // value as the filter's first row. These are the codes the cell's badge tells apart.
  model_->approveStatusS = indexNum_ == 0 ? "2" : "0,1";
  model_->isPage = true;
  loadData();
}

void PLApprovalAndOfferTableViewController::viewDidLayoutSubviews() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLayoutSubviews();
  layoutTable();
}

// The content view has no size yet while the screen loads: the table follows its laid-out size.
void PLApprovalAndOfferTableViewController::layoutTable() {
  if (!tableView_) return;
  const ui::Rect content = plView()->bounds();
  // The table starts one point below the menu. With a content height of 600 it gets y 41 and
  // height 559; before layout the height may be 0, and max keeps the result from becoming
  // negative.
  tableView_->setFrame(ui::Rect(0, kApprovalMenuHeight + 1, content.width(),
                                std::max(0.0, content.height() - kApprovalMenuHeight - 1)));
}

// ---- reactions ----

void PLApprovalAndOfferTableViewController::loadData() {
  OS_ASSERT_MAIN_THREAD();
  // A reload can be asked for before setupUI has made the query, and is then ignored.
  if (!model_) return;
  model_->pageNo = 1;
  requestPage();
}

void PLApprovalAndOfferTableViewController::refreshData() {
  loadData();
}

void PLApprovalAndOfferTableViewController::loadMoreData() {
  OS_ASSERT_MAIN_THREAD();
  if (!model_) return;
  // The page is counted up before the answer is known; showFailure takes it back if the request
  // fails.
  model_->pageNo += 1;
  requestPage();
}

// Clears the dates both on screen and in the stored filter, without sending a request. The next
// one then carries no dates.
void PLApprovalAndOfferTableViewController::resetDates() {
  if (cell_) {
    cell_->leftLabel().setText(PLTimeIntervalConfirmCell::kStartPlaceholder);
    cell_->rightLabel().setText(PLTimeIntervalConfirmCell::kEndPlaceholder);
  }
  startTime_.reset();
  endTime_.reset();
}

void PLApprovalAndOfferTableViewController::confirmDates() {
  auto date = [](const ui::Label& label) -> std::optional<std::string> {
    // A label whose text contains "日期" counts as a placeholder, so that end of the range stays
    // open. Any other text is taken as the date exactly as shown.
    if (label.text().find("日期") != std::string::npos) return std::nullopt;
    return label.text();
  };
  if (cell_) {
    // Each end is read separately, so a range may have only a start or only an end; either one is
    // enough to colour the title green.
    startTime_ = date(cell_->leftLabel());
    endTime_ = date(cell_->rightLabel());
  }
  if (menu_)
    menu_->setTitleColor(kApprovalDateSection, startTime_ || endTime_
                                                   ? PLColorFromHex(PLMainGreenHex)
                                                   : kApprovalGreyTitle);
  loadData();
}

void PLApprovalAndOfferTableViewController::chooseState(int64_t row) {
  // Guards the three-entry table below. Row 2, "不同意", for example, asks for "1", which the cell
  // shows with the same words.
  if (row < 0 || row > 2 || !model_) return;
  model_->approveStatusS = kApprovalStates[row];
  loadData();
}

// ---- requests ----

void PLApprovalAndOfferTableViewController::requestPage() {
  if (model_->pageNo == 1) {
    // Old rows go before the answer arrives, so a new filter never shows records of the previous
    // one. The empty view is visible meanwhile.
    dataArray_.clear();
    reloadTable();
  }
  model_->offerCreatedTimeBegin = startTime_;
  model_->offerCreatedTimeEnd = endTime_;
  // Only the newest request's answer is shown: a reload from page 1 replaces the pages before.
  const std::uint64_t generation = ++generation_;
  std::weak_ptr<PLApprovalAndOfferTableViewController> weak =
      weakSelf<PLApprovalAndOfferTableViewController>();
  // Yields the controller only if it still lives and no newer request was sent. If request 4 is
  // followed by 5, a late answer to 4 finds generation_ at 5 and is dropped, whether it succeeded
  // or failed.
  auto current = [weak, generation]() -> std::shared_ptr<PLApprovalAndOfferTableViewController> {
    auto self = weak.lock();
    return self && self->generation_ == generation ? self : nullptr;
  };
  missionProcessHandle()->fetchMissionOrderOfferApproveRecord(
      model_,
      [current](const os::Value& result) {
        if (auto self = current()) self->showPage(result);
      },
      [current](const std::optional<std::string>& message) {
        if (auto self = current()) self->showFailure(message);
      });
  // The pull-down indicator ends as soon as the request is handed over, not when its answer comes.
  if (auto* header = tableView()->mj_header(); header && header->isRefreshing())
    header->endRefreshing();
}

void PLApprovalAndOfferTableViewController::endPullUp() {
  if (auto* footer = tableView()->mj_footer(); footer && footer->isRefreshing())
    footer->endRefreshing();
}

void PLApprovalAndOfferTableViewController::showPage(const os::Value& result) {
  // Comes before the check of the result, so the pull-up indicator stops even if the answer has no
  // usable list.
  endPullUp();
  if (!result.is_object() || !result.contains("dataList") || !result["dataList"].is_array()) return;
  auto rows = PLOrderOfferApproveRecordModel::fromArray(result["dataList"]);
  dataArray_.insert(dataArray_.end(), rows.begin(), rows.end());
  const auto& table = tableView();
  // A full page suggests there may be more, and a shorter one ends the list. With 40 records at 20
  // a page, the second page is still full, so a third request returns no rows and removes the
  // footer.
  if (static_cast<std::int64_t>(rows.size()) == model_->pageSize) {
    // An existing footer is kept, so its handler is made only once per run of full pages.
    if (!table->mj_footer()) {
      std::weak_ptr<PLApprovalAndOfferTableViewController> weak =
          weakSelf<PLApprovalAndOfferTableViewController>();
      table->setMj_footer(ui::RefreshComponent::make<ui::RefreshBackStateFooter>([weak] {
        if (auto self = weak.lock()) self->loadMoreData();
      }));
    }
  } else {
    table->setMj_footer(nullptr);
  }
  reloadTable();
}

void PLApprovalAndOfferTableViewController::showFailure(const std::optional<std::string>& message) {
  // A failed next page is asked again by the next pull-up, which stays.
  endPullUp();
  // With page 3 failed, pageNo returns to 2, so the next pull-up asks for 3 again and no page is
  // skipped. Page 1 stays at 1.
  if (model_->pageNo > 1) model_->pageNo -= 1;
  PLToast::shareInstance().showMessage(message.value_or(""));
}

void PLApprovalAndOfferTableViewController::reloadTable() {
  const auto& table = tableView();
  // The empty view is the table's footer view, so it sits where rows would be and the pull-down
  // refresh keeps working over it.
  table->setTableFooterView(dataArray_.empty() ? noDataView() : nullptr);
  table->reloadData();
}

// ---- the table ----

int64_t PLApprovalAndOfferTableViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(dataArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLApprovalAndOfferTableViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  // The cast needs no check because this identifier is registered only with this cell class.
  auto cell = std::static_pointer_cast<PLApprovalAndOfferTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLApprovalAndOfferTableViewCell::kIdentifier,
                                                  indexPath));
  cell->setModel(dataArray_.at(static_cast<size_t>(indexPath.row)));
  return cell;
}

void PLApprovalAndOfferTableViewController::didSelectRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  tableView.deselectRowAtIndexPath(indexPath, false);
  const auto row = static_cast<size_t>(indexPath.row);
  if (indexPath.row < 0 || row >= dataArray_.size()) return;
  const auto& record = dataArray_[row];
  auto detail = std::make_shared<PLApproveOfferDetailViewController>();
  // Only a record still in state "2" can be decided in the detail screen; a missing state counts
  // as not pending.
  detail->noApproval = record->approveStatus.value_or("") != "2";
  detail->model = record;
  auto ids = std::make_shared<std::vector<std::string>>();
  // Collects the rows after the tapped one, as far as they are loaded. Tapping row 1 of 4 passes
  // the ids of rows 2 and 3; the last row passes an empty list.
  for (size_t i = row + 1; i < dataArray_.size(); ++i)
    ids->push_back(dataArray_[i]->offerId.value_or(""));
  detail->IDArray = ids;
  if (auto* nav = navigationController()) nav->pushViewController(detail, true);
}
