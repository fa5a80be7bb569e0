#pragma once
// The weekly champion card: a background picture overhanging the view's frame by 15 points on
// every side, a white two-line greeting over it, which the ranking writes into alertTitleLab,
// and a close mark just below the frame. The card never closes itself: the mark lies outside the
// frame, so a touch on it reaches whatever shows the card (the pop-up's mask). Not made from
// interface files. Main thread only.
#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLRankingWeekCrunchiesAlertView : public ui::View {
 public:
  explicit PLRankingWeekCrunchiesAlertView(const ui::Rect& frame);

  ui::ImageView& bgImgView() const { return *bgImgView_; }
  ui::Label& alertTitleLab() const { return *alertTitleLab_; }
  void setAlertTitleLab(std::shared_ptr<ui::Label> label);
  ui::Button& closeButton() const { return *closeButton_; }
  // Kept for a caller that wants to hear of a dismissal; the card itself never calls it.
  const std::function<void()>& rankingAlertDismissBlock() const {
    return rankingAlertDismissBlock_;
  }
  void setRankingAlertDismissBlock(std::function<void()> block) {
    rankingAlertDismissBlock_ = std::move(block);
  }

 private:
  std::shared_ptr<ui::ImageView> bgImgView_;
  std::shared_ptr<ui::Label> alertTitleLab_;
  std::shared_ptr<ui::Button> closeButton_;
  std::function<void()> rankingAlertDismissBlock_;
};
