#pragma once
// Pull-to-refresh headers. A header sits above the content; dragging the content down past the
// header's height makes it "pulling", and letting go there starts refreshing: the header stays
// in view (the top inset grows by its height) and the refreshing block runs once that move has
// finished (kFastAnimationDuration later). endRefreshing() gives the inset back.
//
//   RefreshHeader        the behaviour, nothing drawn
//   RefreshStateHeader   a state title and a last-updated line
//   RefreshGifHeader     animation frames per state left of the title
#include <functional>
#include <optional>
#include <string>

#include "platform/ui/RefreshComponent.h"

namespace ui {

class RefreshHeader : public RefreshComponent {
 public:
  static constexpr double kHeight = 54;

  // Content inset at the top that the header stays clear of (a header placed under a bar).
  double ignoredScrollViewContentInsetTop() const { return ignoredInsetTop_; }
  void setIgnoredScrollViewContentInsetTop(double v);
  // When the last refresh ended (seconds since 1970), kept in memory per key.
  const std::string& lastUpdatedTimeKey() const { return lastUpdatedTimeKey_; }
  void setLastUpdatedTimeKey(const std::string& key) { lastUpdatedTimeKey_ = key; }
  std::optional<double> lastUpdatedTime() const;

  void setState(RefreshState state) override;
  void beginRefreshing() override;

  void scrollViewContentOffsetDidChange(ScrollView& scrollView) override;
  void scrollViewPanStateDidChange(ScrollView& scrollView, GestureState state) override;

 protected:
  void prepare() override;
  Rect frameInScrollView() const override;

 private:
  double ignoredInsetTop_ = 0;
  double insetDelta_ = 0;  // what refreshing added to the top inset
  std::string lastUpdatedTimeKey_ = "RefreshHeaderLastUpdatedTime";
};

class RefreshStateHeader : public RefreshHeader {
 public:
  Label& stateLabel() const { return *stateLabel_; }
  Label& lastUpdatedTimeLabel() const { return *timeLabel_; }
  void setTitle(const std::string& title, RefreshState state);
  // Space between the frames (RefreshGifHeader) and the title.
  double labelLeftInset() const { return labelLeftInset_; }
  void setLabelLeftInset(double v) {
    labelLeftInset_ = v;
    setNeedsLayout();
  }
  // The text of the last-updated line from the time of the last refresh (none before the first).
  void setLastUpdatedTimeText(std::function<std::string(std::optional<double>)> text);

  void setState(RefreshState state) override;

 protected:
  void prepare() override;
  void placeSubviews() override;
  // Width of the longer of the two texts.
  double textWidth() const;

 private:
  void refreshTimeLabel();
  std::shared_ptr<Label> stateLabel_;
  std::shared_ptr<Label> timeLabel_;
  std::unique_ptr<RefreshStateTitles> titles_;
  std::function<std::string(std::optional<double>)> timeText_;
  double labelLeftInset_ = 25;
};

class RefreshGifHeader : public RefreshStateHeader {
 public:
  ImageView& gifView() const { return *gifView_; }
  void setImages(std::vector<ImagePtr> images, double duration, RefreshState state);
  // Ten frames a second.
  void setImages(std::vector<ImagePtr> images, RefreshState state);

  void setState(RefreshState state) override;
  void setPullingPercent(double percent) override;

 protected:
  void prepare() override;
  void placeSubviews() override;

 private:
  std::shared_ptr<ImageView> gifView_;
  std::unique_ptr<RefreshStateImages> images_;
};

}  // namespace ui
