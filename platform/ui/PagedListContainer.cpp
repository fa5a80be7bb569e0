/*
 * Shows one list per page and makes each list when its page is first needed. Scroll events reach
 * the container through Pager: each offset may make lists, and the end of a swipe goes to
 * settle(), which updates the current page and tells the handlers. The number of lists is asked
 * once, by the first layout or reloadData(), and kept until the next reload. Taps and layout move
 * the scroll view from currentIndex_, while a swipe sets currentIndex_ from the scroll view.
 */
#include "platform/ui/PagedListContainer.h"

#include <algorithm>
#include <cmath>

#include "platform/os/MainQueue.h"

namespace ui {

// The scroll view's delegate: a swipe's end settles the page, every offset may reveal one.
class PagedListContainer::Pager final : public ScrollViewDelegate {
 public:
  explicit Pager(PagedListContainer& owner) : owner_(owner) {}
  void scrollViewDidScroll(ScrollView&) override {
    owner_.makeVisibleLists();
    owner_.scrolled();
  }
  void scrollViewDidEndDragging(ScrollView&, bool willDecelerate) override {
    // With deceleration to come the page is not final yet; scrollViewDidEndDecelerating settles it
    // instead.
    if (!willDecelerate) owner_.settle();
  }
  void scrollViewDidEndDecelerating(ScrollView&) override { owner_.settle(); }

 private:
  PagedListContainer& owner_;
};

PagedListContainer::PagedListContainer(std::weak_ptr<PagedListContainerDataSource> dataSource)
    : dataSource_(std::move(dataSource)) {
  scrollView_ = std::make_shared<ScrollView>();
  scrollView_->setPagingEnabled(true);
  scrollView_->setBounces(false);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setShowsVerticalScrollIndicator(false);
  scrollView_->setScrollsToTop(false);
  scrollView_->setContentInsetAdjustmentBehavior(ScrollViewContentInsetAdjustmentBehavior::Never);
  pager_ = std::make_shared<Pager>(*this);
  scrollView_->setDelegate(pager_);
  addSubview(scrollView_);
}

PagedListContainer::~PagedListContainer() {
  // Pager holds a plain reference to this container, so the scroll view must not call it any more
  // if something else still keeps the scroll view alive.
  scrollView_->setDelegate({});
}

void PagedListContainer::setDefaultSelectedIndex(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  // Only negative values are corrected here, as the number of lists may not be known yet;
  // reloadData() applies the upper limit.
  currentIndex_ = std::max<int64_t>(0, index);
  setNeedsLayout();
}

View* PagedListContainer::listAtIndex(int64_t index) const {
  auto found = lists_.find(index);
  return found == lists_.end() ? nullptr : found->second.get();
}

void PagedListContainer::reloadData() {
  OS_ASSERT_MAIN_THREAD();
  for (auto& [index, list] : lists_) list->removeFromSuperview();
  lists_.clear();
  auto source = dataSource_.lock();
  count_ = source ? std::max<int64_t>(0, source->numberOfListsInListContainerView(*this)) : 0;
  counted_ = true;
  // A shorter list moves the current page to the last one: page 4 of a former 6 becomes page 2
  // when 3 are left. With none left it is 0.
  if (currentIndex_ >= count_) currentIndex_ = std::max<int64_t>(0, count_ - 1);
  setNeedsLayout();
  layoutIfNeeded();
  // Layout makes no list while the width is 0, so the current one is asked for here; if layout has
  // made it already, this does nothing.
  makeList(currentIndex_);
}

void PagedListContainer::didClickSelectedItemAtIndex(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  if (!counted_) reloadData();
  if (index < 0 || index >= count_) return;
  currentIndex_ = index;
  // Before the first layout the width is 0 and so is this offset. The first layout then moves to
  // currentIndex_, because laidWidth_ starts at -1.
  scrollView_->setContentOffset({bounds().width() * static_cast<double>(index), 0}, false);
  makeList(index);
}

void PagedListContainer::layoutSubviews() {
  View::layoutSubviews();
  if (!counted_) {
    auto source = dataSource_.lock();
    count_ = source ? std::max<int64_t>(0, source->numberOfListsInListContainerView(*this)) : 0;
    counted_ = true;
  }
  const Rect b = bounds();
  scrollView_->setFrame({0, 0, b.width(), b.height()});
  scrollView_->setContentSize({b.width() * static_cast<double>(count_), b.height()});
  for (auto& [index, list] : lists_)
    list->setFrame({b.width() * static_cast<double>(index), 0, b.width(), b.height()});
  // A new width or number of pages keeps the current page in view; a drag is left alone.
  if ((b.width() != laidWidth_ || count_ != laidCount_) && !scrollView_->isDragging()) {
    laidWidth_ = b.width();
    laidCount_ = count_;
    scrollView_->setContentOffset({b.width() * static_cast<double>(currentIndex_), 0});
  }
  makeVisibleLists();
}

void PagedListContainer::makeVisibleLists() {
  const double width = bounds().width();
  if (width <= 0 || count_ == 0) return;
  const double x = scrollView_->contentOffset().x;
  const auto first = static_cast<int64_t>(std::floor(x / width));
  // At width 320 and offset 480, first is 1 and last is ceil(2.5) - 1 = 2, so both half-shown
  // pages get lists. At offset 320 both are 1, and the neighbour just touching the edge is not
  // made.
  const auto last = static_cast<int64_t>(std::ceil((x + width) / width)) - 1;
  for (int64_t i = std::max<int64_t>(0, first); i <= std::min(last, count_ - 1); ++i) makeList(i);
}

void PagedListContainer::makeList(int64_t index) {
  if (index < 0 || index >= count_ || lists_.count(index)) return;
  auto source = dataSource_.lock();
  if (!source) return;
  auto list = source->listContainerViewInitListForIndex(*this, index);
  // A null list is not recorded, so the data source is asked again the next time the page is
  // needed.
  if (!list) return;
  const Rect b = bounds();
  list->setFrame({b.width() * static_cast<double>(index), 0, b.width(), b.height()});
  lists_[index] = list;
  scrollView_->addSubview(list);
}

void PagedListContainer::scrolled() {
  const double width = bounds().width();
  if (!scrolled_ || width <= 0) return;
  // Only a finger's movement: a tap's jump selects at once.
  if (!scrollView_->isDragging() && !scrollView_->isDecelerating()) return;
  scrolled_(scrollView_->contentOffset().x / width);
}

void PagedListContainer::settle() {
  const double width = bounds().width();
  if (width <= 0 || count_ == 0) return;
  // Rounds to the nearest page: offset 700 at width 320 is 2.19, so page 2. The clamp keeps an
  // offset beyond either end on a real page.
  const auto index = std::clamp<int64_t>(
      static_cast<int64_t>(std::lround(scrollView_->contentOffset().x / width)), 0, count_ - 1);
  makeList(index);
  // A whole page: the strip's colours go back to the selection.
  if (scrolled_) scrolled_(static_cast<double>(index));
  // A swipe that falls back to its page has reported the position above but is no page change.
  // Otherwise currentIndex_ is updated first, so the handler already reads the new page.
  if (index == currentIndex_) return;
  currentIndex_ = index;
  if (pageSettled_) pageSettled_(index);
}

}  // namespace ui
