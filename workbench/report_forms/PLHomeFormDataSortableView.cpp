#include "workbench/report_forms/PLHomeFormDataSortableView.h"

#include <algorithm>
#include <utility>

#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/Image.h"
#include "workbench/report_forms/PLHomeFormReportListContentFlowLayout.h"
#include "workbench/report_forms/PLHomeFormReportListLeftAddressHeaderView.h"
#include "workbench/report_forms/PLHomeFormReportListLeftAddressTableViewCell.h"

namespace {

constexpr double kNameColumnWidth = 120;
constexpr double kHeaderHeight = 40;
constexpr double kTotalsHeight = 50;
constexpr double kRowHeight = 40;

constexpr const char* kNameCell = "cell";
constexpr const char* kNameHeader = "headerView";
constexpr const char* kGridCell = "cell";
constexpr const char* kHeaderCell = "cellTop";
constexpr const char* kTotalsCell = "cellBottom";

constexpr const char* kNeutral = "0";
constexpr const char* kDescending = "-1";
constexpr const char* kAscending = "1";

// A one-line strip of fixed cells: the header and totals rows.
std::shared_ptr<ui::CollectionViewFlowLayout> stripLayout(ui::Size cell) {
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->scrollDirection = ui::CollectionViewScrollDirection::Horizontal;
  layout->sectionInset = {0, 0, 0, 0};
  layout->minimumLineSpacing = 0;
  layout->minimumInteritemSpacing = 0;
  layout->itemSize = cell;
  return layout;
}

void setUpPart(ui::ScrollView& part) {
  part.setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::Never);
  part.setShowsHorizontalScrollIndicator(false);
  part.setShowsVerticalScrollIndicator(false);
}

const char* markerImage(const std::string& state) {
  if (state == kAscending) return "pl_home_fomat_asce";
  if (state == kDescending) return "pl_home_fomat_desc";
  return "pl_home_fomat_normal";
}

}  // namespace

PLHomeFormDataSortableView::PLHomeFormDataSortableView(const ui::Rect& frame, Member member)
    : ui::View(frame), member_(std::move(member)) {
  for (const auto& column : member_.columns) topItemArrary_.push_back(column.title);
  selectDesArrary_.assign(topItemArrary_.size(), kNeutral);
}

PLHomeFormDataSortableView::~PLHomeFormDataSortableView() = default;

// ---- parts ----

ui::TableView& PLHomeFormDataSortableView::leftTableView() {
  OS_ASSERT_MAIN_THREAD();
  if (leftTableView_) return *leftTableView_;
  leftTableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  auto& table = *leftTableView_;
  setUpPart(table);
  table.setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table.setBounces(false);
  table.setRowHeight(kRowHeight);
  table.setSectionHeaderHeight(kHeaderHeight);
  if (member_.whiteNameColumn) table.setBackgroundColor(ui::Color::whiteColor());
  table.registerClass<PLHomeFormReportListLeftAddressTableViewCell>(kNameCell);
  table.registerHeaderFooterClass<PLHomeFormReportListLeftAddressHeaderView>(kNameHeader);
  table.setDataSource(self<PLHomeFormDataSortableView>());
  table.setDelegate(self<PLHomeFormDataSortableView>());
  // Below the totals corner, which covers its lowest 50 points.
  insertSubview(leftTableView_, 0);
  setNeedsLayout();
  return table;
}

ui::CollectionView& PLHomeFormDataSortableView::topCollectionView() {
  OS_ASSERT_MAIN_THREAD();
  if (topCollectionView_) return *topCollectionView_;
  topCollectionView_ = std::make_shared<ui::CollectionView>(
      ui::Rect(), stripLayout({member_.cellWidth, kRowHeight}));
  auto& strip = *topCollectionView_;
  setUpPart(strip);
  strip.setBackgroundColor(ui::Color::whiteColor());
  strip.setBounces(member_.headerBounces);
  strip.registerClass<PLHomeFormReportContentCollectionViewCell>(kHeaderCell);
  strip.setDataSource(self<PLHomeFormDataSortableView>());
  strip.setDelegate(self<PLHomeFormDataSortableView>());
  addSubview(topCollectionView_);
  setNeedsLayout();
  return strip;
}

ui::CollectionView& PLHomeFormDataSortableView::contentCollectionView() {
  OS_ASSERT_MAIN_THREAD();
  if (contentCollectionView_) return *contentCollectionView_;
  auto layout = std::make_shared<PLHomeFormReportListContentFlowLayout>();
  layout->setItemCellSize({member_.cellWidth, kRowHeight});
  contentCollectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout);
  auto& grid = *contentCollectionView_;
  setUpPart(grid);
  grid.setBackgroundColor(ui::Color::whiteColor());
  grid.setBounces(false);
  grid.registerClass<PLHomeFormReportContentCollectionViewCell>(kGridCell);
  grid.setDataSource(self<PLHomeFormDataSortableView>());
  grid.setDelegate(self<PLHomeFormDataSortableView>());
  addSubview(contentCollectionView_);
  setNeedsLayout();
  return grid;
}

ui::CollectionView& PLHomeFormDataSortableView::bottomCollectionView() {
  OS_ASSERT_MAIN_THREAD();
  if (bottomCollectionView_) return *bottomCollectionView_;
  bottomCollectionView_ = std::make_shared<ui::CollectionView>(
      ui::Rect(), stripLayout({member_.cellWidth, kTotalsHeight}));
  auto& strip = *bottomCollectionView_;
  setUpPart(strip);
  strip.setBackgroundColor(ui::Color::whiteColor());
  strip.setBounces(false);
  strip.registerClass<PLHomeFormReportListBottomCell>(kTotalsCell);
  strip.setDataSource(self<PLHomeFormDataSortableView>());
  strip.setDelegate(self<PLHomeFormDataSortableView>());
  addSubview(bottomCollectionView_);
  setNeedsLayout();
  return strip;
}

PLHomeFormReportListAddressFooterView& PLHomeFormDataSortableView::footerView() {
  OS_ASSERT_MAIN_THREAD();
  if (!footerView_) {
    footerView_ = std::make_shared<PLHomeFormReportListAddressFooterView>();
    addSubview(footerView_);
    setNeedsLayout();
  }
  return *footerView_;
}

PLReportFormsHandel& PLHomeFormDataSortableView::reportFormsHandel() {
  if (!reportFormsHandel_) reportFormsHandel_ = std::make_shared<PLReportFormsHandel>();
  return *reportFormsHandel_;
}

const std::shared_ptr<PLReportFormRequestModel>&
PLHomeFormDataSortableView::reportFormRequestModel() {
  if (!reportFormRequestModel_) reportFormRequestModel_ = PLReportFormRequestModel::model();
  return reportFormRequestModel_;
}

void PLHomeFormDataSortableView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double width = bounds().width();
  const double height = bounds().height();
  const double restWidth = std::max(0.0, width - kNameColumnWidth);
  // Frames are set only when they change: the grid prepares its layout again on every frame it
  // is given, and a pass that changes nothing must not ask for another.
  auto place = [](ui::View& part, const ui::Rect& frame) {
    if (!(part.frame() == frame)) part.setFrame(frame);
  };
  place(leftTableView(), ui::Rect(0, 0, kNameColumnWidth, height));
  place(topCollectionView(), ui::Rect(kNameColumnWidth, 0, restWidth, kHeaderHeight));
  place(contentCollectionView(), ui::Rect(kNameColumnWidth, kHeaderHeight, restWidth,
                                          std::max(0.0, height - kHeaderHeight - kTotalsHeight)));
  place(bottomCollectionView(),
        ui::Rect(kNameColumnWidth, height - kTotalsHeight, restWidth, kTotalsHeight));
  place(footerView(), ui::Rect(0, height - kTotalsHeight, kNameColumnWidth, kTotalsHeight));
  if (subviews().back().get() != footerView_.get()) bringSubviewToFront(footerView_.get());
}

// ---- counts and cells ----

int64_t PLHomeFormDataSortableView::dataRowCount() const {
  return rows_ && !rows_->empty() ? static_cast<int64_t>(rows_->size()) - 1 : 0;
}

const PLRootModel* PLHomeFormDataSortableView::totalRecord() const {
  return rows_ && !rows_->empty() ? rows_->back().get() : nullptr;
}

int64_t PLHomeFormDataSortableView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return dataRowCount();
}

std::shared_ptr<ui::TableViewCell> PLHomeFormDataSortableView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLHomeFormReportListLeftAddressTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(kNameCell, indexPath));
  ui::Label& label = cell->cellNameLab();
  label.setNumberOfLines(2);
  label.setTextAlignment(ui::TextAlignment::Left);
  const auto& row = (*rows_)[static_cast<size_t>(indexPath.row)];
  label.setText(row ? member_.name(*row).value_or("") : "");
  return cell;
}

std::shared_ptr<ui::View> PLHomeFormDataSortableView::viewForHeaderInSection(
    ui::TableView& tableView, int64_t) {
  auto header = std::static_pointer_cast<PLHomeFormReportListLeftAddressHeaderView>(
      tableView.dequeueReusableHeaderFooterViewWithIdentifier(kNameHeader));
  if (member_.title) header->cellNameLab().setText(*member_.title);
  return header;
}

int64_t PLHomeFormDataSortableView::numberOfSectionsInCollectionView(
    ui::CollectionView& collectionView) {
  return &collectionView == contentCollectionView_.get() ? dataRowCount() : 1;
}

int64_t PLHomeFormDataSortableView::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  return static_cast<int64_t>(member_.columns.size());
}

std::shared_ptr<ui::CollectionViewCell> PLHomeFormDataSortableView::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  const int64_t column = indexPath.item();
  const auto& columnOf = member_.columns[static_cast<size_t>(column)];
  if (&collectionView == bottomCollectionView_.get()) {
    auto cell = std::static_pointer_cast<PLHomeFormReportListBottomCell>(
        collectionView.dequeueReusableCellWithReuseIdentifier(kTotalsCell, indexPath));
    member_.fillTotal(*cell, totalRecord(), column);
    return cell;
  }
  if (&collectionView == topCollectionView_.get()) {
    auto cell = std::static_pointer_cast<PLHomeFormReportContentCollectionViewCell>(
        collectionView.dequeueReusableCellWithReuseIdentifier(kHeaderCell, indexPath));
    cell->cellNameLab().setText(columnOf.title);
    cell->rightLineView().setHidden(true);
    cell->bottomLineView().setHidden(true);
    cell->contentView().setBackgroundColor(cell->rightLineView().backgroundColor());
    cell->descImgView().setImage(
        ui::Image::named(markerImage(selectDesArrary_[static_cast<size_t>(column)])));
    return cell;
  }
  auto cell = std::static_pointer_cast<PLHomeFormReportContentCollectionViewCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier(kGridCell, indexPath));
  const auto& row = (*rows_)[static_cast<size_t>(indexPath.section)];
  if (!row) {
    cell->cellNameLab().setText("");
  } else if (member_.fillGrid) {
    member_.fillGrid(*cell, *row, column);
  } else {
    cell->cellNameLab().setText(columnOf.gridText ? columnOf.gridText(*row)
                                                  : columnOf.field(*row).value_or(""));
  }
  return cell;
}

// ---- sorting ----

void PLHomeFormDataSortableView::didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                                          const ui::IndexPath& indexPath) {
  // Taps on the grid, the totals and the name column do nothing.
  if (&collectionView != topCollectionView_.get()) return;
  sortByColumn(indexPath.item());
}

void PLHomeFormDataSortableView::sortByColumn(int64_t column) {
  OS_ASSERT_MAIN_THREAD();
  if (column < 0 || column >= static_cast<int64_t>(selectDesArrary_.size())) return;
  auto& state = selectDesArrary_[static_cast<size_t>(column)];
  if (state == kAscending) {
    state = kDescending;
  } else if (state == kDescending) {
    state = kAscending;
  } else {
    std::fill(selectDesArrary_.begin(), selectDesArrary_.end(), kNeutral);
    state = kDescending;
  }
  const bool ascending = state == kAscending;

  if (rows_ && !rows_->empty()) {
    // Each row's value is read once; equal values keep their current order.
    const Field& field = member_.columns[static_cast<size_t>(column)].field;
    std::vector<std::pair<double, std::shared_ptr<PLRootModel>>> keyed;
    keyed.reserve(rows_->size() - 1);
    for (size_t i = 0; i + 1 < rows_->size(); ++i) {
      const auto& row = (*rows_)[i];
      const auto value = row ? field(*row) : std::nullopt;
      keyed.emplace_back(value ? os::textDoubleValue(*value) : 0.0, row);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
      return ascending ? a.first < b.first : a.first > b.first;
    });
    for (size_t i = 0; i < keyed.size(); ++i) (*rows_)[i] = std::move(keyed[i].second);
  }
  // The totals row neither moves nor changes: it is not reloaded.
  topCollectionView().reloadData();
  leftTableView().reloadData();
  contentCollectionView().reloadData();
}

// ---- scrolling together ----

void PLHomeFormDataSortableView::scrollViewDidScroll(ui::ScrollView& scrollView) {
  if (!leftTableView_ || !topCollectionView_ || !contentCollectionView_ || !bottomCollectionView_)
    return;
  ui::ScrollView& left = *leftTableView_;
  ui::ScrollView& top = *topCollectionView_;
  ui::ScrollView& grid = *contentCollectionView_;
  ui::ScrollView& bottom = *bottomCollectionView_;
  // Each part takes over only the axis it shares; an unchanged offset reports no scroll, so the
  // echo of a move ends at once.
  if (&scrollView == &grid) {
    const ui::Point offset = grid.contentOffset();
    top.setContentOffset({offset.x, 0});
    left.setContentOffset({left.contentOffset().x, offset.y});
    bottom.setContentOffset({offset.x, 0});
  } else if (&scrollView == &left) {
    grid.setContentOffset({grid.contentOffset().x, left.contentOffset().y});
  } else if (&scrollView == &top) {
    const double x = top.contentOffset().x;
    grid.setContentOffset({x, grid.contentOffset().y});
    bottom.setContentOffset({x, 0});
  } else if (&scrollView == &bottom) {
    const double x = bottom.contentOffset().x;
    grid.setContentOffset({x, grid.contentOffset().y});
    top.setContentOffset({x, 0});
  }
}

// ---- loading ----

void PLHomeFormDataSortableView::refreshingFormData(const os::Value& siftDic) {
  OS_ASSERT_MAIN_THREAD();
  siftDic_ = siftDic;
  std::fill(selectDesArrary_.begin(), selectDesArrary_.end(), kNeutral);
  topCollectionView().reloadData();
  setupExcelDataNetwork();
}

void PLHomeFormDataSortableView::setupExcelDataNetwork() {
  OS_ASSERT_MAIN_THREAD();
  auto body = member_.keepsBody ? reportFormRequestModel() : PLReportFormRequestModel::model();
  body->status = member_.status;
  // Clears what an earlier load wrote first, so a kept body asks just what a new one would.
  body->writeTableFilter(siftDic_);

  auto weak = std::weak_ptr<PLHomeFormDataSortableView>(self<PLHomeFormDataSortableView>());
  latestQuery_.send(reportFormsHandel(), body, member_.requestKind,
                    [weak](const PLReportFormsHandel::Records& list) {
                      if (auto view = weak.lock()) view->setRows(list);
                    });
}

void PLHomeFormDataSortableView::setRows(std::optional<Rows> rows) {
  OS_ASSERT_MAIN_THREAD();
  rows_ = std::move(rows);
  leftTableView().reloadData();
  contentCollectionView().reloadData();
  bottomCollectionView().reloadData();
}
