/*
 * Draws a fixed set of stages as bars in a collection view, over a scale made of dashed shape
 * layers and percentage labels. make creates the view and then runs setupUI, which wires the view
 * in as data source and delegate. A tap updates lastSelectIndex_, passes it to the flow layout and
 * reloads, so that layout and cells show the same mark.
 */
#include "manager_home/PLHomeAdminHistogramView.h"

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

constexpr const char* kHistogramBarCell = "cell";
constexpr int kHistogramScaleLines = 6;
// The scale labels take the tags 10 to 15, from 0 % upwards.
constexpr long kHistogramFirstLabelTag = 10;
constexpr double kHistogramBubbleRoom = 50;

struct HistogramStage {
  const char* name;
  float count;
  float share;
};
// The order here is the bar order, and the index is what lastSelectIndex_ refers to.
constexpr HistogramStage kHistogramStages[] = {
    {"准1", 50, 0.2f},  {"准2", 20, 0.1f},   {"准3", 80, 0.6f},  {"磨1", 70, 0.8f},
    {"磨2", 60, 0.9f},  {"稳", 40, 0.25f},   {"老1", 80, 0.65f}, {"老2", 80, 0.75f},
    {"老3", 80, 0.71f}, {"不详", 80, 0.99f},
};

}  // namespace

std::shared_ptr<PLHomeAdminHistogramView> PLHomeAdminHistogramView::make(const ui::Rect& frame) {
  OS_ASSERT_MAIN_THREAD();
  // Two steps, because weakSelf needs a shared owner, which does not exist yet while the
  // constructor runs.
  auto view = std::make_shared<PLHomeAdminHistogramView>(frame);
  view->setupUI();
  return view;
}

PLHomeAdminHistogramView::PLHomeAdminHistogramView(const ui::Rect& frame) : ui::View(frame) {
  for (const auto& stage : kHistogramStages)
    itemDataArray_.push_back(
        std::make_shared<PLHomeCirclePieModel>(stage.name, stage.count, stage.share));
}

// ---- building the view ----

void PLHomeAdminHistogramView::setupUI() {
  const double width = PLScreenWidth();

  itemColloctionView_ =
      std::make_shared<ui::CollectionView>(ui::Rect(20, 0, width - 75, 280), flowLayout_);
  itemColloctionView_->setBackgroundColor(ui::Color::clear());
  itemColloctionView_->setDataSource(weakSelf<PLHomeAdminHistogramView>());
  itemColloctionView_->setDelegate(weakSelf<PLHomeAdminHistogramView>());
  itemColloctionView_->setAllowsMultipleSelection(true);
  itemColloctionView_->setShowsHorizontalScrollIndicator(false);
  itemColloctionView_->registerClass<PLHomePocketZChartCollectionViewCell>(kHistogramBarCell);
  addSubview(itemColloctionView_);

  // One line per 20 %: 0 % to 100 % spans the 200 points of a full bar.
  for (int i = 0; i < kHistogramScaleLines; ++i) {
    // Counts upwards from the base line: i = 0 gives y = 260, i = 5 gives 260 - 200 = 60.
    const double y = 260 - lineMinimumLineSpacing_ * i;
    auto line = ui::ShapeLayer::make();
    ui::BezierPath path;
    path.moveTo({15, y});
    path.lineTo({width - 60, y});
    line->path = path;
    line->strokeColor = PLColorFromHex("E6E6E6");
    line->fillColor = ui::Color::none();
    line->lineWidth = 0.5;
    line->lineDashPattern = {5, 2};
    layer().addSublayer(line);

    auto label = std::make_shared<ui::Label>(ui::Rect(15, y + 1, 30, 15));
    label->setTag(kHistogramFirstLabelTag + i);
    label->setFont(ui::Font::systemFont(10));
    label->setTextColor(PLColorFromHex("C8C8C8"));
    label->setText(os::format("%d%%", i * 20));
    // The base line keeps its label, but hidden, so 0 % is not shown.
    label->setHidden(i == 0);
    addSubview(label);
  }
  // The labels were added after the collection view and would otherwise lie over the bars.
  bringSubviewToFront(itemColloctionView_.get());

  PLPocketZAddBarChartCaption(*this, *itemColloctionView_, "满意度各阶段人数占比", 10);
}

// ---- reactions ----

int64_t PLHomeAdminHistogramView::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  return static_cast<int64_t>(itemDataArray_.size());
}

std::shared_ptr<ui::CollectionViewCell> PLHomeAdminHistogramView::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  // The unchecked cast holds because setupUI registers this class under the identifier.
  auto cell = std::static_pointer_cast<PLHomePocketZChartCollectionViewCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier(kHistogramBarCell, indexPath));
  cell->showSlice(itemDataArray_.at(static_cast<size_t>(indexPath.item())),
                  indexPath.item() == lastSelectIndex_);
  return cell;
}

void PLHomeAdminHistogramView::didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                                        const ui::IndexPath& indexPath) {
  const std::int64_t k = indexPath.item();
  // With bar 3 marked, a tap on 3 gives -1, while a tap on 5 moves the mark straight to 5.
  lastSelectIndex_ = lastSelectIndex_ == k ? -1 : k;
  flowLayout_->setIndexSelectValue(lastSelectIndex_);

  // The bar's place before the new mark moves the bars.
  auto attributes = flowLayout_->layoutAttributesForItemAtIndexPath(indexPath);
  const double barRight = attributes ? attributes->frame.maxX() : 0;
  const double offset = collectionView.contentOffset().x;
  // Sends the visible cells through cellForItemAtIndexPath again, so the old mark goes as the new
  // one appears.
  collectionView.reloadData();

  // Leave room for the marked bar's bubble on its right.
  const double rightEdge = barRight + kHistogramBubbleRoom;
  const double visibleEnd = collectionView.contentOffset().x + collectionView.frame().width();
  // With the view 300 wide and unscrolled, a bar ending at 290 needs 340, so the content scrolls
  // by 40. Taking a mark off does not scroll.
  if (lastSelectIndex_ != -1 && rightEdge > visibleEnd)
    collectionView.setContentOffset({offset + (rightEdge - visibleEnd), 0}, true);
}
