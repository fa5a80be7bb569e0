/*
 * Builds the board's table and runs its chain of requests. loadData fetches the overview,
 * loadHeadData turns the counts into tiles, and loadDsahData fills the period lists with zeros and
 * requests each period. Tiles live in dataAry_, their measured row heights in dicH_ and the period
 * rows in dataArray_; the nested Table and Lists helpers read these whenever the views ask. Row
 * heights come back from the tile cells through updateTableViewCellHeight. setupUI must run before
 * any load, since the loads use the list container it creates.
 */
#include "inspection/acceptance/board/PLUIHomeViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "inspection/acceptance/board/PLUIHomeDashModel.h"
#include "inspection/acceptance/board/TestListBaseView.h"
#include "inspection/acceptance/service/PLUIHandle.h"
#include "inspection/acceptance/service/PLUIHomeModel.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"
#include "platform/ui/NavigationController.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLRefreshHeader.h"
#include "workbench/PLPolicyConsent.h"
#include "workbench/PLSatisfiedInvitation.h"

namespace {

os::RegisterClass<PLUIHomeViewController> PLUIHomeViewControllerRegistration("PLUIHomeViewController");

// Same text as PLUIHomeHeadCell::kReuseIdentifier; registration, dequeuing and the sizing rows all
// go by this one.
constexpr const char* kTileRowIdentifier = "c_cell";
constexpr const char* kEmptyRowIdentifier = "cell";
// The card is taller than its contents: the strip's 50 and the lists' 400 leave 50 blank at the
// bottom.
constexpr double kFooterHeight = 500;
constexpr double kStripHeight = 50;
constexpr double kListHeight = 400;

struct Tile {
  const char* title;
  const char* image;
};
// Paired by position with the counts from overviewCountsOf, so reordering one without the other
// puts counts under the wrong titles.
constexpr std::array<Tile, 4> kTiles = {{{"参与的项目", "home_overtime"},
                                         {"待初验", "home_activate"},
                                         {"待复验", "home_customerAct"},
                                         {"备忘录", "home_approve"}}};
// Same order as the counts array in periodRowsOf, which pairs the two by index.
constexpr std::array<const char*, 4> kRowTitles = {"A类问题", "B类问题", "C类问题", "备忘问题"};

// Keeps the count beside the total it is a share of, so a row can be shown without knowing its
// neighbours.
std::shared_ptr<PLUIBaseModel> periodRow(const char* title, int64_t count, int64_t total) {
  auto row = std::make_shared<PLUIBaseModel>();
  row->baseTitle = title;
  row->baseDetailNum = count;
  row->totalNum = total;
  return row;
}

// The card under the table's rows: the tab strip over the period lists, on a soft shadow. The
// table gives its footer its own width, so the card sits inside a holder of the table's width.
class PeriodCard final : public ui::View {
 public:
  PeriodCard(std::shared_ptr<ui::TabStrip> strip, std::shared_ptr<ui::PagedListContainer> lists)
      : strip_(std::move(strip)), lists_(std::move(lists)) {
    card_ = std::make_shared<ui::View>();
    card_->setBackgroundColor(ui::Color::whiteColor());
    card_->layer().setShadowColor(ui::Color::gray());
    card_->layer().setShadowOpacity(0.2);
    card_->layer().setShadowRadius(3);
    card_->layer().setShadowOffset({1, 1});
    card_->addSubview(strip_);
    card_->addSubview(lists_);
    addSubview(card_);
  }
  void layoutSubviews() override {
    ui::View::layoutSubviews();
    // Leaves 20 on either side: on a screen 390 wide the card is 350 wide and starts at 20.
    const double width = PLScreenWidth() - 40;
    card_->setFrame({20, 0, width, kFooterHeight});
    strip_->setFrame({0, 0, width, kStripHeight});
    lists_->setFrame({0, kStripHeight, width, kListHeight});
  }

 private:
  std::shared_ptr<ui::View> card_;
  std::shared_ptr<ui::TabStrip> strip_;
  std::shared_ptr<ui::PagedListContainer> lists_;
};

}  // namespace

// ---- state ----

class PLUIHomeViewController::Table final : public ui::TableViewDataSource,
                                            public ui::TableViewDelegate {
 public:
  // The board owns this helper, so a plain reference is enough; the board's destructor takes the
  // helper off the table.
  explicit Table(PLUIHomeViewController& board) : board_(board) {}

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    // The tile rows and a trailing empty row.
    return static_cast<int64_t>(board_.dataAry_.size()) + 1;
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(
      ui::TableView& tableView, const ui::IndexPath& indexPath) override {
    const auto row = static_cast<size_t>(indexPath.row);
    // The trailing row has no tiles and no entry in dicH_, so it is an empty cell with height 0.
    if (row >= board_.dataAry_.size())
      return tableView.dequeueReusableCellWithIdentifier(kEmptyRowIdentifier, indexPath);
    auto cell = std::static_pointer_cast<PLUIHomeHeadCell>(
        tableView.dequeueReusableCellWithIdentifier(kTileRowIdentifier, indexPath));
    // Delegate, index path and tiles all have to be in place before the layout below, which may
    // report a height at once under that index path.
    cell->setDelegate(board_.weakSelf<PLUIHomeViewController>());
    cell->setIndexPath(indexPath);
    cell->setDataAry(board_.dataAry_[row]);
    // A row without a measured height is 0 high: the tiles are measured at the table's width.
    ui::Rect frame = cell->frame();
    frame.size.width = tableView.bounds().width();
    cell->setFrame(frame);
    // Runs the cell's measuring now, so a height that differs from the stored one reaches dicH_
    // before the cell is handed over.
    cell->layoutIfNeeded();
    return cell;
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&,
                                                const ui::IndexPath& indexPath) override {
    // Rows not measured yet count as 0 high; measureTileRows exists to get them out of that state.
    auto found = board_.dicH_.find(indexPath);
    return found == board_.dicH_.end() ? 0 : found->second;
  }
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 0; }
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t) override { return 50; }
  std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView, int64_t) override {
    auto footer = std::make_shared<ui::View>(ui::Rect(0, 0, tableView.bounds().width(), 50));
    footer->setBackgroundColor(ui::Color::whiteColor());
    auto label = std::make_shared<ui::Label>(footer->bounds());
    label->setText("   数据看板");
    label->setTextColor(PLColorFromHex("#333333"));
    label->setFont(PLFontNamed("Helvetica-Bold", 22));
    label->setAutoresizingMask(ui::FlexibleWidth);
    footer->addSubview(label);
    return footer;
  }

 private:
  PLUIHomeViewController& board_;
};

class PLUIHomeViewController::Lists final : public ui::PagedListContainerDataSource,
                                            public ui::TabStripDelegate {
 public:
  explicit Lists(PLUIHomeViewController& board) : board_(board) {}

  int64_t numberOfListsInListContainerView(ui::PagedListContainer&) override {
    return static_cast<int64_t>(board_.titles_.size());
  }
  // Builds a new list from the rows dataArray_ holds at this moment, which is why showPeriod has
  // to reload the container after replacing rows.
  std::shared_ptr<ui::View> listContainerViewInitListForIndex(ui::PagedListContainer&,
                                                              int64_t index) override {
    auto list = std::make_shared<TestListBaseView>();
    const auto at = static_cast<size_t>(index);
    // The container is created before the first load fills dataArray_; until then a list is
    // returned without rows.
    if (at < board_.dataArray_.size()) list->setDataSource(board_.dataArray_[at]);
    return list;
  }
  void tabStripDidClickSelectedItemAtIndex(ui::TabStrip&, int64_t index) override {
    // Passes the tap on, so that the list shown follows the selected tab.
    board_.listContainerView_->didClickSelectedItemAtIndex(index);
  }

 private:
  PLUIHomeViewController& board_;
};

PLUIHomeViewController::PLUIHomeViewController()
    : table_(std::make_shared<Table>(*this)), lists_(std::make_shared<Lists>(*this)) {}

PLUIHomeViewController::~PLUIHomeViewController() {
  dataAry_.clear();
  dataArray_.clear();
  // Tests the member rather than calling tableView(), which would create a table during
  // destruction. A table kept alive elsewhere must not go on calling a helper that refers to this
  // board.
  if (tableView_) {
    tableView_->setDataSource({});
    tableView_->setDelegate({});
  }
}

ui::TableView& PLUIHomeViewController::tableView() {
  // Created on first use, with its data source and delegate attached from the start, so callers
  // need not care whether the view has loaded.
  if (!tableView_) {
    tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
    tableView_->setDataSource(table_);
    tableView_->setDelegate(table_);
  }
  return *tableView_;
}

const std::shared_ptr<PLUIHandle>& PLUIHomeViewController::handle() {
  if (!handle_) handle_ = std::make_shared<PLUIHandle>();
  return handle_;
}

// ---- building the view ----

void PLUIHomeViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewDidLoad();
  // The order matters: loadData can lead to loadDsahData, which uses the list container without a
  // null check.
  setupUI();
  loadData();
  if (PLPolicyConsent::isDue()) popPolicyView();
}

void PLUIHomeViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

void PLUIHomeViewController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  auto content = plView();
  auto& table = tableView();
  table.setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table.setBackgroundColor(PLColorFromHex("#FFFFFF"));
  // Zero estimates switch estimation off, so the table works with the heights the delegate
  // returns.
  table.setEstimatedRowHeight(0);
  table.setEstimatedSectionHeaderHeight(0);
  table.setEstimatedSectionFooterHeight(0);
  table.registerClass<PLUIHomeHeadCell>(kTileRowIdentifier);
  table.registerClass<ui::TableViewCell>(kEmptyRowIdentifier);
  // The board owns the table and the table its refresh header; a strong capture here would keep
  // all of them alive for good.
  std::weak_ptr<PLUIHomeViewController> weak = weakSelf<PLUIHomeViewController>();
  table.setMj_header(ui::RefreshComponent::make<PLRefreshHeader>([weak] {
    if (auto board = weak.lock()) board->loadData();
  }));
  content->addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });

  // Set before the container is made, because Lists counts its pages from titles_. The order must
  // match kIntervals: position 1 is the month here, 30 days there and dataArray_[1] for its rows.
  titles_ = {"近一周", "近一月", "近一年"};
  listContainerView_ = std::make_shared<ui::PagedListContainer>(lists_);
  listContainerView_->setDefaultSelectedIndex(0);
  categoryView_ = std::make_shared<ui::TabStrip>();
  categoryView_->setTitles(titles_);
  categoryView_->setBackgroundColor(ui::Color::whiteColor());
  categoryView_->setTitleSelectedColor(PLColorFromHex("#333333"));
  categoryView_->setTitleColor(PLColorFromHex("#999999"));
  categoryView_->setTitleLabelZoomEnabled(true);
  categoryView_->setAverageCellSpacingEnabled(false);
  categoryView_->setIndicatorLineColor(PLColorFromHex("#00BA91"));
  categoryView_->setDelegate(lists_);
  categoryView_->setListContainer(listContainerView_);
  auto footer = std::make_shared<PeriodCard>(categoryView_, listContainerView_);
  // The holder gets its height before it becomes the footer; PeriodCard lays out its contents but
  // never sets its own frame.
  footer->setFrame({0, 0, PLScreenWidth(), kFooterHeight});
  table.setTableFooterView(footer);
}

// ---- reactions ----

void PLUIHomeViewController::updateTableViewCellHeight(PLUIHomeHeadCell&, double height,
                                                       const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  auto found = dicH_.find(indexPath);
  // Ends the cycle of measuring and reloading. A first report of 210 is stored and reloads the
  // table; the cell made by that reload reports 210 again and stops here.
  if (found != dicH_.end() && found->second == height) return;
  dicH_[indexPath] = height;
  tableView().reloadData();
}

// Fills dicH_ for tile rows that have no height yet. Each sizing row is laid out outside the
// table, reports through updateTableViewCellHeight during layoutIfNeeded and is then dropped.
void PLUIHomeViewController::measureTileRows() {
  // The table makes no cell for a row that is still 0 high: a sizing row of the same kind
  // reports the height of the tiles it will show.
  const double width =
      tableView().bounds().width() > 0 ? tableView().bounds().width() : PLScreenWidth();
  for (size_t row = 0; row < dataAry_.size(); ++row) {
    const auto indexPath = ui::IndexPath::forRow(static_cast<int64_t>(row), 0);
    // A known row is skipped even if its tiles changed; its visible cell measures itself again in
    // cellForRowAtIndexPath.
    if (dicH_.count(indexPath)) continue;
    auto sizing =
        std::make_shared<PLUIHomeHeadCell>(ui::TableViewCellStyle::Default, kTileRowIdentifier);
    sizing->setDelegate(weakSelf<PLUIHomeViewController>());
    sizing->setIndexPath(indexPath);
    sizing->setDataAry(dataAry_[row]);
    sizing->setFrame({0, 0, width, 0});
    sizing->layoutIfNeeded();
  }
}

void PLUIHomeViewController::didSelectItemAtIndexPath(const ui::IndexPath&,
                                                      const std::shared_ptr<PLUIHeadModel>&) {}

void PLUIHomeViewController::popPolicyView() {
  OS_ASSERT_MAIN_THREAD();
  // A consent pop-up already on screen stays, and its presenter is not replaced.
  if (policyPresenter_ && policyPresenter_->isPresenting()) return;
  policyPresenter_ = PLPolicyConsent::present(weakSelf<PLUIHomeViewController>());
}

void PLUIHomeViewController::policyViewClickWithClickType(std::int64_t clickType) {
  // Holding a copy keeps the presenter alive while the answer is handled, even if the member is
  // reassigned meanwhile.
  OS_ASSERT_MAIN_THREAD();
  // The card keeps its buttons live while it leaves: only the first answer counts.
  auto presenter = policyPresenter_;
  if (!presenter || !presenter->isPresenting()) return;
  // Cleared before the answer is passed on, so the callback below finds no invitation waiting
  // after a click of type 2.
  if (clickType == 2) satisfiedWaitsForConsent_ = false;
  std::weak_ptr<PLUIHomeViewController> weak = weakSelf<PLUIHomeViewController>();
  PLPolicyConsent::answer(*presenter, clickType, *this, [weak] {
    auto board = weak.lock();
    if (!board || !board->satisfiedWaitsForConsent_) return;
    // Cleared before presenting, so a second run of the callback shows nothing more.
    board->satisfiedWaitsForConsent_ = false;
    board->presentSatisfiedPopView();
  });
}

void PLUIHomeViewController::popSatisfiedView() {
  OS_ASSERT_MAIN_THREAD();
  // Once claimed, the invitation is either presented right away or remembered in
  // satisfiedWaitsForConsent_ until the consent is answered.
  if (!PLSatisfiedInvitation::claimIfDue()) return;
  // Due with the consent: it waits for the user to agree.
  if (policyPresenter_ && policyPresenter_->isPresenting()) {
    satisfiedWaitsForConsent_ = true;
    return;
  }
  presentSatisfiedPopView();
}

void PLUIHomeViewController::presentSatisfiedPopView() {
  // Prevents a second invitation on top of one still showing.
  if (satisfiedPresenter_ && satisfiedPresenter_->isPresenting()) return;
  satisfiedPresenter_ = PLSatisfiedInvitation::present(weakSelf<PLUIHomeViewController>());
}

void PLUIHomeViewController::popViewClickToDetail(bool toDetail) {
  OS_ASSERT_MAIN_THREAD();
  auto presenter = satisfiedPresenter_;
  // Answers that arrive when no invitation is showing are dropped, so a second tap during
  // dismissal has no effect once the presenter has stopped presenting.
  if (!presenter || !presenter->isPresenting()) return;
  PLSatisfiedInvitation::answer(*presenter, toDetail, navigationController());
}

// ---- requests ----

void PLUIHomeViewController::loadData() {
  OS_ASSERT_MAIN_THREAD();
  // Numbers this load. If a pull raises the counter from 1 to 2 while load 1 is pending, the
  // answer to load 1 no longer matches and is dropped. Several answers to the same load share its
  // number and are all accepted.
  const uint64_t load = ++overviewLoads_;
  auto body = std::make_shared<PLUIHomeModel>();
  // The overview goes through the same fetch as the periods and differs by its interval: 0 here,
  // 7, 30 or 365 there.
  body->interval = 0;
  std::weak_ptr<PLUIHomeViewController> weak = weakSelf<PLUIHomeViewController>();
  // Gives the board only while it still exists and this load is the latest; otherwise nullptr, and
  // the handlers do nothing.
  auto current = [weak, load]() -> std::shared_ptr<PLUIHomeViewController> {
    auto board = weak.lock();
    return board && board->overviewLoads_ == load ? board : nullptr;
  };
  handle()->fetchOverviewData(
      body,
      [current](const os::Value& result) {
        auto board = current();
        if (!board) return;
        board->dataAry_.clear();
        // A reply that is not an object becomes an empty model, so the four counts read "0"
        // instead of keeping earlier values.
        board->ovreModel_ = result.is_object() ? PLUIHomeOverviewModel::fromDictionary(result)
                                               : PLUIHomeOverviewModel::model();
        board->ovreViewArray_ = overviewCountsOf(*board->ovreModel_);
        board->loadHeadData();
      },
      [current](const std::optional<std::string>&) {
        // A failure leaves ovreViewArray_ alone, so the tiles show the last counts, or "0" if
        // there were none. Going on is still needed: the periods are requested and the pull header
        // is stopped further down this chain.
        if (auto board = current()) board->loadHeadData();
      });
}

void PLUIHomeViewController::loadHeadData() {
  OS_ASSERT_MAIN_THREAD();
  std::vector<std::shared_ptr<PLUIHeadModel>> tiles;
  for (size_t i = 0; i < kTiles.size(); ++i) {
    auto tile = std::make_shared<PLUIHeadModel>();
    tile->titleStr = kTiles[i].title;
    // Before any overview has arrived ovreViewArray_ is empty, and each tile falls back to "0".
    tile->accoudStr = PLStringOrDefault(
        i < ovreViewArray_.size() ? std::optional<std::string>(ovreViewArray_[i]) : std::nullopt,
        "0");
    tile->imgStr = kTiles[i].image;
    tiles.push_back(std::move(tile));
  }
  // The board shows one tile row, whatever loaded before.
  dataAry_ = {std::move(tiles)};
  tableView().reloadData();
  // Needs the new dataAry_, as it takes both the number of rows and their tiles from there.
  measureTileRows();
  loadDsahData();
}

void PLUIHomeViewController::loadDsahData() {
  OS_ASSERT_MAIN_THREAD();
  PeriodList placeholder;
  // A count of 0 with a total of 1 stands for a share of 0 / 1 = 0 until the period's answer
  // arrives.
  for (const char* title : kRowTitles) placeholder.push_back(periodRow(title, 0, 1));
  // Must come before the requests: showPeriod ignores an index beyond the array, and a later reset
  // would wipe an early answer. The three lists share the same row objects, so a period is updated
  // by replacing its list, not by editing rows.
  dataArray_.assign(kIntervals.size(), placeholder);
  std::weak_ptr<PLUIHomeViewController> weak = weakSelf<PLUIHomeViewController>();
  for (size_t index = 0; index < kIntervals.size(); ++index) {
    // Counted per period, so one period's answer never invalidates another's. This method runs
    // after each overview answer, so a second overview answer also supersedes the period requests
    // sent after the first.
    const uint64_t load = ++periodLoads_[index];
    auto body = std::make_shared<PLUIHomeModel>();
    body->interval = kIntervals[index];
    handle()->fetchOverviewData(
        body,
        [weak, index, load](const os::Value& result) {
          auto board = weak.lock();
          if (!board || board->periodLoads_[index] != load) return;
          PeriodList list = periodRowsOf(result);
          board->showPeriod(index, std::move(list));
        },
        [](const std::optional<std::string>&) {});
  }
  listContainerView_->reloadData();
  // The pull ends once the period requests have been sent; it does not wait for their answers.
  if (auto* header = tableView().mj_header()) header->endRefreshing();
}

std::vector<std::string> PLUIHomeViewController::overviewCountsOf(
    const PLUIHomeOverviewModel& overview) {
  std::vector<std::string> counts;
  // The order here decides which tile gets which count, as loadHeadData reads the result by index.
  for (const auto* text :
       {&overview.project, &overview.first_batch, &overview.second_batch, &overview.third_batch})
    counts.push_back(PLStringOrDefault(*text, "0"));
  return counts;
}

PLUIHomeViewController::PeriodList PLUIHomeViewController::periodRowsOf(const os::Value& result) {
  const auto dash =
      result.is_object() ? PLUIHomeDashModel::fromDictionary(result) : PLUIHomeDashModel::model();
  // The memo problems are not part of the total. Counts from the reply may be anything: the sum
  // wraps instead of overflowing.
  const auto total = static_cast<int64_t>(static_cast<uint64_t>(dash->type_a) +
                                          static_cast<uint64_t>(dash->type_b) +
                                          static_cast<uint64_t>(dash->type_c));
  // With A 3, B 5, C 2 and memo 4 the total is 10, and the rows hold 3, 5, 2 and 4 out of 10. The
  // memo count can exceed the total, since it is not part of it.
  const std::array<int64_t, 4> counts = {dash->type_a, dash->type_b, dash->type_c, dash->third};
  PeriodList list;
  for (size_t i = 0; i < counts.size(); ++i)
    list.push_back(periodRow(kRowTitles[i], counts[i], total));
  return list;
}

void PLUIHomeViewController::showPeriod(size_t index, PeriodList list) {
  // Guards against an answer when no lists have been prepared.
  if (index >= dataArray_.size()) return;
  dataArray_[index] = std::move(list);
  // Makes the container ask Lists for its lists again, which then pick up the replaced rows.
  listContainerView_->reloadData();
}
