/*
 * Keeps a pull-to-refresh header above a scroll view's content and drives it from the scroll
 * position. Offset and pan callbacks move the state between Idle and Pulling and call
 * beginRefreshing() on release; setState() then adds the header's height to the top inset and
 * later takes it back. Subclasses call the base setState() first and update labels or images
 * afterwards, so they see the finished change. The times of the last refresh live in one map
 * shared by the headers, so headers with the same key show the same time.
 */
#include "platform/ui/RefreshHeader.h"

#include <cmath>
#include <ctime>
#include <map>

#include "platform/os/Clock.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/ui/TextLayout.h"

namespace ui {

namespace {

// The local struct gives the singleton a type of its own, apart from any other map of the same
// kind.
std::map<std::string, double>& lastUpdatedTimes() {
  struct Times {
    std::map<std::string, double> byKey;
  };
  return os::Singleton<Times>::get().byKey;
}

std::string defaultTimeText(std::optional<double> time) {
  if (!time) return "最后更新：无记录";
  // Drops the fraction of a second; localtime_r then converts to the device's time zone in the
  // caller's own buffer, so 9:05 shows as 09:05.
  std::time_t t = static_cast<std::time_t>(*time);
  std::tm tm{};
  localtime_r(&t, &tm);
  return os::format("最后更新：%02d:%02d", tm.tm_hour, tm.tm_min);
}

}  // namespace

// ---- RefreshHeader ----

void RefreshHeader::prepare() {
  RefreshComponent::prepare();
  setFrame(Rect(frame().origin, {frame().width(), kHeight}));
}

Rect RefreshHeader::frameInScrollView() const {
  double h = bounds().height() > 0 ? bounds().height() : kHeight;
  double w = scrollView() ? scrollView()->bounds().width() : bounds().width();
  // The lower edge stays ignoredInsetTop_ above the content: height 54 and an ignored inset of 10
  // give y = -64, ending at -10.
  return Rect(0, -h - ignoredInsetTop_, w, h);
}

void RefreshHeader::setIgnoredScrollViewContentInsetTop(double v) {
  ignoredInsetTop_ = v;
  if (scrollView()) setFrame(frameInScrollView());
}

std::optional<double> RefreshHeader::lastUpdatedTime() const {
  auto& times = lastUpdatedTimes();
  auto it = times.find(lastUpdatedTimeKey_);
  if (it == times.end()) return std::nullopt;
  return it->second;
}

void RefreshHeader::scrollViewContentOffsetDidChange(ScrollView& sv) {
  // The top inset contains the header's own height during a refresh and must not be taken for the
  // original one.
  if (state() == RefreshState::Refreshing) return;
  originalInset_ = sv.adjustedContentInset();
  double h = bounds().height();
  if (h <= 0) return;
  double offsetY = sv.contentOffset().y;
  double happenOffsetY = -originalInset_.top;
  if (offsetY > happenOffsetY) return;  // the header is not in view
  // With a top inset of 20 and a height of 54 the header starts to show at -20 and arms beyond
  // -74; an offset of -47 is 27 / 54 = 0.5.
  double pullingOffsetY = happenOffsetY - h;
  double percent = (happenOffsetY - offsetY) / h;
  if (sv.isDragging()) {
    setPullingPercent(percent);
    if (state() == RefreshState::Idle && offsetY < pullingOffsetY)
      setState(RefreshState::Pulling);
    else if (state() == RefreshState::Pulling && offsetY >= pullingOffsetY)
      setState(RefreshState::Idle);
  } else if (state() == RefreshState::Pulling) {
    beginRefreshing();
  } else if (percent < 1) {
    setPullingPercent(percent);
  }
}

void RefreshHeader::scrollViewPanStateDidChange(ScrollView&, GestureState gesture) {
  // Release can be noticed here or in the offset callback; whichever comes first moves the state
  // on from Pulling, and this check stops the second.
  if (state() != RefreshState::Pulling) return;
  if (gesture == GestureState::Ended)
    beginRefreshing();
  else if (gesture == GestureState::Cancelled)
    setState(RefreshState::Idle);
}

void RefreshHeader::beginRefreshing() {
  // Reads the inset afresh for a refresh started from code, and leaves it alone when one is
  // running.
  if (scrollView() && state() != RefreshState::Refreshing)
    originalInset_ = scrollView()->adjustedContentInset();
  RefreshComponent::beginRefreshing();
}

void RefreshHeader::setState(RefreshState s) {
  RefreshState old = state();
  RefreshComponent::setState(s);
  if (old == s) return;
  ScrollView* sv = scrollView();
  if (s == RefreshState::Idle) {
    // Coming back from Pulling is just a pull given up: no time is recorded, no inset returned and
    // no completion run.
    if (old != RefreshState::Refreshing) return;
    // Stored before RefreshStateHeader::setState() goes on to refresh its time line, which
    // therefore shows this refresh.
    lastUpdatedTimes()[lastUpdatedTimeKey_] = os::Clock::now();
    if (sv) {
      // The header goes back out of view.
      addToScrollViewInset({-insetDelta_, 0, 0, 0});
      insetDelta_ = 0;
      Point o = sv->contentOffset();
      double top = sv->minimumContentOffset().y;
      // If the header is still showing, the offset goes from -74 back to -20 in the example of a
      // 20 point inset; during a drag the finger keeps control.
      if (!sv->isDragging() && o.y < top) sv->setContentOffset({o.x, top});
    }
    if (automaticallyChangeAlpha()) setAlpha(0);
    setPullingPercent(0);
    runEndCompletionLater();
  } else if (s == RefreshState::Refreshing) {
    if (sv) {
      // The header stays in view while refreshing.
      double h = bounds().height();
      // Remembered rather than computed again at the end, because setImages() can make the header
      // taller in the meantime.
      insetDelta_ = h;
      addToScrollViewInset({h, 0, 0, 0});
      Point o = sv->contentOffset();
      // The new resting position: inset 20 and height 54 give -74, so the whole header shows even
      // if the refresh was started from code.
      sv->setContentOffset({o.x, -(originalInset_.top + h)});
    }
    // Held weakly, so a header destroyed during the delay is neither kept alive nor called.
    auto weak = weak_from_this();
    os::MainQueue::after(kFastAnimationDuration, [weak] {
      if (auto self = std::static_pointer_cast<RefreshHeader>(weak.lock()))
        self->executeRefreshingCallback();
    });
  }
}

// ---- RefreshStateHeader ----

void RefreshStateHeader::prepare() {
  RefreshHeader::prepare();
  auto makeLabel = [this] {
    auto l = std::make_shared<Label>();
    l->setFont(Font::boldSystemFont(14));
    l->setTextColor(Color::rgba255(90, 90, 90));
    l->setTextAlignment(TextAlignment::Center);
    l->setBackgroundColor(Color::clear());
    addSubview(l);
    return l;
  };
  stateLabel_ = makeLabel();
  timeLabel_ = makeLabel();
  titles_ = std::make_unique<RefreshStateTitles>(*stateLabel_);
  titles_->setTitle("下拉刷新", RefreshState::Idle);
  titles_->setTitle("松开刷新", RefreshState::Pulling);
  titles_->setTitle("正在刷新...", RefreshState::Refreshing);
  titles_->show(state());
  refreshTimeLabel();
}

void RefreshStateHeader::setTitle(const std::string& title, RefreshState state) {
  ensurePrepared();
  titles_->setTitle(title, state);
  // Shown again at once, since the new title may belong to the current state.
  titles_->show(this->state());
}

void RefreshStateHeader::setLastUpdatedTimeText(
    std::function<std::string(std::optional<double>)> text) {
  timeText_ = std::move(text);
  refreshTimeLabel();
}

void RefreshStateHeader::refreshTimeLabel() {
  // The text function may be set before prepare() has made the label; prepare() then calls this
  // itself.
  if (!timeLabel_) return;
  auto time = lastUpdatedTime();
  timeLabel_->setText(timeText_ ? timeText_(time) : defaultTimeText(time));
}

void RefreshStateHeader::setState(RefreshState s) {
  RefreshHeader::setState(s);
  // A state set before prepare() has no titles to update; prepare() shows the current one later.
  if (!titles_) return;
  titles_->show(s);
  refreshTimeLabel();
}

// Hidden or empty labels count as 0. The ui:: prefix is needed because this member hides the free
// function of the same name.
double RefreshStateHeader::textWidth() const {
  double w = 0;
  if (!stateLabel_->isHidden() && !stateLabel_->text().empty())
    w = ui::textWidth(stateLabel_->text(), stateLabel_->font());
  if (!timeLabel_->isHidden() && !timeLabel_->text().empty())
    w = std::max(w, ui::textWidth(timeLabel_->text(), timeLabel_->font()));
  return w;
}

void RefreshStateHeader::placeSubviews() {
  if (stateLabel_->isHidden()) return;
  Rect b = bounds();
  // A constraint on either label leaves the layout of both to the constraints. Otherwise they
  // split the height, 27 and 27 of 54.
  bool noConstraints = stateLabel_->constraints().empty() && timeLabel_->constraints().empty();
  if (!noConstraints) return;
  if (timeLabel_->isHidden()) {
    stateLabel_->setFrame(b);
  } else {
    double half = b.height() / 2;
    stateLabel_->setFrame(Rect(0, 0, b.width(), half));
    timeLabel_->setFrame(Rect(0, half, b.width(), b.height() - half));
  }
}

// ---- RefreshGifHeader ----

void RefreshGifHeader::prepare() {
  RefreshStateHeader::prepare();
  gifView_ = std::make_shared<ImageView>();
  addSubview(gifView_);
  images_ = std::make_unique<RefreshStateImages>(*gifView_);
}

void RefreshGifHeader::setImages(std::vector<ImagePtr> images, double duration,
                                 RefreshState state) {
  ensurePrepared();
  // An empty list leaves the images already set for the state in place.
  if (images.empty()) return;
  // Read before the vector is moved from below.
  Size size = images.front()->size();
  images_->setImages(std::move(images), duration, state);
  // The header is at least as tall as the frames.
  if (size.height > bounds().height())
    setFrame(Rect(frame().origin, {frame().width(), size.height}));
  images_->show(this->state());
}

void RefreshGifHeader::setImages(std::vector<ImagePtr> images, RefreshState state) {
  // Counted before the move: 12 frames last 1.2 seconds.
  double duration = images.size() * 0.1;
  setImages(std::move(images), duration, state);
}

void RefreshGifHeader::setState(RefreshState s) {
  RefreshStateHeader::setState(s);
  if (images_) images_->show(s);
}

void RefreshGifHeader::setPullingPercent(double percent) {
  RefreshStateHeader::setPullingPercent(percent);
  if (images_) images_->showPull(percent, state());
}

void RefreshGifHeader::placeSubviews() {
  RefreshStateHeader::placeSubviews();
  if (!gifView_->constraints().empty()) return;
  Rect b = bounds();
  gifView_->setContentMode(ContentMode::Center);
  if (stateLabel().isHidden() && lastUpdatedTimeLabel().isHidden()) {
    gifView_->setFrame(b);
  } else {
    // Right-aligned so that it ends labelLeftInset before the centred text.
    double w = b.width() / 2 - textWidth() / 2 - labelLeftInset();
    gifView_->setFrame(Rect(0, 0, std::max(0.0, w), b.height()));
    gifView_->setContentMode(ContentMode::Right);
  }
}

}  // namespace ui
