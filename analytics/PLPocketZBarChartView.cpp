/*
 * Draws a fixed set of categories as selectable bars over a percentage grid. setupUI lays out the
 * chart and its axis labels once; requestSurveyData sends the scope through loads_, and
 * applySurveyRows writes the answer into the slice objects and reloads the chart. Cells are filled
 * from those same objects, so a reload is enough to show new figures. The marked index lives here,
 * is passed on to the flow layout, and stays as it is when new data arrives.
 */
#include "analytics/PLPocketZBarChartView.h"

#include <cmath>

#include "analytics/PLHomePocketZChartCollectionViewCell.h"
#include "foundation/media/PLColor.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kBarChartCell = "cell";
constexpr int kBarChartGridLines = 6;
constexpr long kBarChartFirstLabelTag = 10;
constexpr double kBarChartBubbleRoom = 50;

// The top of the percentage axis for the largest share in percent, rounded up: the next tenth,
// 10 for 0 to 10, 100 above 90 (and for anything below 0).
int barChartAxisTop(float ceilingPercent) {
  if (ceilingPercent >= 0 && ceilingPercent <= 10) return 10;
  // The caller passes a whole number from std::ceil: 34 fails the test for 20 and 30 and gives 40,
  // and exactly 40 gives 40 too.
  for (int top = 20; top <= 90; top += 10)
    if (ceilingPercent > top - 10 && ceilingPercent <= top) return top;
  return 100;
}

}  // namespace

PLPocketZBarChartView::PLPocketZBarChartView(const ui::Rect& frame, Kind kind)
    : ui::View(frame), kind_(std::move(kind)) {
  // Reads kind_ and not the parameter, which has been moved from by now.
  for (const char* name : kind_.names)
    itemDataArray_.push_back(std::make_shared<PLHomeCirclePieModel>(name, 0.0f, 0.0f));
}

// ---- building the view ----

void PLPocketZBarChartView::setupUI() {
  setBackgroundColor(ui::Color::whiteColor());
  const double width = frame().width();

  itemColloctionView_ =
      std::make_shared<ui::CollectionView>(ui::Rect(30, 0, width - 45, 280), flowLayout_);
  itemColloctionView_->setBackgroundColor(ui::Color::clear());
  itemColloctionView_->setShowsHorizontalScrollIndicator(false);
  itemColloctionView_->setDataSource(weakSelf<PLPocketZBarChartView>());
  itemColloctionView_->setDelegate(weakSelf<PLPocketZBarChartView>());
  itemColloctionView_->registerClass<PLHomePocketZChartCollectionViewCell>(kBarChartCell);
  addSubview(itemColloctionView_);

  for (int i = 0; i < kBarChartGridLines; ++i) {
    const double y = 255 - 40 * i;
    auto line = ui::ShapeLayer::make();
    ui::BezierPath path;
    path.moveTo({15, y});
    path.lineTo({width - 30, y});
    line->path = path;
    line->strokeColor = PLColorFromHex("E6E6E6");
    line->fillColor = ui::Color::none();
    line->lineWidth = 0.5;
    line->lineDashPattern = {5, 2};
    layer().addSublayer(line);

    auto label = std::make_shared<ui::Label>(ui::Rect(15, y + 1, 30, 15));
    label->setTag(kBarChartFirstLabelTag + i);
    label->setFont(ui::Font::systemFont(10));
    label->setTextColor(PLColorFromHex("C8C8C8"));
    label->setText(os::format("%d%%", i * 20));
    label->setHidden(i == 0);
    addSubview(label);
  }
  // The chart was added before the labels, so it is raised above them here; its clear background
  // lets the grid show through.
  bringSubviewToFront(itemColloctionView_.get());

  PLPocketZAddBarChartCaption(*this, *itemColloctionView_, kind_.caption, 20);
}

// ---- reactions ----

int64_t PLPocketZBarChartView::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  return static_cast<int64_t>(itemDataArray_.size());
}

std::shared_ptr<ui::CollectionViewCell> PLPocketZBarChartView::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  // The static cast relies on setupUI having registered this cell class under the same identifier.
  auto cell = std::static_pointer_cast<PLHomePocketZChartCollectionViewCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier(kBarChartCell, indexPath));
  cell->showSlice(itemDataArray_.at(static_cast<size_t>(indexPath.item())),
                  indexPath.item() == lastSelectIndex_);
  return cell;
}

void PLPocketZBarChartView::didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                                     const ui::IndexPath& indexPath) {
  const std::int64_t k = indexPath.item();
  // Tapping bar 3 with nothing marked gives 3, tapping it again gives -1 (no mark), and tapping
  // bar 4 instead moves the mark straight to 4.
  lastSelectIndex_ = lastSelectIndex_ == k ? -1 : k;
  flowLayout_->setIndexSelectValue(lastSelectIndex_);

  // The layout may have no attributes for the item; position and width then count as 0.
  auto attributes = flowLayout_->layoutAttributesForItemAtIndexPath(indexPath);
  const double x = attributes ? attributes->frame.minX() : 0;
  const double barWidth = attributes ? attributes->frame.width() : 0;
  const double offset = collectionView.contentOffset().x;
  collectionView.reloadData();

  // Bring the marked bar's bubble into view.
  const double rightEdge = x + barWidth + kBarChartBubbleRoom;
  // For a bar at x = 300, 20 wide, the right edge with bubble room is 370. If the chart is 330
  // wide and scrolled to 20, the visible end is 350, so it scrolls on by 20 to 40. Removing a mark
  // never scrolls.
  const double visibleEnd = collectionView.contentOffset().x + collectionView.frame().width();
  if (lastSelectIndex_ >= 0 && rightEdge > visibleEnd)
    collectionView.setContentOffset({offset + (rightEdge - visibleEnd), 0}, true);
}

// ---- requests ----

void PLPocketZBarChartView::requestSurveyData(bool withLoading) {
  OS_ASSERT_MAIN_THREAD();
  // The callback holds the view weakly, so an answer that comes after the view is gone draws
  // nothing.
  std::weak_ptr<PLPocketZBarChartView> weak = weakSelf<PLPocketZBarChartView>();
  auto body = PLHomePockertZServerOwnerSurveyRequestModel::model();
  // Set first: the scope rule replaces it when it gives a company.
  body->companyId = kind_.companyDefault;
  body->dimName = kind_.dimName;
  PLPocketZFillScope(*body, {companyIdString_, areaIdString_, projectIdString_, stageIdString_});
  loads_.survey(body, withLoading, [weak](const Rows& rows) {
    if (auto self = weak.lock()) self->applySurveyRows(rows);
  });
}

void PLPocketZBarChartView::applySurveyRows(const Rows& rows) {
  OS_ASSERT_MAIN_THREAD();
  // Cleared first, because a category without a row in this answer would otherwise keep its old
  // figures.
  for (auto& slice : itemDataArray_) {
    slice->valueNumber = 0;
    slice->valuePercent = 0;
  }
  std::int64_t total = 0;
  // Summed over all rows before any is filtered: counts of 30 and 10 plus 60 under serial 11 make
  // 100, so the drawn shares are 0.3 and 0.1.
  for (const auto& row : rows) total += row->dimCount.value_or(0);
  const auto brackets = static_cast<std::int64_t>(itemDataArray_.size());
  for (const auto& row : rows) {
    // Serials count from 1, so a missing one becomes 0 and is skipped. If two rows carry the same
    // serial, the later one wins.
    const std::int64_t serial = row->serialno.value_or(0);
    if (serial < 1 || serial > brackets) continue;
    auto& slice = *itemDataArray_[static_cast<size_t>(serial - 1)];
    const auto count = static_cast<float>(row->dimCount.value_or(0));
    slice.valueNumber = count;
    slice.valuePercent = total == 0 ? 0.0f : count / static_cast<float>(total);
  }

  float largest = 0;
  for (const auto& slice : itemDataArray_) largest = std::max(largest, slice->valuePercent);
  // Shares are fractions, the axis is in percent: a largest share of 0.333 becomes 34, the top 40
  // and the step 8, giving labels 8% to 40%. Every top is a multiple of 10, so dividing by 5
  // leaves no remainder.
  const float ceiling = std::ceil(largest * 100.0f);
  const int top = barChartAxisTop(ceiling);
  const int step = top / 5;
  for (int i = 1; i < kBarChartGridLines; ++i)
    if (auto* label = dynamic_cast<ui::Label*>(viewWithTag(kBarChartFirstLabelTag + i)))
      label->setText(os::format("%d%%", step * i));
  // Each slice gets the same top, in percent and not as a fraction, before the reload has the
  // cells filled again.
  for (auto& slice : itemDataArray_) slice->maxPercent = static_cast<float>(top);
  itemColloctionView_->reloadData();
}
