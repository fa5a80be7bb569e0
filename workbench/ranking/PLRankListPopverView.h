#pragma once
// Two views of the ranking board. The filter list: one 48-point row per choice under the filter
// bar, the current choice checked, over a shade that covers the screen below it; a choice calls
// the block with its index, then the list closes, telling its delegate. The explanation card
// "指标说明": a white card with a scrolling body of the explanation texts and a close button under
// it. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"
#include "ui/widgets/PLPopViewDelegate.h"

class PLRankListPopverView : public ui::View {
 public:
  static constexpr double kRowHeight = 48;

  // A filter list of the choices (full screen width, 36 points a choice until shown).
  static std::shared_ptr<PLRankListPopverView> popoverRankListView(
      const std::vector<std::string>& contents);
  // The explanation card, w x h.
  static std::shared_ptr<PLRankListPopverView> explainCard(double width, double height);

  // Builds the rows at (x, y), checks the given indexes and shows shade and list above the
  // screen's content.
  void showToPoint(const std::vector<int64_t>& lastChoosed,
                   std::function<void(const std::vector<int64_t>&)> block, double x, double y);
  // Takes shade and list off the screen.
  void remove();
  // A tap on the shade: tells the delegate, then removes.
  void tapGesture();

  double pointY() const { return pointY_; }
  void setPointY(double y) { pointY_ = y; }
  std::weak_ptr<PLPopViewDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<PLPopViewDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::vector<std::string>& rankListTitles() const { return rankListTitles_; }
  std::shared_ptr<ui::View> shadeView();
  // The card's close action.
  void setDismissClick(std::function<void()> click) { dismissClick_ = std::move(click); }
  ui::Button* closeButton() const { return closeButton_.get(); }
  ui::ScrollView* explainScrollView() const { return scrollView_.get(); }
  // The rows of the list, by index.
  const std::vector<std::shared_ptr<ui::View>>& rows() const { return rows_; }

 private:
  void makeRankListView(const std::vector<int64_t>& lastChoosed);
  void configTargitExplainUI(double width, double height);
  void chose(int64_t index);

  double pointY_ = 0;
  std::function<void(const std::vector<int64_t>&)> filterTaskBlock_;
  std::weak_ptr<PLPopViewDelegate> delegate_;
  std::function<void()> dismissClick_;
  std::vector<std::string> rankListTitles_;
  std::shared_ptr<ui::View> shadeView_;
  std::vector<std::shared_ptr<ui::View>> rows_;
  std::shared_ptr<ui::Button> closeButton_;
  std::shared_ptr<ui::ScrollView> scrollView_;
};
