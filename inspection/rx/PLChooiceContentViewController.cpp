/*
 * Lets the user pick a check item from recent choices, from a discipline column beside an item
 * column, or through a search over both. viewDidLoad() builds the four tables, and one set of
 * table callbacks serves them all, telling them apart by address. Lists come from the batch
 * control; reloadRightTable() takes them again when they arrive later. The search matches copies
 * on a queue and returns through showSearch() on the main queue, where a generation number drops
 * stale results. Each pick ends in choose(), which informs the delegate, may save the pick and
 * leaves the screen.
 */
#include "inspection/rx/PLChooiceContentViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringLayout.h"
#include "inspection/rx/PLLeftTableViewCell.h"
#include "inspection/rx/PLRightTableViewCell.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "storage/db/rx/PLHistoryManager.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "ui/style/PLConstants.h"
#include "ui/text/PLSearchTextField.h"

namespace {

constexpr const char* kSearchItemIdentifier = "PLChooiceSearchItemCell";
constexpr const char* kHighlightHex = "#1989fa";
constexpr double kRecentHeaderHeight = 96;
constexpr double kFooterHeight = 70;
constexpr double kSearchHeaderHeight = 40;
constexpr double kNoHeight = 0.001;

// An item row of the search result: its name with the typed characters highlighted.
class SearchItemCell final : public ui::TableViewCell {
 public:
  SearchItemCell() : ui::TableViewCell(ui::TableViewCellStyle::Default, kSearchItemIdentifier) {
    setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    label = std::make_shared<ui::Label>();
    label->setFont(PLFontNamed("PingFangSC-Regular", 14));
    contentView().addSubview(label);
    label->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(contentView()).offset(40);
      make.right().equalTo(contentView()).offset(-15);
      make.centerY().equalTo(contentView());
    });
  }
  std::shared_ptr<ui::Label> label;
};

// One provider for all instances, held in a function-local static. While it is empty, searches run
// on the global queue.
PLChooiceContentViewController::QueueProvider& queueProvider() {
  static PLChooiceContentViewController::QueueProvider provider;
  return provider;
}

// A column without a size yet is not scrolled: its layout does that.
ui::TableViewScrollPosition scrollPosition(const ui::TableView& table) {
  return table.frame().size.height > 0 ? ui::TableViewScrollPosition::Middle
                                       : ui::TableViewScrollPosition::None;
}

// Splits a recent choice at its first "/": discipline and item.
std::pair<std::string, std::string> splitChoice(const std::string& entry) {
  // "A/B" gives "A" and "B"; text without a slash becomes the discipline with an empty item. The
  // item stops at a second slash, so "A/B/C" also gives "A" and "B".
  const auto slash = entry.find('/');
  if (slash == std::string::npos) return {entry, ""};
  const auto rest = entry.substr(slash + 1);
  return {entry.substr(0, slash), rest.substr(0, rest.find('/'))};
}

}  // namespace

PLChooiceContentViewController::PLChooiceContentViewController() = default;
PLChooiceContentViewController::~PLChooiceContentViewController() = default;

bool PLChooiceContentViewController::matchesTyped(const std::string& text,
                                                  const std::string& typed) {
  const std::u16string name = os::toUtf16(text);
  const std::u16string pattern = os::toUtf16(typed);
  // The typed characters have to occur in the same order but not side by side: "消箱" finds "消火栓箱"
  // at positions 0 and 3, "箱消" finds nothing. Moving on after each hit makes a doubled character
  // need two occurrences. An empty pattern matches every text, and the comparison is by UTF-16
  // unit, so letter case counts.
  std::size_t at = 0;
  for (const char16_t unit : pattern) {
    at = name.find(unit, at);
    if (at == std::u16string::npos) return false;
    ++at;
  }
  return true;
}

std::string PLChooiceContentViewController::historyKey() {
  // The key carries the batch id, so recent choices are kept apart by batch; without a current
  // building the id is 0. Reading in viewDidLoad() and saving in choose() have to use this same
  // key.
  const auto building = PLSingleton::shareInstance().currentRXInfoModel();
  return os::format(kHistoryFormat, static_cast<long>(building ? building->batchId : 0));
}

void PLChooiceContentViewController::setSearchQueueProvider(QueueProvider provider) {
  queueProvider() = std::move(provider);
}

// ---- state ----

const std::shared_ptr<ui::SearchController>& PLChooiceContentViewController::searchController() {
  OS_ASSERT_MAIN_THREAD();
  if (searchController_) return searchController_;
  // Results show in this screen's own table, without dimming or leaving the navigation bar.
  searchController_ = std::make_shared<ui::SearchController>(nullptr);
  searchController_->setSearchResultsUpdater(self<PLChooiceContentViewController>());
  searchController_->setDelegate(self<PLChooiceContentViewController>());
  searchController_->setDimsBackgroundDuringPresentation(false);
  setDefinesPresentationContext(true);
  return searchController_;
}

// ---- building the view ----

std::shared_ptr<ui::TableView> PLChooiceContentViewController::makeTable(ui::TableViewStyle style) {
  auto table = std::make_shared<ui::TableView>(ui::Rect(), style);
  table->setRowHeight(kRowHeight);
  table->setEstimatedRowHeight(0);
  table->setSectionHeaderHeight(0);
  table->setSectionFooterHeight(kNoHeight);
  table->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  // Every table gets all three cell classes, so the shared cell callback can dequeue whichever one
  // it needs.
  table->registerClass(PLLeftTableViewCell::kIdentifier,
                       [] { return std::make_shared<PLLeftTableViewCell>(); });
  table->registerClass(PLRightTableViewCell::kIdentifier,
                       [] { return std::make_shared<PLRightTableViewCell>(); });
  table->registerClass(kSearchItemIdentifier, [] { return std::make_shared<SearchItemCell>(); });
  table->setDataSource(self<PLChooiceContentViewController>());
  table->setDelegate(self<PLChooiceContentViewController>());
  return table;
}

// Needs recent_ to be read already: with recent choices the header is higher and shows the
// caption, without them it has only the search bar's height.
std::shared_ptr<ui::View> PLChooiceContentViewController::topHeader() {
  const double width = ui::Screen::main().bounds().width();
  auto header = std::make_shared<ui::View>(
      ui::Rect(0, 0, width, recent_.empty() ? kSearchBarHeight : kRecentHeaderHeight));
  header->setBackgroundColor(PLColorFromHex(std::string(PLWhiteHex)));
  auto bar = searchController()->searchBar();
  bar->setFrame(ui::Rect(0, 0, width, kSearchBarHeight));
  header->addSubview(bar);
  auto recentLabel = std::make_shared<ui::Label>(ui::Rect(20, 60, width - 40, 30));
  recentLabel->setText("最近使用");
  recentLabel->setFont(PLFontNamed("PingFangSC-Regular", 15));
  recentLabel->setTextColor(PLColorFromHex(std::string(PLGray666Hex)));
  recentLabel->setHidden(recent_.empty());
  header->addSubview(recentLabel);
  return header;
}

std::shared_ptr<ui::View> PLChooiceContentViewController::topFooter() {
  const double width = ui::Screen::main().bounds().width();
  auto footer = std::make_shared<ui::View>(ui::Rect(0, 0, width, kFooterHeight));
  footer->setBackgroundColor(PLColorFromHex(std::string(PLGrayF5Hex)));
  telescopingBtn_ = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 0, width, 30));
  telescopingBtn_->setBackgroundColor(PLColorFromHex(std::string(PLWhiteHex)));
  telescopingBtn_->layer().setBorderWidth(1);
  telescopingBtn_->layer().setBorderColor(PLColorFromHex(std::string(PLGrayF5Hex)));
  telescopingBtn_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 14));
  telescopingBtn_->setTitleColor(PLColorFromHex(std::string("#6CA7EB")));
  telescopingBtn_->setTitleColor(PLColorFromHex(std::string("#6CA7EB")), ui::StateSelected);
  // The selected state means folded: the button then offers "展开", and otherwise "收起".
  // numberOfRowsInSection() and columnsTop() read the same flag.
  telescopingBtn_->setTitle(std::string("收起"));
  telescopingBtn_->setImage(ui::Image::named("三角形up"));
  telescopingBtn_->setTitle(std::string("展开"), ui::StateSelected);
  telescopingBtn_->setImage(ui::Image::named("三角形down"), ui::StateSelected);
  // The screen owns the button and the button owns this action, so a strong reference here would
  // keep the screen alive for good.
  std::weak_ptr<PLChooiceContentViewController> weak = weakSelf<PLChooiceContentViewController>();
  telescopingBtn_->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->telescopingClick();
      },
      ui::TouchDown);
  footer->addSubview(telescopingBtn_);
  auto choose = std::make_shared<ui::Label>(ui::Rect(20, 30, width - 40, 40));
  choose->setText("请选择");
  choose->setFont(PLFontNamed("PingFangSC-Regular", 15));
  choose->setTextColor(PLColorFromHex(std::string(PLGray666Hex)));
  footer->addSubview(choose);
  return footer;
}

std::shared_ptr<ui::View> PLChooiceContentViewController::makeNoDataView(const std::string& text) {
  auto view = std::make_shared<ui::View>();
  view->setBackgroundColor(PLColorFromHex(std::string(PLWhiteHex)));
  auto image = std::make_shared<ui::ImageView>(ui::Rect(0, 0, 300, 115));
  image->setImage(ui::Image::named("no_content"));
  // Tags 1 and 2 are how layoutNoDataView() finds the picture and the text again; they have to
  // match there.
  image->setTag(1);
  view->addSubview(image);
  auto label = std::make_shared<ui::Label>();
  label->setText(text);
  label->setFont(PLFontNamed("PingFangSC-Regular", 14));
  label->setTextColor(PLColorFromHex(std::string(PLGray999Hex)));
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setTag(2);
  view->addSubview(label);
  return view;
}

// Called with the new size at each layout, as these frames are set by hand. At height 600 the
// picture runs from 192.5 to 307.5 and the text starts at 317.5.
void PLChooiceContentViewController::layoutNoDataView(ui::View& view, double width, double height) {
  view.setFrame(ui::Rect(0, 0, width, height));
  // The picture's centre 50 above the view's, the text below it.
  if (auto* image = view.viewWithTag(1))
    image->setFrame(ui::Rect((width - 300) / 2, height / 2 - 50 - 115.0 / 2, 300, 115));
  if (auto* text = view.viewWithTag(2))
    text->setFrame(ui::Rect(16, height / 2 - 50 + 115.0 / 2 + 10, std::max(0.0, width - 32), 20));
}

void PLChooiceContentViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("选择检查项");
  buildingControl_ = PLSingleton::shareInstance().RXBatchControl();
  // Read before the header is built, because the header's height and caption depend on whether
  // there are recent choices.
  recent_ =
      PLHistoryManager::readHistoryListForKey(historyKey()).value_or(std::vector<std::string>{});

  auto content = plView();
  content->setBackgroundColor(PLColorFromHex(std::string(PLGrayF5Hex)));
  topTableV_ = makeTable(ui::TableViewStyle::Plain);
  topTableV_->setTableHeaderView(topHeader());
  topTableV_->setTableFooterView(topFooter());
  topTableV_->setScrollEnabled(false);
  leftTableV_ = makeTable(ui::TableViewStyle::Plain);
  rightTableV_ = makeTable(ui::TableViewStyle::Plain);
  searchTableV_ = makeTable(ui::TableViewStyle::Grouped);
  searchTableV_->setHidden(true);
  noDataView_ = makeNoDataView("没有筛选到结果，換个条件试试");
  // Added from back to front: the columns lie over the lower part of the top table when it is
  // folded, and the search table covers everything below the search bar.
  content->addSubview(topTableV_);
  content->addSubview(leftTableV_);
  content->addSubview(rightTableV_);
  content->addSubview(searchTableV_);

  if (buildingControl_) dataAry_ = buildingControl_->completeMajor();
  // The disciplines may not have arrived yet. The placeholder then stays until reloadRightTable()
  // finds them.
  if (dataAry_.empty()) {
    showColumns(false);
  } else {
    selectDiscipline();
  }
  // Until items exist, subcategories_ and itemsOf_ stay empty; reloadRightTable() fills both.
  if (buildingControl_ && !buildingControl_->completeItem().empty()) reloadRightTable();
  topTableV_->reloadData();
}

void PLChooiceContentViewController::viewDidLayoutSubviews() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLayoutSubviews();
  layoutTables();
  // The columns had no size when the choice was selected: bring it to the middle now.
  if (!scrolledToChoice_ && leftTableV_->frame().size.height > 0) {
    // Done once only, so that later layouts do not undo the user's own scrolling.
    scrolledToChoice_ = true;
    for (const auto& table : {leftTableV_, rightTableV_})
      if (auto selected = table->indexPathForSelectedRow())
        table->scrollToRowAtIndexPath(*selected, ui::TableViewScrollPosition::Middle, false);
  }
}

void PLChooiceContentViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  // The member is tested directly, since calling searchController() would build a controller that
  // was never used. An active search is ended before the screen goes, for instance after a pick
  // from the results.
  if (searchController_ && searchController_->isActive()) {
    searchController_->setActive(false);
    searchController_->searchBar()->removeFromSuperview();
  }
}

// The full height with all recent rows, also while they are folded. With three of them it is
// kCollapsedTop + 3 * kRowHeight.
double PLChooiceContentViewController::topHeight() const {
  if (recent_.empty()) return kSearchBarHeight;
  return kCollapsedTop + kRowHeight * static_cast<double>(recent_.size());
}

double PLChooiceContentViewController::columnsTop() const {
  if (recent_.empty()) return kSearchBarHeight;
  // Folded, the columns move up to kCollapsedTop over the top table, whose own frame keeps its
  // full height.
  if (telescopingBtn_ && telescopingBtn_->isSelected()) return kCollapsedTop;
  return topHeight();
}

void PLChooiceContentViewController::layoutTables() {
  if (!topTableV_) return;
  const auto bounds = plView()->bounds();
  const double width = bounds.width();
  const double height = bounds.height();
  topTableV_->setFrame(ui::Rect(0, 0, width, topHeight()));
  const double top = columnsTop();
  const double columns = std::max(0.0, height - top);
  leftTableV_->setFrame(ui::Rect(0, top, 100, columns));
  rightTableV_->setFrame(ui::Rect(100, top, std::max(0.0, width - 100), columns));
  searchTableV_->setFrame(
      ui::Rect(0, kSearchBarHeight, width, std::max(0.0, height - kSearchBarHeight)));
  // The empty search result fills the table below the bar.
  const double empty = std::max(0.0, height - kSearchBarHeight);
  layoutNoDataView(*noDataView_, width, empty);
}

void PLChooiceContentViewController::showColumns(bool shown) {
  leftTableV_->setHidden(!shown);
  rightTableV_->setHidden(!shown);
  setHiddenNoContentView(shown);
  if (!shown) noContentView()->noContentImgView()->setImage(ui::Image::named("no_content"));
}

void PLChooiceContentViewController::selectDiscipline() {
  // Row 0 is the fallback when no discipline is named majorName_; the first of several equal names
  // wins. A row is selected in either case, so dataAry_ must not be empty here, which both callers
  // check first.
  selectNum_ = 0;
  for (std::size_t i = 0; i < dataAry_.size(); ++i) {
    if (dataAry_[i]->major_name == majorName_) {
      selectNum_ = static_cast<std::int64_t>(i);
      break;
    }
  }
  leftTableV_->reloadData();
  const ui::IndexPath path = ui::IndexPath::forRow(selectNum_, 0);
  leftTableV_->selectRowAtIndexPath(path, false, scrollPosition(*leftTableV_));
}

// ---- reactions ----

void PLChooiceContentViewController::reloadRightTable() {
  // May be called from another thread: the work is then repeated on the main queue, and dropped if
  // the screen is gone by that time.
  if (!os::MainQueue::isMainThread()) {
    std::weak_ptr<PLChooiceContentViewController> weak = weakSelf<PLChooiceContentViewController>();
    os::MainQueue::async([weak] {
      if (auto screen = weak.lock()) screen->reloadRightTable();
    });
    return;
  }
  if (!leftTableV_) return;
  if (dataAry_.empty() && buildingControl_) {
    // Opened before the disciplines arrived: take them now.
    dataAry_ = buildingControl_->completeMajor();
    if (dataAry_.empty()) return;
    showColumns(true);
    selectDiscipline();
  }
  if (dataAry_.empty()) return;
  // The item column and the per-discipline lists of the search are both built from the control's
  // current items, so they are renewed together.
  setSubData();
  rebuildItems();
}

void PLChooiceContentViewController::rebuildItems() {
  const MajorItems items = buildingControl_ ? buildingControl_->completeItem() : MajorItems{};
  // itemsOf_[i] belongs to dataAry_[i], and the search relies on this pairing by index. A
  // discipline without items keeps an empty list; an item whose discipline is not in dataAry_ is
  // left out.
  itemsOf_.assign(dataAry_.size(), {});
  for (std::size_t i = 0; i < dataAry_.size(); ++i)
    for (const auto& item : items)
      if (item->major_name == dataAry_[i]->major_name) itemsOf_[i].push_back(item);
}

void PLChooiceContentViewController::setSubData() {
  if (!rightTableV_ || dataAry_.empty()) return;
  // A row tapped in the discipline column takes precedence over the one found by
  // selectDiscipline().
  const std::int64_t row = selIndexPath_.value_or(selectNum_);
  if (row < 0 || static_cast<std::size_t>(row) >= dataAry_.size()) return;
  const auto& selected = dataAry_[static_cast<std::size_t>(row)];
  subcategories_.clear();
  const MajorItems items = buildingControl_ ? buildingControl_->completeItem() : MajorItems{};
  for (const auto& item : items)
    if (item->major_name == selected->major_name) subcategories_.push_back(item);
  rightTableV_->reloadData();
  for (std::size_t i = 0; i < subcategories_.size(); ++i) {
    // Both names have to fit, since two disciplines may have items of the same name. In a
    // discipline other than the chosen one no row is marked.
    if (subcategories_[i]->item_name == itemName_ && subcategories_[i]->major_name == majorName_) {
      rightTableV_->selectRowAtIndexPath(ui::IndexPath::forRow(static_cast<int64_t>(i), 0), false,
                                         scrollPosition(*rightTableV_));
      break;
    }
  }
}

void PLChooiceContentViewController::telescopingClick() {
  OS_ASSERT_MAIN_THREAD();
  // Flipped first, because both the reload and layoutTables() read this flag: the recent rows
  // vanish or return and the columns move with them.
  telescopingBtn_->setSelected(!telescopingBtn_->isSelected());
  topTableV_->reloadData();
  layoutTables();
}

void PLChooiceContentViewController::choose(const std::string& major, const std::string& item,
                                            bool remember) {
  if (auto delegate = delegate_.lock()) delegate->getMajorName(major, item);
  // A recent choice picked again is not saved a second time. The saved form, such as "A/B", is the
  // one splitChoice() takes apart.
  if (remember)
    PLHistoryManager::saveHistoryString(os::format("%@/%@", major, item), historyKey(),
                                        kHistoryMaximum);
  popWhereFrom();
}

void PLChooiceContentViewController::updateSearchResultsForSearchController(
    ui::SearchController& searchController) {
  OS_ASSERT_MAIN_THREAD();
  if (!searchTableV_) return;
  const std::string text = searchController.searchBar()->text();
  // Visibility follows the raw text, matching the text without spaces. Typing only a space
  // therefore shows the table with every discipline closed.
  searchTableV_->setHidden(text.empty());
  const std::string key = PLString::removeAllSpaceAndNewline(text);
  // Counted up for an emptied text too, so a result still under way for the former text is
  // dropped.
  const std::uint64_t generation = ++searchGeneration_;
  // The matching works on copies: the lists may change while it runs.
  MajorItems majors = dataAry_;
  std::vector<MajorItems> items = itemsOf_;
  // itemsOf_ is still empty while disciplines are loaded but no items are: five disciplines would
  // then meet no lists. The resize gives each an empty one, so items[i] below stays in range.
  items.resize(majors.size());
  std::weak_ptr<PLChooiceContentViewController> weak = weakSelf<PLChooiceContentViewController>();
  auto queue = queueProvider() ? queueProvider()() : os::DispatchQueue::global();
  // The task uses only its captures and the static matcher, no members of the screen; the weak
  // reference is locked on the main queue.
  queue->async([weak, generation, key, majors = std::move(majors), items = std::move(items)] {
    std::vector<SearchSection> sections;
    for (std::size_t i = 0; i < majors.size(); ++i) {
      if (key.empty()) {
        sections.push_back({majors[i], items[i], false});
        continue;
      }
      // A fitting discipline name keeps all its items, even those that do not fit. Otherwise only
      // the fitting items stay, and a discipline with none is left out. For "墙", "墙体" stays whole,
      // while "土建" with "墙面" and "地面" keeps just "墙面".
      if (matchesTyped(majors[i]->major_name.value_or(""), key)) {
        sections.push_back({majors[i], items[i], true});
        continue;
      }
      MajorItems found;
      for (const auto& item : items[i])
        if (matchesTyped(item->item_name.value_or(""), key)) found.push_back(item);
      if (!found.empty()) sections.push_back({majors[i], std::move(found), true});
    }
    // The lambda is mutable so that the captured sections can be moved on into showSearch();
    // otherwise the capture would be const and copied.
    os::MainQueue::async([weak, generation, key, sections = std::move(sections)]() mutable {
      if (auto screen = weak.lock()) screen->showSearch(generation, key, std::move(sections));
    });
  });
}

void PLChooiceContentViewController::showSearch(std::uint64_t generation, std::string key,
                                                std::vector<SearchSection> sections) {
  // A result for a text that was changed meanwhile is dropped.
  if (generation != searchGeneration_) return;
  // List and key change together before the reload: cells and headers highlight by searchKey_, so
  // it has to be the key this list was matched with.
  searchList_ = std::move(sections);
  searchKey_ = std::move(key);
  searchTableV_->reloadData();
}

void PLChooiceContentViewController::toggleSection(int64_t section, bool open) {
  if (section < 0 || static_cast<std::size_t>(section) >= searchList_.size()) return;
  auto& entry = searchList_[static_cast<std::size_t>(section)];
  // A repeated request is ignored, since rows already present would be inserted again or missing
  // ones deleted.
  if (entry.isOpen == open) return;
  std::vector<ui::IndexPath> paths;
  for (std::size_t i = 0; i < entry.items.size(); ++i)
    paths.push_back(ui::IndexPath::forRow(static_cast<int64_t>(i), section));
  // Changed before the table is told, because numberOfRowsInSection() reads it: on opening three
  // items the count has to go from 0 to 3 to fit the three inserted paths.
  entry.isOpen = open;
  if (open)
    searchTableV_->insertRowsAtIndexPaths(paths, ui::TableViewRowAnimation::Fade);
  else
    searchTableV_->deleteRowsAtIndexPaths(paths, ui::TableViewRowAnimation::Fade);
}

// ---- the tables ----

int64_t PLChooiceContentViewController::numberOfSectionsInTableView(ui::TableView& tableView) {
  // An empty result still reports one section, because the "no result" view is shown as that
  // section's footer. It has no rows, as numberOfRowsInSection() finds no entry for it.
  if (&tableView == searchTableV_.get())
    return std::max<int64_t>(1, static_cast<int64_t>(searchList_.size()));
  return 1;
}

int64_t PLChooiceContentViewController::numberOfRowsInSection(ui::TableView& tableView,
                                                              int64_t section) {
  if (&tableView == topTableV_.get())
    return telescopingBtn_ && telescopingBtn_->isSelected() ? 0
                                                            : static_cast<int64_t>(recent_.size());
  if (&tableView == leftTableV_.get()) return static_cast<int64_t>(dataAry_.size());
  if (&tableView == rightTableV_.get()) return static_cast<int64_t>(subcategories_.size());
  if (section < 0 || static_cast<std::size_t>(section) >= searchList_.size()) return 0;
  const auto& entry = searchList_[static_cast<std::size_t>(section)];
  return entry.isOpen ? static_cast<int64_t>(entry.items.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PLChooiceContentViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (&tableView == topTableV_.get() || &tableView == leftTableV_.get()) {
    // static_pointer_cast does no check at run time, so each identifier has to stay registered in
    // makeTable() with the class it is cast to here.
    auto cell = std::static_pointer_cast<PLLeftTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(PLLeftTableViewCell::kIdentifier, indexPath));
    cell->lab().setText(&tableView == topTableV_.get()
                            ? recent_.at(row)
                            : os::format("%@", dataAry_.at(row)->major_name.value_or("")));
    return cell;
  }
  if (&tableView == rightTableV_.get()) {
    auto cell = std::static_pointer_cast<PLRightTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(PLRightTableViewCell::kIdentifier, indexPath));
    cell->lab().setText(subcategories_.at(row)->item_name.value_or(""));
    return cell;
  }
  auto cell = std::static_pointer_cast<SearchItemCell>(
      tableView.dequeueReusableCellWithIdentifier(kSearchItemIdentifier, indexPath));
  const auto& item = searchList_.at(static_cast<std::size_t>(indexPath.section)).items.at(row);
  auto text = PLString::stringWithPartHighLightSubstring(
      item->item_name.value_or(""), searchKey_, PLColorFromHex(std::string(kHighlightHex)));
  cell->label->setAttributedText(text);
  return cell;
}

std::optional<double> PLChooiceContentViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath&) {
  return kRowHeight;
}

std::optional<double> PLChooiceContentViewController::heightForHeaderInSection(
    ui::TableView& tableView, int64_t) {
  if (&tableView == searchTableV_.get() && !searchList_.empty()) return kSearchHeaderHeight;
  return kNoHeight;
}

std::optional<double> PLChooiceContentViewController::heightForFooterInSection(
    ui::TableView& tableView, int64_t) {
  // The height comes from the frame that layoutTables() gave the view, so the footer fills the
  // table below the search bar.
  if (&tableView == searchTableV_.get() && searchList_.empty())
    return noDataView_->frame().size.height;
  return kNoHeight;
}

std::shared_ptr<ui::View> PLChooiceContentViewController::viewForHeaderInSection(
    ui::TableView& tableView, int64_t section) {
  if (&tableView != searchTableV_.get() || section < 0 ||
      static_cast<std::size_t>(section) >= searchList_.size())
    return nullptr;
  const auto& entry = searchList_[static_cast<std::size_t>(section)];
  const double width = ui::Screen::main().bounds().width();
  // Built anew for each request; whether a section is open is kept in searchList_, and the view
  // only starts from it. The section number set next comes back in the open and close callbacks.
  auto head =
      std::make_shared<PLSearchHeadView>(ui::Rect(0, 0, width, kSearchHeaderHeight), entry.isOpen);
  head->setSection(section);
  head->nameLabel().setAttributedText(
      PLString::stringWithPartHighLightSubstring(entry.major->major_name.value_or(""), searchKey_,
                                                 PLColorFromHex(std::string(kHighlightHex))));
  std::weak_ptr<PLChooiceContentViewController> weak = weakSelf<PLChooiceContentViewController>();
  head->setOpenblock([weak](long s) {
    if (auto screen = weak.lock()) screen->toggleSection(s, true);
  });
  head->setCloseblock([weak](long s) {
    if (auto screen = weak.lock()) screen->toggleSection(s, false);
  });
  return head;
}

std::shared_ptr<ui::View> PLChooiceContentViewController::viewForFooterInSection(
    ui::TableView& tableView, int64_t) {
  if (&tableView == searchTableV_.get() && searchList_.empty()) return noDataView_;
  return nullptr;
}

void PLChooiceContentViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (&tableView == topTableV_.get()) {
    if (row >= recent_.size()) return;
    const auto [major, item] = splitChoice(recent_[row]);
    choose(major, item, false);
  } else if (&tableView == leftTableV_.get()) {
    subcategories_.clear();
    selIndexPath_ = indexPath.row;
    setSubData();
  } else if (&tableView == rightTableV_.get()) {
    if (row >= subcategories_.size()) return;
    const auto& item = subcategories_[row];
    choose(item->major_name.value_or(""), item->item_name.value_or(""), true);
  } else {
    const auto section = static_cast<std::size_t>(indexPath.section);
    // Section and row are checked before indexing, as each finished search replaces the result
    // list.
    if (section >= searchList_.size() || row >= searchList_[section].items.size()) return;
    const auto& entry = searchList_[section];
    // The discipline is taken from the section, which the item joined because its major_name was
    // equal.
    choose(entry.major->major_name.value_or(""), entry.items[row]->item_name.value_or(""), true);
  }
}
