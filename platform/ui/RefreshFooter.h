#pragma once
// Load-more footers. A footer sits below the content and starts refreshing when the list is
// scrolled to its end; endRefreshing() goes back to idle, endRefreshingWithNoMoreData() stops
// it from starting again until resetNoMoreData().
//
//   RefreshAutoFooter        always in view below the content (the bottom inset grows by its
//                            height); starts by itself, at once, when the end comes into view
//   RefreshBackFooter        hidden below the end; starts when the list is pulled past the end
//                            by its height and let go there (the block runs after the move)
//   ...StateFooter           a state title
//   ...GifFooter             animation frames per state left of the title
#include <memory>
#include <string>

#include "platform/ui/RefreshComponent.h"

namespace ui {

class RefreshFooter : public RefreshComponent {
 public:
  static constexpr double kHeight = 44;

  void endRefreshingWithNoMoreData();
  void resetNoMoreData();
  // Content inset at the bottom the footer stays clear of.
  double ignoredScrollViewContentInsetBottom() const { return ignoredInsetBottom_; }
  void setIgnoredScrollViewContentInsetBottom(double v);

 protected:
  void prepare() override;
  double ignoredInsetBottom_ = 0;
};

class RefreshAutoFooter : public RefreshFooter {
 public:
  ~RefreshAutoFooter() override;
  // How much of the footer must be in view to start (1: all of it).
  double triggerAutomaticallyRefreshPercent() const { return triggerPercent_; }
  void setTriggerAutomaticallyRefreshPercent(double p) { triggerPercent_ = p; }
  bool automaticallyRefresh() const { return automatic_; }
  void setAutomaticallyRefresh(bool on) { automatic_ = on; }

  void setState(RefreshState state) override;
  void setHidden(bool hidden) override;
  void willMoveToSuperview(View* newSuperview) override;
  void scrollViewContentOffsetDidChange(ScrollView& scrollView) override;
  void scrollViewPanStateDidChange(ScrollView& scrollView, GestureState state) override;

 protected:
  Rect frameInScrollView() const override;

 private:
  void setInsetAdded(bool added);
  double triggerPercent_ = 1.0;
  bool automatic_ = true;
  bool insetAdded_ = false;
};

class RefreshBackFooter : public RefreshFooter {
 public:
  void setState(RefreshState state) override;
  void beginRefreshing() override;
  void scrollViewContentOffsetDidChange(ScrollView& scrollView) override;
  void scrollViewPanStateDidChange(ScrollView& scrollView, GestureState state) override;

 protected:
  Rect frameInScrollView() const override;

 private:
  // How far past the end the content must be pulled for the footer to be wholly in view.
  double happenOffsetY() const;
  double insetDelta_ = 0;
};

// The state title of a footer (shared by the auto and back kinds).
template <typename Base>
class RefreshStateFooterOf : public Base {
 public:
  Label& stateLabel() const { return *stateLabel_; }
  void setTitle(const std::string& title, RefreshState state) {
    this->ensurePrepared();
    titles_->setTitle(title, state);
    titles_->show(this->state());
  }
  // No title while refreshing.
  bool refreshingTitleHidden() const { return refreshingTitleHidden_; }
  void setRefreshingTitleHidden(bool on) { refreshingTitleHidden_ = on; }

  void setState(RefreshState state) override {
    Base::setState(state);
    if (!titles_) return;
    if (refreshingTitleHidden_ && state == RefreshState::Refreshing)
      stateLabel_->setText("");
    else
      titles_->show(state);
  }

 protected:
  void prepare() override;
  void placeSubviews() override {
    if (stateLabel_->constraints().empty()) stateLabel_->setFrame(this->bounds());
  }

  std::shared_ptr<Label> stateLabel_;
  std::unique_ptr<RefreshStateTitles> titles_;
  bool refreshingTitleHidden_ = false;
};

// Frames left of a footer's title (shared by the auto and back kinds).
template <typename Base>
class RefreshGifFooterOf : public RefreshStateFooterOf<Base> {
 public:
  ImageView& gifView() const { return *gifView_; }
  void setImages(std::vector<ImagePtr> images, double duration, RefreshState state) {
    this->ensurePrepared();
    images_->setImages(std::move(images), duration, state);
    images_->show(this->state());
  }
  void setImages(std::vector<ImagePtr> images, RefreshState state) {
    double duration = images.size() * 0.1;
    setImages(std::move(images), duration, state);
  }
  void setState(RefreshState state) override {
    RefreshStateFooterOf<Base>::setState(state);
    if (images_) images_->show(state);
  }

 protected:
  void prepare() override;
  void placeSubviews() override;

 private:
  std::shared_ptr<ImageView> gifView_;
  std::unique_ptr<RefreshStateImages> images_;
};

using RefreshAutoStateFooter = RefreshStateFooterOf<RefreshAutoFooter>;
using RefreshAutoGifFooter = RefreshGifFooterOf<RefreshAutoFooter>;
using RefreshBackStateFooter = RefreshStateFooterOf<RefreshBackFooter>;
using RefreshBackGifFooter = RefreshGifFooterOf<RefreshBackFooter>;

extern template class RefreshStateFooterOf<RefreshAutoFooter>;
extern template class RefreshStateFooterOf<RefreshBackFooter>;
extern template class RefreshGifFooterOf<RefreshAutoFooter>;
extern template class RefreshGifFooterOf<RefreshBackFooter>;

}  // namespace ui
