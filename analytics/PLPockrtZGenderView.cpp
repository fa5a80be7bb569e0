/*
 * Draws three fixed gender rows twice, as ring segments and as legend cells, with both views
 * reading the same position for the same gender. The rows are made once, before the legend can ask
 * for cells; a request then hands its answer to applyGenderRows, which rewrites them in place,
 * derives the shares and redraws ring and legend. A tap on either view ends in indexSelect_, the
 * shared selection that the cells compare themselves with. Setting a scope id loads nothing by
 * itself: the ids are read when a request is made.
 */
#include "analytics/PLPockrtZGenderView.h"

#include "analytics/PLHomePocketAgeCollectionViewCell.h"
#include "analytics/PLPocketZRingLegend.h"
#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/LeftAlignedFlowLayout.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kGenderCell = "cell";
constexpr const char* kGenders[] = {"男", "女", "不详"};
// Must match the length of kGenders: it bounds the legend items, which index kGenders directly,
// and the serial numbers accepted from an answer.
constexpr std::int64_t kGenderCount = 3;

}  // namespace

std::shared_ptr<PLPockrtZGenderView> PLPockrtZGenderView::make(const ui::Rect& frame) {
  OS_ASSERT_MAIN_THREAD();
  auto view = std::make_shared<PLPockrtZGenderView>(frame);
  view->setupUI();
  return view;
}

// Leaves the child views null. setupUI has to wait until make() holds the view in a shared_ptr,
// because weakSelf() needs an owner.
PLPockrtZGenderView::PLPockrtZGenderView(const ui::Rect& frame) : ui::View(frame) {}

// ---- building the view ----

void PLPockrtZGenderView::setupDefaultRows() {
  dataArray_.clear();
  for (const char* gender : kGenders) {
    auto row = PLHomePocketZServerOwnersurveyOwnerModel::model();
    row->dimField = gender;
    row->dimCount = 0;
    row->ratioPercent = 0;
    dataArray_.push_back(row);
  }
}

void PLPockrtZGenderView::setupUI() {
  const double width = frame().width();
  setBackgroundColor(PLColorFromHex("F0F0F0"));

  circlePieView_ = std::make_shared<PLHousePieChartView>(ui::Rect(0, 0, PLScreenWidth(), 196.5));
  addSubview(circlePieView_);
  circlePieView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(*this);
    make.height().equalTo(196.5);
  });
  // No answer yet: the grey ring, whose taps select nothing.
  circlePieView_->sendInRatios({0, 0, 0}, PLPocketZRingColors(), true, [](int64_t) {});
  setupDefaultRows();

  // The lone third item starts its line at the left.
  auto layout = std::make_shared<ui::LeftAlignedFlowLayout>();
  // Two half-width columns put three items on two lines, and 2 x 56 gives the fixed height of 112
  // set below. Change these numbers together.
  layout->itemSize = {width * 0.5, 56};
  layout->minimumLineSpacing = 0;
  layout->minimumInteritemSpacing = 0;
  itemCollectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout);
  itemCollectionView_->setBackgroundColor(ui::Color::whiteColor());
  // The view owns the collection view, so it passes itself weakly to avoid an ownership cycle.
  itemCollectionView_->setDataSource(weakSelf<PLPockrtZGenderView>());
  itemCollectionView_->setDelegate(weakSelf<PLPockrtZGenderView>());
  itemCollectionView_->registerClass<PLHomePocketAgeCollectionViewCell>(kGenderCell);
  addSubview(itemCollectionView_);
  itemCollectionView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*this);
    make.height().equalTo(112);
    make.top().equalTo(circlePieView_->bottomAnchor());
  });
}

// ---- reactions ----

int64_t PLPockrtZGenderView::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  return kGenderCount;
}

std::shared_ptr<ui::CollectionViewCell> PLPockrtZGenderView::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLHomePocketAgeCollectionViewCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier(kGenderCell, indexPath));
  const std::int64_t item = indexPath.item();
  // The item count is constant, so at() relies on setupDefaultRows having filled all three rows
  // and throws otherwise.
  const auto& row = *dataArray_.at(static_cast<size_t>(item));
  PLPocketZFillLegendItem(*cell, item, kGenders[item], row.dimCount.value_or(0), row.ratioPercent,
                          item == indexSelect_);
  return cell;
}

void PLPockrtZGenderView::didSelectItemAtIndexPath(ui::CollectionView&,
                                                   const ui::IndexPath& indexPath) {
  const std::int64_t item = indexPath.item();
  if (item == indexSelect_) return;
  // Stored before the ring is told, so a ring callback with the same index would stop at its own
  // comparison.
  indexSelect_ = item;
  circlePieView_->letSomePartBeingBigeerWithIndex(item);
  itemCollectionView_->reloadData();
}

// ---- requests ----

void PLPockrtZGenderView::requestGenderData(bool isAnimation) {
  OS_ASSERT_MAIN_THREAD();
  std::weak_ptr<PLPockrtZGenderView> weak = weakSelf<PLPockrtZGenderView>();
  loads_.survey("gender", {companyIdString_, areaIdString_, projectIdString_, stageIdString_},
                isAnimation, [weak](const Rows& rows) {
                  if (auto self = weak.lock()) self->applyGenderRows(rows);
                });
}

void PLPockrtZGenderView::applyGenderRows(const Rows& rows) {
  OS_ASSERT_MAIN_THREAD();
  // Cleared first, so a gender absent from the new answer shows 0 instead of the previous scope's
  // count.
  for (auto& row : dataArray_) {
    row->dimCount = 0;
    row->ratioPercent = 0;
  }
  std::vector<double> ratios;
  if (!rows.empty()) {
    // Only the three genders count; a later row of a gender replaces an earlier one.
    for (const auto& answer : rows) {
      // Serial numbers start at 1: serial 1 fills row 0, "男". A missing serial becomes 0 and is
      // skipped.
      const std::int64_t serial = answer->serialno.value_or(0);
      if (serial < 1 || serial > kGenderCount) continue;
      dataArray_[static_cast<size_t>(serial - 1)]->dimCount = answer->dimCount.value_or(0);
    }
    // Summed from the rows after the loop, so a replaced count isn't added twice.
    std::int64_t total = 0;
    for (const auto& row : dataArray_) total += row->dimCount.value_or(0);
    for (auto& row : dataArray_) {
      // Without owners every share is 0 (the ring then shows no data).
      row->ratioPercent =
          total == 0 ? 0.0f
                     : static_cast<float>(row->dimCount.value_or(0)) / static_cast<float>(total);
      // The share is a fraction despite the field's name: counts 30, 50 and 20 give 0.3, 0.5 and
      // 0.2. An empty answer skips this step and sends the ring an empty list.
      ratios.push_back(row->ratioPercent);
    }
  }
  std::weak_ptr<PLPockrtZGenderView> weak = weakSelf<PLPockrtZGenderView>();
  // Replaces the block from setupUI that ignored taps. It reloads just the legend, since the tap
  // came from the ring.
  circlePieView_->sendInRatios(ratios, PLPocketZRingColors(), true, [weak](int64_t index) {
    auto self = weak.lock();
    if (!self || index == self->indexSelect_) return;
    self->indexSelect_ = index;
    self->itemCollectionView_->reloadData();
  });
  itemCollectionView_->reloadData();
}
