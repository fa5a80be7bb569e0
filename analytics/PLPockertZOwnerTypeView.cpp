/*
 * Draws people counts as a ring with a legend and, below it, a second plain legend, both fed from
 * one row array. The first three rows belong to the ring and its legend, the rest to the lower
 * list, and one data source tells the two lists apart by address. requestSurveyData fetches an
 * answer and applySurveyRows writes it into the existing rows, recomputes the shares and redraws.
 * The selected index is shared by ring and main legend, so a tap on either updates it.
 */
#include "analytics/PLPockertZOwnerTypeView.h"

#include "analytics/PLHomePocketAgeCollectionViewCell.h"
#include "analytics/PLPocketZOwnerTypeBottomCollectionViewCell.h"
#include "analytics/PLPocketZRingLegend.h"
#include "foundation/media/PLColor.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kOwnerTypeMainCell = "cell";
constexpr const char* kOwnerTypeOtherCell = "botomCell";
// The order is part of the request's contract: an answer row with serial number n fills entry n -
// 1, so serial 4 is "租客". The first kOwnerTypeMainCount entries form the main group; moving an
// entry changes both its group and the serial it takes.
constexpr const char* kOwnerTypes[] = {"业主", "二手业主", "同住人", "租客", "朋友",
                                       "配偶", "父母",     "子女",   "其他"};
constexpr std::int64_t kOwnerTypeMainCount = 3;

// An absent count reads as 0, for the sums as well as for the labels.
std::int64_t ownerCount(const PLHomePocketZServerOwnersurveyOwnerModel& row) {
  return row.dimCount.value_or(0);
}

}  // namespace

// setupUI hands out weak references to the view, so it runs after make_shared has given the view
// an owner, not from the constructor.
std::shared_ptr<PLPockertZOwnerTypeView> PLPockertZOwnerTypeView::make(const ui::Rect& frame) {
  OS_ASSERT_MAIN_THREAD();
  auto view = std::make_shared<PLPockertZOwnerTypeView>(frame);
  view->setupUI();
  return view;
}

PLPockertZOwnerTypeView::PLPockertZOwnerTypeView(const ui::Rect& frame) : ui::View(frame) {}

// ---- building the view ----

void PLPockertZOwnerTypeView::setupDefaultData() {
  // Clearing first keeps the array at nine rows when this is called again; otherwise the new rows
  // would be appended behind the old ones.
  dataArray_.clear();
  for (const char* type : kOwnerTypes) {
    auto row = PLHomePocketZServerOwnersurveyOwnerModel::model();
    row->dimField = type;
    row->dimCount = 0;
    row->ratioPercent = 0;
    dataArray_.push_back(row);
  }
}

void PLPockertZOwnerTypeView::setupUI() {
  // Both item sizes are fixed from this width, so the frame needs its final width here; a later
  // resize does not recompute them.
  const double width = frame().width();
  setBackgroundColor(ui::Color::whiteColor());

  circlePieView_ = std::make_shared<PLHousePieChartView>(ui::Rect(0, 0, PLScreenWidth(), 196.5));
  addSubview(circlePieView_);
  circlePieView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.height().equalTo(196);
    make.left().right().top().equalTo(*this);
  });
  // No answer yet: the grey ring, whose taps select nothing.
  circlePieView_->sendInRatios({0, 0, 0}, PLPocketZRingColors(), true, [](int64_t) {});

  auto mainLayout = std::make_shared<ui::CollectionViewFlowLayout>();
  mainLayout->itemSize = {width * 0.5, 56};
  mainLayout->minimumLineSpacing = 0;
  mainLayout->minimumInteritemSpacing = 0;
  itemCollectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), mainLayout);
  itemCollectionView_->setBackgroundColor(ui::Color::whiteColor());
  itemCollectionView_->setDataSource(weakSelf<PLPockertZOwnerTypeView>());
  itemCollectionView_->setDelegate(weakSelf<PLPockertZOwnerTypeView>());
  itemCollectionView_->registerClass<PLHomePocketAgeCollectionViewCell>(kOwnerTypeMainCell);
  addSubview(itemCollectionView_);
  itemCollectionView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*this);
    // Three items at two per line need two lines of 56, which makes 112; the fourth place stays
    // empty.
    make.height().equalTo(112);
    make.top().equalTo(circlePieView_->bottomAnchor());
  });

  auto separator = std::make_shared<ui::View>();
  separator->setBackgroundColor(PLColorFromHex("f0f0f0"));
  addSubview(separator);
  separator->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*this);
    make.height().equalTo(0.5);
    make.bottom().equalTo(itemCollectionView_->bottomAnchor());
  });

  auto otherLayout = std::make_shared<ui::CollectionViewFlowLayout>();
  otherLayout->itemSize = {width * 0.5, 24};
  otherLayout->minimumLineSpacing = 0;
  otherLayout->minimumInteritemSpacing = 0;
  botomCollectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), otherLayout);
  botomCollectionView_->setBackgroundColor(ui::Color::whiteColor());
  botomCollectionView_->setDataSource(weakSelf<PLPockertZOwnerTypeView>());
  botomCollectionView_->setDelegate(weakSelf<PLPockertZOwnerTypeView>());
  botomCollectionView_->registerClass<PLPocketZOwnerTypeBottomCollectionViewCell>(
      kOwnerTypeOtherCell);
  addSubview(botomCollectionView_);
  botomCollectionView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*this);
    // The lower list starts 5 points under the main legend, which is why it is sent to the back at
    // the end of setup.
    make.top().equalTo(itemCollectionView_->bottomAnchor()).offset(-5);
  });

  auto divider = std::make_shared<ui::View>();
  divider->setBackgroundColor(PLColorFromHex("f0f0f0"));
  addSubview(divider);
  divider->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*botomCollectionView_);
    // With the list's offset of -5, the line between the two columns starts 1 point above the main
    // legend's bottom edge.
    make.top().equalTo(botomCollectionView_->topAnchor()).offset(4);
    make.width().equalTo(0.5);
    make.bottom().equalTo(botomCollectionView_->bottomAnchor());
  });

  // The main legend and the separator lie over the top of the further types.
  sendSubviewToBack(botomCollectionView_.get());
  // The rows have to exist before a list asks for content: the main list reports three items
  // whatever the array holds, and at() throws on an empty array.
  setupDefaultData();
}

// ---- reactions ----

int64_t PLPockertZOwnerTypeView::numberOfItemsInSection(ui::CollectionView& collectionView,
                                                        int64_t) {
  // The main list has a fixed count and the lower one takes the remainder, 9 - 3 = 6.
  if (&collectionView == itemCollectionView_.get()) return kOwnerTypeMainCount;
  return static_cast<int64_t>(dataArray_.size()) - kOwnerTypeMainCount;
}

std::shared_ptr<ui::CollectionViewCell> PLPockertZOwnerTypeView::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  const std::int64_t item = indexPath.item();
  if (&collectionView == itemCollectionView_.get()) {
    // The unchecked cast relies on setupUI having registered this very class under the identifier;
    // the lower list's cast below depends on its own registration in the same way.
    auto cell = std::static_pointer_cast<PLHomePocketAgeCollectionViewCell>(
        collectionView.dequeueReusableCellWithReuseIdentifier(kOwnerTypeMainCell, indexPath));
    const auto& row = *dataArray_.at(static_cast<size_t>(item));
    PLPocketZFillLegendItem(*cell, item, row.dimField, ownerCount(row), row.ratioPercent,
                            item == indexSelect_);
    return cell;
  }
  auto cell = std::static_pointer_cast<PLPocketZOwnerTypeBottomCollectionViewCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier(kOwnerTypeOtherCell, indexPath));
  // The lower list's items are shifted past the main group: its item 0 is row 3, "租客".
  const auto& row = *dataArray_.at(static_cast<size_t>(item + kOwnerTypeMainCount));
  cell->cellLeftLab().setText(
      os::format("%s %lld人", row.dimField.c_str(), static_cast<long long>(ownerCount(row))));
  // ratioPercent holds a fraction despite its name, so it is scaled here: 0.125 shows as "12.5%".
  cell->cellRightLab().setText(os::format("%.1f%%", static_cast<double>(row.ratioPercent * 100)));
  return cell;
}

void PLPockertZOwnerTypeView::didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                                       const ui::IndexPath& indexPath) {
  // The lower legend has no ring segments, so its taps change nothing.
  if (&collectionView != itemCollectionView_.get()) return;
  const std::int64_t item = indexPath.item();
  if (item == indexSelect_) return;
  // Stored before the ring is told, so that a callback from the ring with the same index would
  // find nothing to change and stop.
  indexSelect_ = item;
  circlePieView_->letSomePartBeingBigeerWithIndex(item);
  itemCollectionView_->reloadData();
}

// ---- requests ----

void PLPockertZOwnerTypeView::requestSurveyData(bool withLoading) {
  OS_ASSERT_MAIN_THREAD();
  std::weak_ptr<PLPockertZOwnerTypeView> weak = weakSelf<PLPockertZOwnerTypeView>();
  // The scope is positional: company, area, project, stage. These are all strings, so a swapped
  // pair would still compile. The callback holds the view weakly and does nothing once the view is
  // gone.
  loads_.survey("owner", {companyIdString_, areaIdString_, projectIdString_, stageIdString_},
                withLoading, [weak](const Rows& rows) {
                  if (auto self = weak.lock()) self->applySurveyRows(rows);
                });
}

void PLPockertZOwnerTypeView::applySurveyRows(const Rows& rows) {
  OS_ASSERT_MAIN_THREAD();
  // Counts are reset first, so a type that the answer leaves out shows 0 instead of its count from
  // the previous load.
  for (auto& row : dataArray_) {
    row->dimCount = 0;
    row->ratioPercent = 0;
  }
  const auto types = static_cast<std::int64_t>(dataArray_.size());
  // Stays empty for an empty answer, so the ring then receives no ratios. A non-empty answer whose
  // main counts are all 0 sends three zeros instead.
  std::vector<double> ringValues;
  if (!rows.empty()) {
    for (const auto& answer : rows) {
      // A missing serial number becomes 0 and is skipped with the other values outside 1 to 9. If
      // a serial number comes twice, the later row's count stands.
      const std::int64_t serial = answer->serialno.value_or(0);
      if (serial < 1 || serial > types) continue;
      dataArray_[static_cast<size_t>(serial - 1)]->dimCount = answer->dimCount.value_or(0);
    }
    // Main shares are fractions of the main group alone: counts 6, 3 and 1 give 0.6, 0.3 and 0.1,
    // however many people the other types have. A total of 0 gives 0 shares and avoids the
    // division.
    std::int64_t mainTotal = 0;
    for (std::int64_t i = 0; i < kOwnerTypeMainCount; ++i) mainTotal += ownerCount(*dataArray_[i]);
    for (std::int64_t i = 0; i < kOwnerTypeMainCount; ++i) {
      auto& row = *dataArray_[static_cast<size_t>(i)];
      row.ratioPercent = mainTotal == 0
                             ? 0.0f
                             : static_cast<float>(ownerCount(row)) / static_cast<float>(mainTotal);
      // Pushed in row order, so that a ring segment's index equals its legend item's index.
      ringValues.push_back(row.ratioPercent);
    }
  }
  // The further types are shared out among themselves: 4, 0, 0, 0, 1 and 5 total 10, so the first
  // shows 40.0%. This also runs for an empty answer, where the counts are already 0.
  std::int64_t otherTotal = 0;
  for (std::int64_t i = kOwnerTypeMainCount; i < types; ++i)
    otherTotal += ownerCount(*dataArray_[static_cast<size_t>(i)]);
  for (std::int64_t i = kOwnerTypeMainCount; i < types; ++i) {
    auto& row = *dataArray_[static_cast<size_t>(i)];
    row.ratioPercent = otherTotal > 0
                           ? static_cast<float>(ownerCount(row)) / static_cast<float>(otherTotal)
                           : 0.0f;
  }

  std::weak_ptr<PLPockertZOwnerTypeView> weak = weakSelf<PLPockertZOwnerTypeView>();
  // Replaces the do-nothing tap callback from setupUI, so ring taps select from the first drawn
  // answer on. It is weak because the view owns the chart that receives it.
  circlePieView_->sendInRatios(ringValues, PLPocketZRingColors(), true, [weak](int64_t index) {
    auto self = weak.lock();
    if (!self || index == self->indexSelect_) return;
    self->indexSelect_ = index;
    self->itemCollectionView_->reloadData();
  });
  itemCollectionView_->reloadData();
  botomCollectionView_->reloadData();
}
