/*
 * Shows one statistics sheet as three linked views: a header row, a name column on the left and a
 * grid of figures beside it. The nested Source answers all three from the same titles and records,
 * and passes scrolling and taps back to the screen. Loading the view sets the titles, builds the
 * views and then requests the figures for the chosen project; choosing another project requests
 * them again. Each request takes a new number, and an answer with an older number is ignored. The
 * project list must be filled before the view loads, because the first choice and the bar's height
 * are settled then.
 */
#include "order_centre/PLHomeOrderCenterStatisticsViewController.h"

#include <utility>

#include "order_centre/PLHomeOrderCenterExcellFlowLayout.h"
#include "order_centre/PLHomeOrderCenterGatherCollectionViewCell.h"
#include "order_centre/PLHomeOrderCenterHander.h"
#include "order_centre/PLHomeOrderCenterWeChatAlertView.h"
#include "order_centre/PLHomeOrderHeaderCollectionCellView.h"
#include "order_centre/PLOrderCenterListRequestModel.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "workbench/report_forms/PLHomeFormReportListLeftAddressTableViewCell.h"

namespace {
constexpr double kStatisticsBarHeight = 40;
// Must equal the grid layout's kRowHeight, also 40: the name column and the grid share their
// vertical offset, and different heights would put names beside the wrong figures.
constexpr double kStatisticsRowHeight = 40;
constexpr double kStatisticsNameWidth = 100;
// Must equal the item widths in the grid's layout, or the header titles drift away from their
// columns.
constexpr double kStatisticsFigureWidth = 55;
// Figures per engineer. The grid's layout breaks its rows after the same number, and the cell
// takes its column as the index modulo 5, so the three change together.
constexpr int64_t kStatisticsFigures = 5;
// The header has the name title at item 0, so its sixth and last title is item 5. That it equals
// the number of figures is a coincidence of counting from 0.
constexpr int64_t kStatisticsSatisfactionItem = 5;
// One identifier serves all three views, since each registers its own cell class for it.
constexpr const char* kStatisticsCell = "cell";
}  // namespace

// Answers the header row, the grid and the name column for the screen.
class PLHomeOrderCenterStatisticsViewController::Source final : public ui::CollectionViewDataSource,
                                                                public ui::CollectionViewDelegate,
                                                                public ui::TableViewDataSource,
                                                                public ui::TableViewDelegate {
 public:
  explicit Source(PLHomeOrderCenterStatisticsViewController& screen) : screen_(screen) {}

  // The header has one item per title, and none until the titles are set. The grid has five per
  // engineer: 3 records give 15 items.
  int64_t numberOfItemsInSection(ui::CollectionView& view, int64_t) override {
    if (&view == screen_.orderTopCollectionView_.get())
      return screen_.orderTopDataArrary_ ? static_cast<int64_t>(screen_.orderTopDataArrary_->size())
                                         : 0;
    return kStatisticsFigures * static_cast<int64_t>(screen_.orderDataArrary_.size());
  }

  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& view, const ui::IndexPath& path) override {
    const int64_t item = path.item();
    auto reused = view.dequeueReusableCellWithReuseIdentifier(kStatisticsCell, path);
    if (&view == screen_.orderTopCollectionView_.get()) {
      auto cell = std::dynamic_pointer_cast<PLHomeOrderHeaderCollectionCellView>(reused);
      const auto& titles = screen_.orderTopDataArrary_;
      cell->titleNameLab().setText(titles && item >= 0 &&
                                           item < static_cast<int64_t>(titles->size())
                                       ? (*titles)[static_cast<size_t>(item)]
                                       : std::string());
      // The explained column shows its mark and moves its title left to make room for it.
      const bool explained = item == kStatisticsSatisfactionItem;
      // Set for every title, not just the explained one, because a reused cell still carries the
      // state of its last use.
      cell->infoImg().setHidden(!explained);
      ui::View& content = cell->contentView();
      // Remade rather than added to, so the constraints from an earlier use do not conflict with
      // the new offset.
      cell->titleNameLab().remakeConstraints([&](ui::ConstraintMaker& make) {
        make.centerX().equalTo(content).offset(explained ? -7 : 0);
        make.centerY().equalTo(content);
      });
      return cell;
    }
    auto cell = std::dynamic_pointer_cast<PLHomeOrderCenterGatherCollectionViewCell>(reused);
    // Item 12 belongs to row 12 / 5 = 2, the third engineer. The cell gets the undivided index and
    // finds column 12 % 5 = 2 itself.
    const auto row = static_cast<size_t>(item / kStatisticsFigures);
    if (row < screen_.orderDataArrary_.size() && screen_.orderDataArrary_[row])
      cell->configure(*screen_.orderDataArrary_[row], item);
    return cell;
  }

  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& view,
                                                 ui::CollectionViewLayout&,
                                                 const ui::IndexPath& path) override {
    // Matters for the header row only: the grid's own layout computes its frames from its own
    // widths and does not ask for sizes. The first title is as wide as the name column below it.
    if (&view == screen_.orderTopCollectionView_.get() && path.item() == 0)
      return ui::Size{kStatisticsNameWidth, kStatisticsRowHeight};
    return ui::Size{kStatisticsFigureWidth, kStatisticsRowHeight};
  }

  void didSelectItemAtIndexPath(ui::CollectionView& view, const ui::IndexPath& path) override {
    // The view is compared as well as the item, because item 5 of the grid is an ordinary figure,
    // the first of the second row.
    if (&view == screen_.orderTopCollectionView_.get() &&
        path.item() == kStatisticsSatisfactionItem)
      screen_.showSatisfactionExplanation(path);
  }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(screen_.orderDataArrary_.size());
  }

  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table,
                                                           const ui::IndexPath& path) override {
    auto cell = std::dynamic_pointer_cast<PLHomeFormReportListLeftAddressTableViewCell>(
        table.dequeueReusableCellWithIdentifier(kStatisticsCell, path));
    const auto row = static_cast<size_t>(path.row);
    const auto& rows = screen_.orderDataArrary_;
    // A record that is missing or has no name gives an empty text, which also clears what a reused
    // cell showed before.
    cell->cellNameLab().setText(
        row < rows.size() && rows[row] ? rows[row]->engineerName.value_or("") : std::string());
    return cell;
  }

  // The header, the grid and the name column all report here; linkScrolling() sorts out which one
  // moved.
  void scrollViewDidScroll(ui::ScrollView& scrollView) override {
    screen_.linkScrolling(scrollView);
  }

 private:
  // A plain reference: the screen owns this object through source_, and an owning pointer back
  // would keep both alive for good.
  PLHomeOrderCenterStatisticsViewController& screen_;
};

// The name table is made here, while the header and the grid wait for setupUI(); code that may run
// in between has to check those two for null.
PLHomeOrderCenterStatisticsViewController::PLHomeOrderCenterStatisticsViewController(
    std::int64_t requestType, std::string topType)
    : requestType_(requestType),
      topType_(std::move(topType)),
      orderLeftTableView_(std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain)) {}

PLHomeOrderCenterStatisticsViewController::~PLHomeOrderCenterStatisticsViewController() {
  // The drop-down is not added to the content view, so it is taken down by hand when the screen
  // goes.
  if (siftView_) siftView_->removeFromSuperview();
}

PLScrambleListShiftView& PLHomeOrderCenterStatisticsViewController::siftNavBar() {
  // Made on first use, so the bar can be reached before the view is loaded; setupUI() then places
  // this same object.
  if (!siftNavBar_)
    siftNavBar_ = std::make_shared<PLScrambleListShiftView>(
        ui::Rect(0, 0, PLScreenWidth(), kStatisticsBarHeight), 1);
  return *siftNavBar_;
}

// ---- building the view ----

void PLHomeOrderCenterStatisticsViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // The order counts: setupUI() picks the current project and makes the views, and
  // loadStatistics() reads that project and reloads those views when the answer comes.
  setupHeaderTitles();
  setupUI();
  loadStatistics();
}

void PLHomeOrderCenterStatisticsViewController::setupHeaderTitles() {
  // After the name, the titles follow the cell's column order: grabbed, complete, processing,
  // close rate, satisfaction. Title n stands over column n - 1, so moving one means moving the
  // matching case in the cell's configure().
  orderTopDataArrary_ = std::vector<std::string>{
      PLLocalizedText("pl_engineer"),
      PLLocalizedText("pl_grab_order"),
      "完成",
      PLLocalizedText("pl_home_house_information_not_processed_yet"),
      PLLocalizedText("pl_close_rate"),
      PLLocalizedText("pl_satisfaction"),
  };
}

void PLHomeOrderCenterStatisticsViewController::setupUI() {
  auto& bar = siftNavBar();
  // The screen owns the bar and the bar keeps the block, so a strong pointer in it would be a
  // cycle.
  auto weak = weakSelf<PLHomeOrderCenterStatisticsViewController>();
  bar.setDidSelectItemBlock([weak](int64_t index, bool selected) {
    auto screen = weak.lock();
    if (!screen) return;
    if (selected) {
      screen->showProjectDropDown(index);
      return;
    }
    // Closing through the bar forgets the marked row but not the project: the next opening starts
    // from -1, while the figures shown stay those of the current project.
    screen->currentOpenRow_ = -1;
    if (screen->siftView_) screen->siftView_->removeFromSuperview();
    screen->siftView_.reset();
  });
  // The first project is the starting choice. With an empty list it is null, and the bar gets one
  // empty title.
  currentSelectPromectModel_ = projectArray_.empty() ? nullptr : projectArray_.front();
  bar.setSiftDataArrary(
      {currentSelectPromectModel_ ? currentSelectPromectModel_->productName.value_or("") : ""});
  auto content = plView();
  content->addSubview(siftNavBar_);
  // Pinned to the content view it lies in: as a page of the statistics page, the root view's top
  // is not the content view's.
  siftNavBar_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().top().right().equalTo(*content);
    // With fewer than two projects there is nothing to choose, so the bar collapses to height 0
    // and the header row, pinned to its lower edge, moves up to the top.
    make.height().equalTo(projectArray_.size() >= 2 ? kStatisticsBarHeight : 0);
  });

  // Made before the views, which take it as delegate and data source below.
  source_ = std::make_shared<Source>(*this);

  auto topLayout = std::make_shared<ui::CollectionViewFlowLayout>();
  // All gaps and insets are zero so that the titles meet the columns: the title at item 3 starts
  // at 100 + 2 * 55 = 210, just where the grid's third column does before it is scrolled sideways.
  topLayout->minimumInteritemSpacing = 0;
  topLayout->minimumLineSpacing = 0;
  topLayout->sectionInset = {};
  topLayout->scrollDirection = ui::CollectionViewScrollDirection::Horizontal;
  orderTopCollectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), topLayout);
  orderTopCollectionView_->setDelegate(source_);
  orderTopCollectionView_->setDataSource(source_);
  orderTopCollectionView_->setBackgroundColor(ui::Color::whiteColor());
  orderTopCollectionView_->registerClass<PLHomeOrderHeaderCollectionCellView>(kStatisticsCell);
  content->addSubview(orderTopCollectionView_);
  orderTopCollectionView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(siftNavBar_->bottomAnchor());
    make.left().right().equalTo(*content);
    make.height().equalTo(kStatisticsRowHeight);
  });

  orderLeftTableView_->setDelegate(source_);
  orderLeftTableView_->setDataSource(source_);
  orderLeftTableView_->setRowHeight(kStatisticsRowHeight);
  orderLeftTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  orderLeftTableView_->setShowsVerticalScrollIndicator(false);
  orderLeftTableView_->registerClass<PLHomeFormReportListLeftAddressTableViewCell>(kStatisticsCell);
  content->addSubview(orderLeftTableView_);
  // The name column and the grid share the same top and bottom edges, so one vertical offset shows
  // the same rows in both.
  orderLeftTableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().bottom().equalTo(*content);
    make.top().equalTo(orderTopCollectionView_->bottomAnchor());
    make.width().equalTo(kStatisticsNameWidth);
  });

  orderCollectionView_ = std::make_shared<ui::CollectionView>(
      ui::Rect(), std::make_shared<PLHomeOrderCenterExcellFlowLayout>());
  orderCollectionView_->setDelegate(source_);
  orderCollectionView_->setDataSource(source_);
  orderCollectionView_->setBackgroundColor(ui::Color::whiteColor());
  orderCollectionView_->registerClass<PLHomeOrderCenterGatherCollectionViewCell>(kStatisticsCell);
  content->addSubview(orderCollectionView_);
  orderCollectionView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.bottom().right().equalTo(*content);
    make.top().equalTo(orderTopCollectionView_->bottomAnchor());
    make.left().equalTo(orderLeftTableView_->rightAnchor());
  });
}

void PLHomeOrderCenterStatisticsViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  // Coming back to the screen starts with the drop-down closed and no title marked in the bar. The
  // chosen project and its figures are kept.
  if (siftView_) siftView_->removeFromSuperview();
  siftView_.reset();
  if (siftNavBar_) siftNavBar_->setSiftDidSelectIndex(-1);
}

// ---- reactions ----

void PLHomeOrderCenterStatisticsViewController::showProjectDropDown(int64_t) {
  // The drop-down is placed in window coordinates, so the bar's position is converted first: a bar
  // at y 100 in the window gives a top of 140.
  const ui::Rect inWindow = siftNavBar_->convertRectTo(siftNavBar_->bounds(), nullptr);
  const auto top = static_cast<float>(inWindow.y() + kStatisticsBarHeight);
  // The top is handed over only on creation. Every path that closes the drop-down also resets
  // siftView_, so the next opening measures the bar again.
  if (!siftView_) siftView_ = std::make_shared<PLHomeScambleRankListSiftView>(ui::Rect(), top);
  siftView_->setLastSelectIndex(currentOpenRow_);
  std::vector<std::string> names;
  // The names keep the order of projectArray_, because the index reported back is used on that
  // array. A project without a name still takes its place as an empty entry, and no entry may be
  // null.
  for (const auto& project : projectArray_) names.push_back(project->productName.value_or(""));
  auto weak = weakSelf<PLHomeOrderCenterStatisticsViewController>();
  siftView_->setSiftData(std::move(names), [weak](int64_t index) {
    if (auto screen = weak.lock()) screen->didChooseProject(index);
  });
  siftView_->show();
}

void PLHomeOrderCenterStatisticsViewController::linkScrolling(ui::ScrollView& scrollView) {
  // Only vertical offsets are shared; the header row keeps its own place.
  if (&scrollView == orderLeftTableView_.get()) {
    // The table exists from the constructor on, the grid only after setupUI().
    if (!orderCollectionView_) return;
    const ui::Point to{orderCollectionView_->contentOffset().x, scrollView.contentOffset().y};
    // Setting an offset can report a scroll in turn. The comparison ends the exchange: the table
    // at y 80 moves the grid to 80, and the grid's own report then finds the table already there.
    if (!(orderCollectionView_->contentOffset() == to)) orderCollectionView_->setContentOffset(to);
  } else if (&scrollView == orderCollectionView_.get()) {
    const ui::Point to{orderLeftTableView_->contentOffset().x, scrollView.contentOffset().y};
    if (!(orderLeftTableView_->contentOffset() == to)) orderLeftTableView_->setContentOffset(to);
  }
}

void PLHomeOrderCenterStatisticsViewController::showSatisfactionExplanation(
    const ui::IndexPath& item) {
  ui::CollectionViewCell* cell = orderTopCollectionView_->cellForItemAtIndexPath(item);
  // Without a cell on screen there is no place to hang the explanation from, so none is shown.
  if (!cell) return;
  const ui::Rect inWindow = cell->convertRectTo(cell->bounds(), nullptr);
  // Starts 12 above the title cell's lower edge: a cell ending at 140 in the window gives y 128.
  auto alert =
      std::make_shared<PLHomeOrderCenterWeChatAlertView>(ui::Rect(0, inWindow.maxY() - 12, 0, 0));
  alert->show();
}

void PLHomeOrderCenterStatisticsViewController::didChooseProject(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  // An index outside the list leaves the project and the figures as they are. The drop-down is
  // released and the bar's mark cleared in either case.
  if (index >= 0 && index < static_cast<int64_t>(projectArray_.size())) {
    currentOpenRow_ = index;
    // Stored before loadStatistics(), which takes the project id from it.
    currentSelectPromectModel_ = projectArray_[static_cast<size_t>(index)];
    siftNavBar_->setSiftDataArrary({currentSelectPromectModel_->productName.value_or("")});
    loadStatistics();
  }
  siftView_.reset();
  siftNavBar_->setSiftDidSelectIndex(-1);
}

// ---- requests ----

void PLHomeOrderCenterStatisticsViewController::loadStatistics() {
  OS_ASSERT_MAIN_THREAD();
  // Without projects no request is sent and the no-content view is shown at once.
  if (projectArray_.empty()) {
    setHiddenNoContentView(false);
    return;
  }
  setHiddenNoContentView(true);
  auto body = PLOrderCenterListRequestModel::model();
  const auto& chosen = currentSelectPromectModel_;
  // A project without an id sends an empty projectId.
  body->projectId =
      chosen && chosen->productId ? std::to_string(*chosen->productId) : std::string();
  body->topType = topType_;
  PLLoading::showLoadingHUD(std::string(), 1);
  auto service = std::make_shared<PLHomeOrderCenterHander>();
  // The screen is held strongly until the answer arrives, so the blocks can use its views
  // directly. The call needs this-> because the new local already hides the method's name here.
  auto self = this->self<PLHomeOrderCenterStatisticsViewController>();
  // A later request (another project, a retry) supersedes this one: its answer is dropped.
  const std::uint64_t request = ++statisticsRequest_;
  service->homeOrderCenterGrabTheOrder(
      body, requestType_,
      [self, service, request] {
        // Returns before the loading indicator is dismissed, so an outdated answer leaves it up
        // for the newer request.
        if (request != self->statisticsRequest_) return;
        PLLoading::dismissLoadingHUD();
        // The records are replaced before both views reload, since both read this one list and
        // must agree on the number of rows.
        self->orderDataArrary_ = service->dataArrayOf<PLOrderCenterStatisticsTotalModel>();
        self->orderCollectionView_->reloadData();
        self->orderLeftTableView_->reloadData();
        // A successful answer without records shows the no-content view as well.
        self->setHiddenNoContentView(!self->orderDataArrary_.empty());
      },
      [self, request](const std::optional<std::string>& message) {
        // An outdated failure shows no message and does not cover the newer request's figures.
        if (request != self->statisticsRequest_) return;
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
        self->setHiddenNoContentView(false);
        // Weak here, unlike above: the no-content view keeps this block beyond the request, and a
        // strong pointer could keep the screen alive with it. A tap sends the request again for
        // the project current at that time.
        auto weak = self->weakSelf<PLHomeOrderCenterStatisticsViewController>();
        self->noContentView()->setClicked([weak] {
          if (auto screen = weak.lock()) screen->loadStatistics();
        });
      });
}
