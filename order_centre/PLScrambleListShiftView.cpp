#include "order_centre/PLScrambleListShiftView.h"

#include "order_centre/PLScrambleListSiftCollectionViewCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"

namespace {
constexpr const char* kShiftTabIdentifier = "cell";
}  // namespace

class PLScrambleListShiftView::Source final : public ui::CollectionViewDataSource,
                                              public ui::CollectionViewDelegate {
 public:
  explicit Source(PLScrambleListShiftView& owner) : owner_(owner) {}
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override {
    return static_cast<int64_t>(owner_.siftDataArrary_.size());
  }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override {
    return owner_.tabAt(collectionView, indexPath);
  }
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& indexPath) override {
    owner_.didTapTab(indexPath.item());
  }

 private:
  PLScrambleListShiftView& owner_;
};

PLScrambleListShiftView::PLScrambleListShiftView(const ui::Rect& frame, int64_t showCount)
    : ui::View(frame),
      showCount_(showCount),
      siftCollectionFlawLayout_(std::make_shared<ui::CollectionViewFlowLayout>()) {
  siftCollectionFlawLayout_->sectionInset = {};
  siftCollectionFlawLayout_->scrollDirection = ui::CollectionViewScrollDirection::Horizontal;
  sizeTabs();
  siftCollectionView_ = std::make_shared<ui::CollectionView>(bounds(), siftCollectionFlawLayout_);
  siftCollectionView_->setBackgroundColor(ui::Color::whiteColor());
  siftCollectionView_->setShowsHorizontalScrollIndicator(false);
  siftCollectionView_->setShowsVerticalScrollIndicator(false);
  // A strip of tabs as high as its tabs: at the top of a screen it takes no inset for the status
  // bar, which would push its tabs down out of it.
  siftCollectionView_->setContentInsetAdjustmentBehavior(
      ui::ScrollViewContentInsetAdjustmentBehavior::Never);
  siftCollectionView_->registerClass<PLScrambleListSiftCollectionViewCell>(kShiftTabIdentifier);
  source_ = std::make_shared<Source>(*this);
  siftCollectionView_->setDataSource(source_);
  siftCollectionView_->setDelegate(source_);
  addSubview(siftCollectionView_);
  siftCollectionView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });
}

void PLScrambleListShiftView::sizeTabs() {
  // A count below 1 would give no usable width: the tab then spans the strip.
  const double count = showCount_ > 0 ? static_cast<double>(showCount_) : 1.0;
  siftCollectionFlawLayout_->itemSize = {frame().width() / count, frame().height()};
  siftCollectionFlawLayout_->invalidateLayout();
}

void PLScrambleListShiftView::setShowCount(int64_t count) {
  OS_ASSERT_MAIN_THREAD();
  showCount_ = count;
  sizeTabs();
  siftCollectionView_->reloadData();
}

void PLScrambleListShiftView::setSiftDidSelectIndex(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  siftDidSelectIndex_ = index;
  siftCollectionView_->reloadData();
}

void PLScrambleListShiftView::setSiftDataArrary(std::vector<std::string> titles) {
  OS_ASSERT_MAIN_THREAD();
  siftDataArrary_ = std::move(titles);
  siftCollectionView_->reloadData();
}

std::shared_ptr<ui::CollectionViewCell> PLScrambleListShiftView::tabAt(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLScrambleListSiftCollectionViewCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier(kShiftTabIdentifier, indexPath));
  const int64_t item = indexPath.item();
  if (item >= 0 && item < static_cast<int64_t>(siftDataArrary_.size()))
    cell->contentLab().setText(siftDataArrary_[static_cast<size_t>(item)]);
  cell->rightImgView().setImage(ui::Image::named(
      item == siftDidSelectIndex_ ? "ranklist_arrowgreen" : "mission_trangle_9x6.5"));
  return cell;
}

void PLScrambleListShiftView::didTapTab(int64_t item) {
  OS_ASSERT_MAIN_THREAD();
  // The owner may release the strip from its callback.
  auto keep = shared_from_this();
  if (item == siftDidSelectIndex_) {
    if (didSelectItemBlock_) didSelectItemBlock_(item, false);
    siftDidSelectIndex_ = -1;
  } else {
    siftDidSelectIndex_ = item;
    if (didSelectItemBlock_) didSelectItemBlock_(item, true);
  }
  siftCollectionView_->reloadData();
}
