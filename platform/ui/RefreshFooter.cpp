/*
 * Places a load-more footer under a scroll view's content and turns scrolling into refresh states.
 * The offset and pan callbacks compare the scroll position with a threshold and call
 * beginRefreshing(); setState() then runs the refreshing callback or the end completion and, in
 * the back kind, also moves inset and offset. The auto kind holds its extra inset while it is
 * shown; the back kind adds one for the time of a refresh and keeps the amount in insetDelta_ to
 * take it back. The title and image layers wrap either kind through their template parameter and
 * follow the same state changes.
 */
#include "platform/ui/RefreshFooter.h"

#include <algorithm>

#include <type_traits>

#include "platform/os/MainQueue.h"
#include "platform/ui/TextLayout.h"

namespace ui {

// ---- RefreshFooter ----

void RefreshFooter::prepare() {
  RefreshComponent::prepare();
  setFrame(Rect(frame().origin, {frame().width(), kHeight}));
}

void RefreshFooter::endRefreshingWithNoMoreData() {
  setState(RefreshState::NoMoreData);
}

void RefreshFooter::resetNoMoreData() {
  setState(RefreshState::Idle);
}

void RefreshFooter::setIgnoredScrollViewContentInsetBottom(double v) {
  ignoredInsetBottom_ = v;
  if (scrollView()) setFrame(frameInScrollView());
}

// ---- RefreshAutoFooter ----

RefreshAutoFooter::~RefreshAutoFooter() = default;

Rect RefreshAutoFooter::frameInScrollView() const {
  ScrollView* sv = scrollView();
  // A footer without a height yet is placed with kHeight, so it never gets an empty frame here.
  double h = bounds().height() > 0 ? bounds().height() : kHeight;
  if (!sv) return frame();
  return Rect(0, sv->contentSize().height + ignoredInsetBottom_, sv->bounds().width(), h);
}

// insetAdded_ makes this idempotent: a repeated call with the same value changes nothing, so the
// height is not added or taken back twice. Without a scroll view the flag stays as it was.
void RefreshAutoFooter::setInsetAdded(bool added) {
  if (added == insetAdded_ || !scrollView()) return;
  insetAdded_ = added;
  double h = bounds().height();
  addToScrollViewInset({0, 0, added ? h : -h, 0});
}

void RefreshAutoFooter::willMoveToSuperview(View* newSuperview) {
  // Taken back before the base class handles the move, because setInsetAdded() works on the
  // current scrollView(). Moving within the same scroll view skips this, and the call at the end
  // then finds the inset already added.
  if (scrollView() && scrollView() != newSuperview) setInsetAdded(false);
  RefreshFooter::willMoveToSuperview(newSuperview);
  if (scrollView() && !isHidden()) setInsetAdded(true);
}

void RefreshAutoFooter::setHidden(bool hidden) {
  bool was = isHidden();
  RefreshFooter::setHidden(hidden);
  if (was == hidden || !scrollView()) return;
  setInsetAdded(!hidden);
  // Hiding ends a running refresh; going through setState() also runs the end completion.
  if (hidden && state() == RefreshState::Refreshing) setState(RefreshState::Idle);
}

void RefreshAutoFooter::scrollViewContentOffsetDidChange(ScrollView& sv) {
  if (state() != RefreshState::Idle || !automatic_ || isHidden()) return;
  EdgeInsets in = sv.adjustedContentInset();
  double h = bounds().height();
  // Only content taller than the view reaches an end by scrolling.
  if (in.top + sv.contentSize().height <= sv.bounds().height()) return;
  // The offset at which the wanted share of the footer is in view. Content 1000, view 600, height
  // 44 and a bottom inset of 44 (the footer's own) give 400 + 44 + 44 - 44 = 444 at 1.0, and 422
  // at 0.5.
  double trigger =
      sv.contentSize().height - sv.bounds().height() + h * triggerPercent_ + in.bottom - h;
  if (sv.contentOffset().y >= trigger) beginRefreshing();
}

// Handles the finger being lifted, which also covers content too short to scroll. It does not look
// at automatic_, so with automatic refreshing off a release at the end still starts one.
void RefreshAutoFooter::scrollViewPanStateDidChange(ScrollView& sv, GestureState gesture) {
  if (gesture != GestureState::Ended || state() != RefreshState::Idle || isHidden()) return;
  EdgeInsets in = sv.adjustedContentInset();
  double offsetY = sv.contentOffset().y;
  if (in.top + sv.contentSize().height <= sv.bounds().height()) {
    // Shorter than the view: pulling it up at all asks for more.
    if (offsetY > -in.top) beginRefreshing();
  } else if (offsetY >= sv.contentSize().height + in.bottom - sv.bounds().height()) {
    beginRefreshing();
  }
}

void RefreshAutoFooter::setState(RefreshState s) {
  RefreshState old = state();
  RefreshFooter::setState(s);
  // Setting the same state again must not run the callback or the end completion a second time.
  if (old == s) return;
  if (s == RefreshState::Refreshing) {
    executeRefreshingCallback();
  } else if ((s == RefreshState::Idle || s == RefreshState::NoMoreData) &&
             old == RefreshState::Refreshing) {
    runEndCompletionLater();
  }
}

// ---- RefreshBackFooter ----

Rect RefreshBackFooter::frameInScrollView() const {
  ScrollView* sv = scrollView();
  double h = bounds().height() > 0 ? bounds().height() : kHeight;
  if (!sv) return frame();
  double contentHeight = sv->contentSize().height + ignoredInsetBottom_;
  // Content shorter than the visible area puts the footer at the bottom of that area instead of
  // right under the content: content 300, view 600 and no insets give y = 600.
  double viewHeight =
      sv->bounds().height() - originalInset_.top - originalInset_.bottom + ignoredInsetBottom_;
  return Rect(0, std::max(contentHeight, viewHeight), sv->bounds().width(), h);
}

// Needs a scroll view and an up-to-date originalInset_. Content 1000, view 600, insets 20 top and
// 10 bottom: overflow is 1000 - 570 = 430 and the result 410, where the content's end plus its
// bottom inset meets the view's lower edge. Short content gives the resting offset, -20.
double RefreshBackFooter::happenOffsetY() const {
  ScrollView* sv = scrollView();
  double overflow = sv->contentSize().height -
                    (sv->bounds().height() - originalInset_.bottom - originalInset_.top);
  return overflow > 0 ? overflow - originalInset_.top : -originalInset_.top;
}

void RefreshBackFooter::scrollViewContentOffsetDidChange(ScrollView& sv) {
  // While refreshing, the inset includes insetDelta_; reading it now would spoil originalInset_,
  // which the other calculations take as the inset without the footer.
  if (state() == RefreshState::Refreshing) return;
  originalInset_ = sv.adjustedContentInset();
  double h = bounds().height();
  if (h <= 0) return;
  double offsetY = sv.contentOffset().y;
  double happen = happenOffsetY();
  if (offsetY <= happen) return;  // the footer is not in view
  double percent = (offsetY - happen) / h;
  // The percentage still follows the finger, but no state change can come from here.
  if (state() == RefreshState::NoMoreData) {
    setPullingPercent(percent);
    return;
  }
  if (sv.isDragging()) {
    setPullingPercent(percent);
    // With happen at 400 and a height of 44, dragging beyond 444 arms the footer, and returning to
    // 444 or less disarms it.
    double pullingOffsetY = happen + h;
    if (state() == RefreshState::Idle && offsetY > pullingOffsetY)
      setState(RefreshState::Pulling);
    else if (state() == RefreshState::Pulling && offsetY <= pullingOffsetY)
      setState(RefreshState::Idle);
  } else if (state() == RefreshState::Pulling) {
    beginRefreshing();
  } else if (percent < 1) {
    setPullingPercent(percent);
  }
}

void RefreshBackFooter::scrollViewPanStateDidChange(ScrollView&, GestureState gesture) {
  if (state() != RefreshState::Pulling) return;
  if (gesture == GestureState::Ended)
    beginRefreshing();
  else if (gesture == GestureState::Cancelled)
    setState(RefreshState::Idle);
}

void RefreshBackFooter::beginRefreshing() {
  // A refresh started from code may come without any scrolling before it, so the inset is read
  // here too, but not during a refresh, when it is already enlarged.
  if (scrollView() && state() != RefreshState::Refreshing)
    originalInset_ = scrollView()->adjustedContentInset();
  RefreshFooter::beginRefreshing();
}

void RefreshBackFooter::setState(RefreshState s) {
  RefreshState old = state();
  RefreshFooter::setState(s);
  if (old == s) return;
  ScrollView* sv = scrollView();
  if ((s == RefreshState::Idle || s == RefreshState::NoMoreData) &&
      old == RefreshState::Refreshing) {
    if (sv) {
      // Takes back exactly what was added, even if the content or footer size has changed since.
      addToScrollViewInset({0, 0, -insetDelta_, 0});
      insetDelta_ = 0;
      Point o = sv->contentOffset();
      double max = sv->maximumContentOffset().y;
      // Without the extra inset the offset may lie past the end. A list under the finger is left
      // alone.
      if (!sv->isDragging() && o.y > max) sv->setContentOffset({o.x, max});
    }
    if (automaticallyChangeAlpha()) setAlpha(0);
    runEndCompletionLater();
  } else if (s == RefreshState::Refreshing) {
    if (sv) {
      // The footer stays in view below the content while refreshing.
      double h = bounds().height();
      double bottom = h + originalInset_.bottom;
      double overflow = sv->contentSize().height -
                        (sv->bounds().height() - originalInset_.top - originalInset_.bottom);
      // Short content also needs the empty gap filled: content 300, view 600, height 44 and no
      // insets give 300 + 44 = 344 of inset, and the offset below becomes 44.
      if (overflow < 0) bottom -= overflow;
      insetDelta_ = bottom - originalInset_.bottom;
      addToScrollViewInset({0, 0, insetDelta_, 0});
      Point o = sv->contentOffset();
      sv->setContentOffset({o.x, happenOffsetY() + h});
    }
    // The weak pointer keeps the delayed block from prolonging the footer's life or reaching a
    // destroyed one.
    auto weak = weak_from_this();
    os::MainQueue::after(kFastAnimationDuration, [weak] {
      if (auto self = std::static_pointer_cast<RefreshBackFooter>(weak.lock()))
        self->executeRefreshingCallback();
    });
  }
}

// ---- Titles and frames ----

template <typename Base>
void RefreshStateFooterOf<Base>::prepare() {
  Base::prepare();
  stateLabel_ = std::make_shared<Label>();
  stateLabel_->setFont(Font::boldSystemFont(14));
  stateLabel_->setTextColor(Color::rgba255(90, 90, 90));
  stateLabel_->setTextAlignment(TextAlignment::Center);
  stateLabel_->setBackgroundColor(Color::clear());
  this->addSubview(stateLabel_);
  titles_ = std::make_unique<RefreshStateTitles>(*stateLabel_);
  titles_->setTitle("上拉加载更多", RefreshState::Idle);
  // Decided at compile time: the auto footer has no Pulling step, so it gets no title for it.
  if constexpr (std::is_base_of_v<RefreshBackFooter, Base>)
    titles_->setTitle("松开加载更多", RefreshState::Pulling);
  titles_->setTitle("正在加载...", RefreshState::Refreshing);
  titles_->setTitle("没有更多数据了", RefreshState::NoMoreData);
  titles_->show(this->state());
}

template <typename Base>
void RefreshGifFooterOf<Base>::prepare() {
  RefreshStateFooterOf<Base>::prepare();
  gifView_ = std::make_shared<ImageView>();
  this->addSubview(gifView_);
  images_ = std::make_unique<RefreshStateImages>(*gifView_);
}

template <typename Base>
void RefreshGifFooterOf<Base>::placeSubviews() {
  RefreshStateFooterOf<Base>::placeSubviews();
  if (!gifView_->constraints().empty()) return;
  Rect b = this->bounds();
  const Label& label = this->stateLabel();
  if (label.isHidden() || label.text().empty()) {
    gifView_->setContentMode(ContentMode::Center);
    gifView_->setFrame(b);
    return;
  }
  // Leaves 20 points before the centred title: width 320 and text 100 give 160 - 50 - 20 = 90. A
  // long title would make this negative, hence the clamp to 0 below.
  double w = b.width() / 2 - ui::textWidth(label.text(), label.font()) / 2 - 20;
  gifView_->setContentMode(ContentMode::Right);
  gifView_->setFrame(Rect(0, 0, std::max(0.0, w), b.height()));
}

// The member bodies above are visible only in this source file and the header declares these
// instantiations extern, so another base class needs a line here and there, or linking fails.
template class RefreshStateFooterOf<RefreshAutoFooter>;
template class RefreshStateFooterOf<RefreshBackFooter>;
template class RefreshGifFooterOf<RefreshAutoFooter>;
template class RefreshGifFooterOf<RefreshBackFooter>;

}  // namespace ui
