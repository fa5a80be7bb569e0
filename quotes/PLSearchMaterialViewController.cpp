/*
 * Every way of asking for materials (first load, pull, footer, search text, chosen category) ends
 * in loadMaterials(), which sends a copy of the one request record kept in model_. That record
 * carries page number and filter from one request to the next. An answer reaches
 * materialsArrived() or materialsFailed() only while materialGeneration_ still has the value it
 * had on sending. The same object is data source and delegate of two tables, the materials and the
 * chooser's categories, so the table callbacks first compare the table with typeTableView_.
 * Categories have a request and a counter of their own.
 */
#include "quotes/PLSearchMaterialViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLRefreshHeader.h"

namespace {

constexpr double kHeaderHeight = 56;
constexpr double kCategoryWidth = 99;
constexpr long kShadeTag = 100;
// Both the shown label and the marker that searchData() compares with, so categoriesOf() and the
// comparison must use the same constant.
constexpr const char* kAllCategories = "全部分类";
constexpr const char* kMaterialCell = "subMaterialCell";
constexpr const char* kCategoryCell = "cell";

// Read anew for each request; nullopt when nobody is signed in or the user has no code.
std::optional<std::string> companyCode() {
  const auto user = PLSingleton::shareInstance().user();
  return user ? user->companyCode() : std::nullopt;
}

}  // namespace

PLSearchMaterialViewController::PLSearchMaterialViewController() = default;
PLSearchMaterialViewController::~PLSearchMaterialViewController() = default;

// Made on first use and then kept, because the page number and the filter live in it between
// requests.
const std::shared_ptr<PLMissonRequestModel>& PLSearchMaterialViewController::model() {
  if (!model_) model_ = std::make_shared<PLMissonRequestModel>();
  return model_;
}

PLMissionProcessHandle& PLSearchMaterialViewController::missionProcessHandle() {
  if (!missionProcessHandle_) missionProcessHandle_ = std::make_shared<PLMissionProcessHandle>();
  return *missionProcessHandle_;
}

// Keeps the order of the answer and drops null records, so a row of dataList_ always has a
// material behind it.
PLSearchMaterialViewController::Materials PLSearchMaterialViewController::materialsOfPage(
    const os::Value& result) {
  Materials page;
  if (!result.is_object() || !result.contains("dataList")) return page;
  for (auto& material : PLSubMaterialModel::fromArray(result["dataList"]))
    if (material) page.push_back(std::move(material));
  return page;
}

// The fixed entry goes in before the received ones, so with three categories the chooser has four
// rows and row 2 is the second received category. Its classify is set as well as its name, because
// the cells show classify and chooseCategory() copies it into the filter.
PLSearchMaterialViewController::Categories PLSearchMaterialViewController::categoriesOf(
    const os::Value& result) {
  auto all = PLMaterialModel::model();
  all->name = kAllCategories;
  all->classify = kAllCategories;
  Categories list = {all};
  for (auto& category : PLMaterialModel::fromArray(result))
    if (category) list.push_back(std::move(category));
  return list;
}

// ---- building the view ----

void PLSearchMaterialViewController::viewDidLoad() {
  // The views must exist before the first request goes out, since its answer writes to tableView_
  // without a null check.
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("查找材料");
  setupUI();
  loadData();
}

void PLSearchMaterialViewController::setupUI() {
  auto content = plView();
  content->setBackgroundColor(PLColorFromHex("#f5f5f5"));
  const double width = PLScreenWidth();
  // The closures stored in the button, the header and the recognizer hold the controller weakly;
  // the controller owns those views, so a strong capture would keep both alive for good.
  auto weak = weakSelf<PLSearchMaterialViewController>();
  auto me = self<PLSearchMaterialViewController>();

  auto header = std::make_shared<ui::View>(ui::Rect(0, 0, width, kHeaderHeight));
  header->setBackgroundColor(PLColorFromHex("#f5f5f5"));
  content->addSubview(header);
  auto category = std::make_shared<ui::Button>(ui::ButtonType::Custom,
                                               ui::Rect(0, 0, kCategoryWidth, kHeaderHeight));
  category->setBackgroundColor(ui::Color::whiteColor());
  category->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->appearClick();
      },
      ui::TouchUpInside);
  typeLab_ = std::make_shared<ui::Label>(ui::Rect(0, 0, kCategoryWidth - 16, kHeaderHeight));
  typeLab_->setText(kAllCategories);
  typeLab_->setFont(PLRegularFont(15));
  typeLab_->setTextAlignment(ui::TextAlignment::Center);
  // The label lies over the button and takes no touches, so a tap on the text still reaches the
  // button; the arrow is treated alike. Label and arrow share the width: the label fills 0 to 83
  // and the arrow starts at 83.
  typeLab_->setUserInteractionEnabled(false);
  category->addSubview(typeLab_);
  auto arrow = std::make_shared<ui::ImageView>(ui::Image::named("path_down"));
  arrow->setFrame(ui::Rect(kCategoryWidth - 16, (kHeaderHeight - 4.5) / 2, 7, 4.5));
  arrow->setUserInteractionEnabled(false);
  category->addSubview(arrow);
  header->addSubview(category);

  // No separate results controller is given, so the results appear in this screen's own table.
  // Dimming is off for the same reason: it would cover the very list being searched.
  searchController_ = std::make_shared<ui::SearchController>(nullptr);
  searchController_->setSearchResultsUpdater(me);
  searchController_->setDelegate(me);
  searchController_->setDimsBackgroundDuringPresentation(false);
  setDefinesPresentationContext(true);
  auto bar = searchController_->searchBar();
  bar->setFrame(ui::Rect(kCategoryWidth, 0, width - kCategoryWidth, kHeaderHeight));
  header->addSubview(bar);

  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(ui::Color::groupTableViewBackgroundColor());
  tableView_->setRowHeight(ui::kTableViewAutomaticDimension);
  tableView_->setEstimatedRowHeight(44);
  tableView_->setContentInsetAdjustmentBehavior(
      ui::ScrollViewContentInsetAdjustmentBehavior::Never);
  tableView_->setDataSource(me);
  tableView_->setDelegate(me);
  tableView_->setMj_header(ui::RefreshComponent::make<PLRefreshHeader>([weak] {
    if (auto self = weak.lock()) self->refreshData();
  }));
  // A tap on the list ends editing and still reaches the row.
  auto tap = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->view()->endEditing(true);
  });
  tap->setCancelsTouchesInView(false);
  tableView_->addGestureRecognizer(tap);
  content->addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*content);
    make.top().equalTo(*content).offset(kHeaderHeight);
  });
}

void PLSearchMaterialViewController::viewWillDisappear(bool animated) {
  PLRootBackViewController::viewWillDisappear(animated);
  // Ends the search before the screen goes away. The chooser is closed as well because its views
  // hang on the window, not on this controller's view, and would otherwise stay above the next
  // screen.
  if (searchController_ && searchController_->isActive()) searchController_->setActive(false);
  exitClick();
}

// ---- the lists ----

int64_t PLSearchMaterialViewController::numberOfRowsInSection(ui::TableView& tableView, int64_t) {
  // While the chooser is closed typeTableView_ is null and matches no table, so the count is that
  // of the materials.
  if (&tableView == typeTableView_.get()) return static_cast<int64_t>(typeDataList_.size());
  return static_cast<int64_t>(dataList_.size());
}

std::shared_ptr<ui::TableViewCell> PLSearchMaterialViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  const auto row = static_cast<size_t>(indexPath.row);
  if (&tableView == typeTableView_.get()) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(kCategoryCell);
    if (!cell)
      cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, kCategoryCell);
    // The range check matters because refreshData() empties the lists before the new answer
    // arrives; a row beyond the end gets its cell without new text.
    if (row < typeDataList_.size() && typeDataList_[row])
      cell->textLabel()->setText(typeDataList_[row]->classify.value_or(""));
    return cell;
  }
  auto cell = tableView.dequeueReusableCellWithIdentifier(kMaterialCell);
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Subtitle, kMaterialCell);
    cell->detailTextLabel()->setFont(PLRegularFont(14));
    cell->detailTextLabel()->setTextColor(PLColorFromHex("#999999"));
  }
  if (row < dataList_.size() && dataList_[row]) {
    cell->textLabel()->setText(dataList_[row]->name.value_or(""));
    cell->detailTextLabel()->setText(dataList_[row]->brand.value_or(""));
  }
  return cell;
}

void PLSearchMaterialViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  if (&tableView == typeTableView_.get()) {
    chooseCategory(indexPath.row);
    return;
  }
  const auto row = static_cast<size_t>(indexPath.row);
  // Without a living delegate, or for a row no longer in the list, the tap does nothing and the
  // screen stays open. The delegate receives the listed record itself, not a copy, and is called
  // before the pop.
  auto target = delegate.lock();
  if (!target || row >= dataList_.size()) return;
  target->selectMaterialModel(dataList_[row]);
  if (auto* nav = navigationController()) nav->popViewController(true);
}

// ---- the category chooser ----

void PLSearchMaterialViewController::appearClick() {
  OS_ASSERT_MAIN_THREAD();
  ui::Window* window = ui::Application::shared().keyWindow();
  // A chooser that is already open is left alone, so repeated taps cannot stack a second shade and
  // list on the window.
  if (!window || typeTableView_) return;
  const ui::Rect screen = ui::Screen::main().bounds();
  auto weak = weakSelf<PLSearchMaterialViewController>();
  BGView_ = std::make_shared<ui::View>(screen);
  BGView_->setTag(kShadeTag);
  BGView_->setBackgroundColor(ui::Color::black());
  BGView_->setAlpha(0);
  BGView_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->exitClick();
      }));
  window->addSubview(BGView_);

  // The list is placed in window coordinates, so the bars above the content are added up. With a
  // status bar of 20 and a navigation bar of 44, top is 20 + 56 - 2 + 44 = 118. On a 375 by 667
  // screen the list, a square of 375, starts at y = 785, below the visible area, and slides up to
  // 118.
  double top = ui::Application::shared().statusBarFrame().height() + kHeaderHeight - 2;
  if (auto* nav = navigationController()) top += nav->navigationBar().frame().height();
  typeTableView_ = std::make_shared<ui::TableView>(
      ui::Rect(0, top + screen.height(), screen.width(), screen.width()),
      ui::TableViewStyle::Plain);
  typeTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  typeTableView_->setBackgroundColor(ui::Color::groupTableViewBackgroundColor());
  typeTableView_->setRowHeight(ui::kTableViewAutomaticDimension);
  typeTableView_->setEstimatedRowHeight(44);
  auto me = self<PLSearchMaterialViewController>();
  // typeTableView_ is already assigned here, which the callbacks need in order to recognise this
  // table as the category list.
  typeTableView_->setDataSource(me);
  typeTableView_->setDelegate(me);
  window->addSubview(typeTableView_);
  auto list = typeTableView_;
  auto shade = BGView_;
  ui::View::animate(0.3, [list, shade, top, screen] {
    shade->setAlpha(0.2);
    list->setFrame(ui::Rect(0, top, screen.width(), screen.width()));
  });
}

// Can be called at any time; with nothing open it returns at once.
void PLSearchMaterialViewController::exitClick() {
  OS_ASSERT_MAIN_THREAD();
  if (!typeTableView_ && !BGView_) return;
  // Moving the pointers out marks the chooser as closed before the animation starts, so a second
  // call returns early and appearClick() may open a new one meanwhile. The closures own the old
  // views until the completion step takes them off the window.
  auto list = std::move(typeTableView_);
  auto shade = std::move(BGView_);
  const double height = ui::Screen::main().bounds().height();
  ui::View::animate(
      0.3,
      [list, shade, height] {
        if (list) {
          auto frame = list->frame();
          frame.origin.y += height;
          list->setFrame(frame);
          list->setAlpha(0.2);
        }
        if (shade) shade->setAlpha(0);
      },
      [list, shade](bool) {
        if (list) list->removeFromSuperview();
        if (shade) shade->removeFromSuperview();
      });
}

// Takes over the category of the row as filter and label, closes the chooser and searches with the
// current search text. A row outside the list is ignored and leaves the chooser open.
void PLSearchMaterialViewController::chooseCategory(int64_t row) {
  if (row < 0 || row >= static_cast<int64_t>(typeDataList_.size())) return;
  const auto chosen = typeDataList_[static_cast<size_t>(row)];
  exitClick();
  classify_ = chosen ? chosen->classify : std::nullopt;
  typeLab_->setText(classify_.value_or(""));
  searchData();
}

// ---- requests ----

void PLSearchMaterialViewController::updateSearchResultsForSearchController(ui::SearchController&) {
  searchData();
}

// Sends the page number as the record holds it and leaves the generation unchanged, unlike
// refreshData() and searchData().
void PLSearchMaterialViewController::loadData() {
  loadCategories();
  loadMaterials(Load::Page);
}

void PLSearchMaterialViewController::refreshData() {
  model()->pageNo = 1;
  dataList_.clear();
  typeDataList_.clear();
  // Raised before loadMaterials() reads it, so the new request carries the new number and requests
  // still under way keep the old one.
  ++materialGeneration_;
  loadCategories();
  loadMaterials(Load::Refresh);
}

void PLSearchMaterialViewController::loadMoreData() {
  // The number goes up before the request and materialsFailed() takes it down again: from page 2
  // the request asks for 3, and a failure returns the record to 2. The generation stays, because a
  // further page belongs to the same result list.
  model()->pageNo += 1;
  loadCategories();
  loadMaterials(Load::More);
}

void PLSearchMaterialViewController::searchData() {
  auto& body = *model();
  // The label of the fixed entry is replaced by an empty text, so that it is not sent as if it
  // were a category. While nothing has been chosen classify_ is unset and goes into the record
  // unset.
  body.classify = classify_ == kAllCategories ? std::optional<std::string>("") : classify_;
  body.name = searchController_ ? searchController_->searchBar()->text() : std::string();
  // A search starts again from the first page.
  body.pageNo = 1;
  ++materialGeneration_;
  loadMaterials(Load::Search);
}

void PLSearchMaterialViewController::loadCategories() {
  // Uses a record of its own, so the search text, category and page number in model_ do not travel
  // with this request.
  auto body = std::make_shared<PLMissonRequestModel>();
  body->companyId = companyCode();
  // Raised on each call, so of several overlapping category requests only the latest may fill the
  // list. That answer replaces the list as a whole and redraws the chooser if it is open.
  const auto generation = ++categoryGeneration_;
  auto weak = weakSelf<PLSearchMaterialViewController>();
  missionProcessHandle().fetchMissionGetClassify(
      body,
      [weak, generation](const os::Value& result) {
        auto self = weak.lock();
        if (!self || generation != self->categoryGeneration_) return;
        self->typeDataList_ = categoriesOf(result);
        if (self->typeTableView_) self->typeTableView_->reloadData();
      },
      nullptr);
}

void PLSearchMaterialViewController::loadMaterials(Load load) {
  auto& body = *model();
  body.pageSize = kPageSize;
  body.isPage = true;
  body.companyId = companyCode();
  // The body travels as it is now: later changes to the kept record do not reach this request.
  auto sent = PLMissonRequestModel::fromDictionary(body.toDictionary());
  // The paging values are set directly on the copy, so they do not depend on how the dictionary
  // round trip carries them.
  sent->pageSize = body.pageSize;
  sent->pageNo = body.pageNo;
  sent->isPage = true;
  // Only read here, not raised: a first load and the pages after it share one number, while a
  // search or refresh has raised it beforehand.
  const auto generation = materialGeneration_;
  auto weak = weakSelf<PLSearchMaterialViewController>();
  missionProcessHandle().fetchMissionSearchMaterial(
      sent,
      [weak, generation, load](const os::Value& result) {
        auto self = weak.lock();
        if (self && generation == self->materialGeneration_) self->materialsArrived(load, result);
      },
      [weak, generation, load](const std::optional<std::string>&) {
        auto self = weak.lock();
        if (self && generation == self->materialGeneration_) self->materialsFailed(load);
      });
}

// Appends the page to the list. A Refresh was emptied when it was requested, but a Search is
// emptied only here, so the earlier materials stay listed until the new ones are there.
void PLSearchMaterialViewController::materialsArrived(Load load, const os::Value& result) {
  OS_ASSERT_MAIN_THREAD();
  const Materials page = materialsOfPage(result);
  // A full page is taken as a sign that more may follow. With 120 materials the third page brings
  // 20 and ends the paging; with exactly 100 a third, empty page is needed to find out.
  const bool full = static_cast<int64_t>(page.size()) == kPageSize;
  if (load == Load::Search) dataList_.clear();
  dataList_.insert(dataList_.end(), page.begin(), page.end());
  // The footer's refresh is ended before setLoadMore(), which may detach the footer and so make it
  // unreachable through the table.
  if (auto* footer = tableView_->mj_footer()) footer->endRefreshing();
  setLoadMore(full);
  if (auto* header = tableView_->mj_header()) header->endRefreshing();
  tableView_->reloadData();
}

void PLSearchMaterialViewController::materialsFailed(Load load) {
  OS_ASSERT_MAIN_THREAD();
  if (load == Load::More) {
    // Only a More load had raised the number, so only it is taken back, and never below page 1.
    model()->pageNo = std::max<int64_t>(1, model()->pageNo - 1);
    if (auto* footer = tableView_->mj_footer()) footer->endRefreshing();
  }
  if (load == Load::Refresh)
    if (auto* header = tableView_->mj_header()) header->endRefreshing();
}

void PLSearchMaterialViewController::setLoadMore(bool more) {
  if (!more) {
    // The footer object stays owned here: the answer may land while its own refresh still runs.
    if (tableView_->mj_footer()) tableView_->setMj_footer(nullptr);
    return;
  }
  // A footer already in place is kept for the next page; a new one is made only after an earlier
  // short page detached it.
  if (tableView_->mj_footer()) return;
  auto weak = weakSelf<PLSearchMaterialViewController>();
  footer_ = ui::RefreshComponent::make<ui::RefreshBackFooter>([weak] {
    if (auto self = weak.lock()) self->loadMoreData();
  });
  tableView_->setMj_footer(footer_);
}
