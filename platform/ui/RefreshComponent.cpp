/*
 * Ties a component to the scroll view it is added to and carries its refresh state. Joining a
 * scroll view registers it as an observer, and each layout pass there updates its frame and may
 * start a waiting refresh. Subclasses supply the frame and react to state changes, while two
 * helpers show a title or images for a state.
 */
#include "platform/ui/RefreshComponent.h"

#include <algorithm>
#include <cmath>

#include "platform/os/MainQueue.h"

namespace ui {

RefreshComponent::RefreshComponent() {
  setBackgroundColor(Color::clear());
  setAutoresizingMask(FlexibleWidth);
}

RefreshComponent::~RefreshComponent() {
  // The scroll view must not be left with a pointer to a destroyed observer.
  if (scrollView_) scrollView_->removeObserver(this);
}

void RefreshComponent::ensurePrepared() {
  if (prepared_) return;
  // Set before the call, so a nested ensurePrepared does not run prepare() again.
  prepared_ = true;
  prepare();
}

void RefreshComponent::prepare() {}

void RefreshComponent::setState(RefreshState state) {
  state_ = state;
  setNeedsLayout();
}

void RefreshComponent::beginRefreshing() {
  // Comes before the state change: while refreshing, setPullingPercent leaves the alpha alone, so
  // a component that fades with the pull becomes opaque here.
  setPullingPercent(1.0);
  if (window()) {
    setState(RefreshState::Refreshing);
  } else if (state_ != RefreshState::Refreshing) {
    // Not on screen yet: refreshing starts once it is (see scrollViewDidLayoutSubviews).
    setState(RefreshState::WillRefresh);
  }
}

void RefreshComponent::endRefreshing() {
  setState(RefreshState::Idle);
}

void RefreshComponent::setPullingPercent(double percent) {
  pullingPercent_ = percent;
  if (isRefreshing()) return;
  if (autoAlpha_) setAlpha(percent);
}

void RefreshComponent::setAutomaticallyChangeAlpha(bool on) {
  autoAlpha_ = on;
  if (isRefreshing()) return;
  setAlpha(on ? pullingPercent_ : 1.0);
}

void RefreshComponent::executeRefreshingCallback() {
  // Keeps the component alive if a block drops the last other reference to it.
  auto keep = weak_from_this().lock();
  ++refreshCount_;
  if (refreshingBlock_) refreshingBlock_();
  if (beginCompletion_) beginCompletion_();
}

void RefreshComponent::runEndCompletionLater() {
  if (!endCompletion_) return;
  auto weak = weak_from_this();
  os::MainQueue::after(kSlowAnimationDuration, [weak] {
    auto self = std::static_pointer_cast<RefreshComponent>(weak.lock());
    // Checked again, since the component may be gone or the block cleared after the delay.
    if (self && self->endCompletion_) self->endCompletion_();
  });
}

void RefreshComponent::willMoveToSuperview(View* newSuperview) {
  ensurePrepared();
  // Leaves the old scroll view before joining another. A null or non-scrolling superview ends here
  // with scrollView_ null.
  if (scrollView_) {
    scrollView_->removeObserver(this);
    scrollView_ = nullptr;
  }
  auto* sv = dynamic_cast<ScrollView*>(newSuperview);
  if (!sv) return;
  scrollView_ = sv;
  sv->addObserver(this);
  sv->setAlwaysBounceVertical(true);
  originalInset_ = sv->adjustedContentInset();
  setFrame(frameInScrollView());
}

void RefreshComponent::detachFromScrollView() {
  // Only forgets the pointer, so the destructor no longer touches the scroll view.
  scrollView_ = nullptr;
}

void RefreshComponent::scrollViewDidLayoutSubviews(ScrollView&) {
  Rect f = frameInScrollView();
  // Sets the frame only when it differs, so an unchanged one causes no further work.
  if (!(f == frame())) setFrame(f);
  if (state_ == RefreshState::WillRefresh && window()) setState(RefreshState::Refreshing);
}

void RefreshComponent::layoutSubviews() {
  View::layoutSubviews();
  placeSubviews();
}

void RefreshComponent::addToScrollViewInset(const EdgeInsets& delta) {
  if (!scrollView_) return;
  scrollView_->setContentInset(scrollView_->contentInset() + delta);
}

// ---- Titles and frames per state ----

void RefreshStateTitles::setTitle(const std::string& title, RefreshState state) {
  titles_[state] = title;
}

std::optional<std::string> RefreshStateTitles::title(RefreshState state) const {
  auto it = titles_.find(state);
  if (it == titles_.end()) return std::nullopt;
  return it->second;
}

void RefreshStateTitles::show(RefreshState state) {
  label_.setText(title(state).value_or(""));
}

void RefreshStateImages::setImages(std::vector<ImagePtr> images, double duration,
                                   RefreshState state) {
  // An empty list is ignored, so every stored list has a first frame and size() - 1 cannot wrap.
  if (images.empty()) return;
  images_[state] = {std::move(images), duration};
}

const std::vector<ImagePtr>* RefreshStateImages::images(RefreshState state) const {
  auto it = images_.find(state);
  return it == images_.end() ? nullptr : &it->second.first;
}

void RefreshStateImages::showPull(double percent, RefreshState state) {
  const auto* frames = images(state);
  if (!frames || state != RefreshState::Idle) return;
  view_.stopAnimating();
  // Ten frames at 0.35 give index 3; at 1.0 the product is 10 and is held to 9. Negative pulls
  // give 0.
  size_t index =
      std::min(frames->size() - 1, static_cast<size_t>(std::max(0.0, frames->size() * percent)));
  view_.setImage((*frames)[index]);
}

void RefreshStateImages::show(RefreshState state) {
  // Stops the previous state's loop even when the new state has no images.
  view_.stopAnimating();
  auto it = images_.find(state);
  if (it == images_.end()) return;
  const auto& [frames, duration] = it->second;
  if (state == RefreshState::Pulling || state == RefreshState::Refreshing) {
    // A single frame is set as a still image, with no animation to run.
    if (frames.size() == 1) {
      view_.setImage(frames.front());
    } else {
      view_.setAnimationImages(frames);
      view_.setAnimationDuration(duration);
      view_.startAnimating();
    }
  } else {
    view_.setImage(frames.front());
  }
}

}  // namespace ui
