#pragma once
// Pull-to-refresh and load-more: a component sits in a scroll view (ScrollView::setMj_header /
// setMj_footer), watches its offset and drags, and moves through the states idle, pulling,
// refreshing, will-refresh and no-more-data. Screens subclass the headers and footers and
// override prepare() (the one-time set-up, run by make() or when first added) and setState()
// (each change), calling the base first. Starting to refresh runs the refreshing block; ending
// takes the component back to idle. Changes of the scroll view's insets are made at once (as
// animations are); the completion blocks follow on the clock. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace ui {

enum class RefreshState { Idle = 1, Pulling = 2, Refreshing = 3, WillRefresh = 4, NoMoreData = 5 };

class RefreshComponent : public View, public ScrollViewObserver {
 public:
  using Block = std::function<void()>;
  static constexpr double kFastAnimationDuration = 0.25;
  static constexpr double kSlowAnimationDuration = 0.4;

  // Makes a component of type T with its refreshing block, prepared.
  template <typename T>
  static std::shared_ptr<T> make(Block refreshingBlock = nullptr) {
    auto c = std::make_shared<T>();
    c->setRefreshingBlock(std::move(refreshingBlock));
    c->ensurePrepared();
    return c;
  }

  RefreshComponent();
  ~RefreshComponent() override;

  void setRefreshingBlock(Block block) { refreshingBlock_ = std::move(block); }
  void setBeginRefreshingCompletionBlock(Block block) { beginCompletion_ = std::move(block); }
  void setEndRefreshingCompletionBlock(Block block) { endCompletion_ = std::move(block); }

  RefreshState state() const { return state_; }
  // Subclasses extend it: they note the old state, call the base, and act when it changed.
  virtual void setState(RefreshState state);
  // How many times the refreshing block was run: a test's drag tells by it that a refresh began,
  // though a fast answer may have ended it already.
  uint64_t refreshCount() const { return refreshCount_; }
  bool isRefreshing() const {
    return state_ == RefreshState::Refreshing || state_ == RefreshState::WillRefresh;
  }
  virtual void beginRefreshing();
  virtual void endRefreshing();

  // How far the component has been pulled into view (0 to 1 and beyond).
  double pullingPercent() const { return pullingPercent_; }
  virtual void setPullingPercent(double percent);
  // The component fades in with the pull while idle.
  bool automaticallyChangeAlpha() const { return autoAlpha_; }
  void setAutomaticallyChangeAlpha(bool on);

  ScrollView* scrollView() const { return scrollView_; }
  // The scroll view's adjusted insets before this component changed them.
  EdgeInsets scrollViewOriginalInset() const { return originalInset_; }

  // Runs prepare() once.
  void ensurePrepared();
  // The scroll view is going away.
  void detachFromScrollView();

  void willMoveToSuperview(View* newSuperview) override;
  void layoutSubviews() override;

 protected:
  // One-time set-up: size, labels, titles. Subclasses call the base first.
  virtual void prepare();
  // Places the subviews in the current bounds.
  virtual void placeSubviews() {}
  // The component's frame in the scroll view's content (headers above it, footers below).
  virtual Rect frameInScrollView() const = 0;
  // Runs the refreshing block and the begin completion.
  void executeRefreshingCallback();
  void runEndCompletionLater();
  void scrollViewDidLayoutSubviews(ScrollView& scrollView) override;
  // Changes the scroll view's content inset by `delta` without moving its content.
  void addToScrollViewInset(const EdgeInsets& delta);

  EdgeInsets originalInset_;

 private:
  Block refreshingBlock_;
  uint64_t refreshCount_ = 0;
  Block beginCompletion_;
  Block endCompletion_;
  RefreshState state_ = RefreshState::Idle;
  double pullingPercent_ = 0;
  bool autoAlpha_ = false;
  bool prepared_ = false;
  ScrollView* scrollView_ = nullptr;
};

// Titles per state, shown in a label; a state without its own title shows none.
class RefreshStateTitles final {
 public:
  explicit RefreshStateTitles(Label& label) : label_(label) {}
  void setTitle(const std::string& title, RefreshState state);
  std::optional<std::string> title(RefreshState state) const;
  void show(RefreshState state);

 private:
  Label& label_;
  std::map<RefreshState, std::string> titles_;
};

// Animation frames per state, shown in an image view: still while idle (the frame follows the
// pull), looping while pulling or refreshing.
class RefreshStateImages final {
 public:
  explicit RefreshStateImages(ImageView& view) : view_(view) {}
  void setImages(std::vector<ImagePtr> images, double duration, RefreshState state);
  const std::vector<ImagePtr>* images(RefreshState state) const;
  void showPull(double percent, RefreshState state);
  void show(RefreshState state);

 private:
  ImageView& view_;
  std::map<RefreshState, std::pair<std::vector<ImagePtr>, double>> images_;
};

}  // namespace ui
