/*
 * Keeps a strip of tabs, the selected tab's title and a movable underline in step with a paging
 * view that the owner drives. setItemLeftMargin comes first, since the underline calls read the
 * tab frames, showIndex_ and totalWidth_ it leaves behind. A tap changes the selection and calls
 * the block but does not move the underline; that happens when the owner reports a page or a
 * scroll ratio back.
 */
#include "ui/widgets/PLMenuView.h"

#include <cmath>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"

PLMenuView::PLMenuView(const ui::Rect& frame) : ui::View(frame) {
  setBackgroundColor(PLColorFromHex("#FFFFFF"));
}

void PLMenuView::setItemLeftMargin(double leftMargin, double centerMargin,
                                   const std::vector<double>& widths,
                                   const std::vector<std::string>& names,
                                   const std::string& norColor, const std::string& selColor,
                                   const ui::Font& font, int64_t showIndex,
                                   MenuBlock lastMenuChooseBlock) {
  OS_ASSERT_MAIN_THREAD();
  // line_ is not touched by a rebuild, so call setLineBottomMargin again to place it for the new
  // tabs.
  for (const auto& tab : buttons_) tab->removeFromSuperview();
  buttons_.clear();
  rightButton_.reset();
  sting_.clear();
  double h = bounds().height();
  double left = leftMargin;
  for (size_t i = 0; i < names.size(); ++i) {
    auto tab = makeButtonTitle(names[i], norColor, selColor, font);
    // A showIndex that matches no tab leaves all of them unselected, sting_ empty and rightButton_
    // null.
    bool selected = static_cast<int64_t>(i) == showIndex;
    tab->setSelected(selected);
    addSubview(tab);
    // Missing widths count as 0, while surplus widths still enter totalWidth_ below.
    double width = i < widths.size() ? widths[i] : 0;
    double height = h - centerMargin;
    double centreY = h / 2 + centerMargin;
    tab->setFrame(ui::Rect(left, centreY - height / 2, width, height));
    tab->setTag(static_cast<long>(i + 1));
    left += width;
    buttons_.push_back(tab);
    if (selected) {
      rightButton_ = tab;
      sting_ = names[i];
    }
  }
  widths_ = widths;
  menuBlcok_ = std::move(lastMenuChooseBlock);
  totalWidth_ = 0;
  for (double w : widths) totalWidth_ += w;
  showIndex_ = showIndex;
}

std::shared_ptr<ui::Button> PLMenuView::makeButtonTitle(const std::string& title,
                                                        const std::string& norColor,
                                                        const std::string& selColor,
                                                        const ui::Font& font) {
  auto tab = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  if (!PLString::isNilOrEmpty(title)) {
    tab->setTitle(title, ui::StateNormal);
    tab->setTitleColor(PLColorFromHex(norColor), ui::StateNormal);
    tab->setTitleColor(PLColorFromHex(selColor), ui::StateSelected);
    tab->titleLabel().setFont(font);
  }
  // The menu owns its tabs and a tab owns this action, so a strong pointer would keep the menu
  // alive for good.
  std::weak_ptr<PLMenuView> weak = self<PLMenuView>();
  tab->addAction(
      [weak](ui::Control& control) {
        if (auto menu = weak.lock()) menu->click(static_cast<ui::Button&>(control));
      },
      ui::TouchUpInside);
  // A tab never shows a pressed look.
  tab->addAction([](ui::Control& control) { control.setHighlighted(false); }, ui::AllTouchEvents);
  return tab;
}

void PLMenuView::click(ui::Button& tab) {
  OS_ASSERT_MAIN_THREAD();
  if (tab.tag() == oldTag_) return;
  // Selection first, so the block already finds the new title in sting().
  buttonsChanged(tab);
  if (menuBlcok_) menuBlcok_(tab.tag());
}

void PLMenuView::buttonsChanged(ui::Button& tab) {
  // Clearing all tabs before setting one leaves a single tab selected, whatever the state before.
  // rightButton_ is not updated here and stays the tab selected at build time.
  for (const auto& other : buttons_) other->setSelected(false);
  tab.setSelected(true);
  sting_ = tab.titleForState(ui::StateNormal).value_or("");
}

void PLMenuView::setLineBottomMargin(double bottomMargin, double width, double height,
                                     const std::string& color) {
  OS_ASSERT_MAIN_THREAD();
  if (line_) line_->removeFromSuperview();
  line_ = std::make_shared<ui::View>();
  line_->setBackgroundColor(PLColorFromHex(color));
  addSubview(line_);
  double centreX = buttons_.empty() ? 0 : buttons_.front()->frame().midX();
  double bottom = bounds().height() - bottomMargin;
  line_->setFrame(ui::Rect(centreX - width / 2, bottom - height, width, height));
  // Shifts from the first tab by a whole percentage of the total width. With index 1 of 4 tabs and
  // a total of 320, q is 25 and the line moves 80 points, the width of one 80-point tab.
  if (showIndex_ >= 1) {
    int64_t count = static_cast<int64_t>(buttons_.size());
    int64_t q = count == 0 ? 0 : showIndex_ * 100 / count;
    line_->setCenter(
        {line_->center().x + totalWidth_ * static_cast<double>(q) / 100, line_->center().y});
  }
  line_->layer().setCornerRadius(height / 2);
  line_->setClipsToBounds(true);
  bringSubviewToFront(line_.get());
}

void PLMenuView::addBottomLineMarginLeft(double left, double right, double height,
                                         const std::string& color) {
  OS_ASSERT_MAIN_THREAD();
  // Held weakly: the view hierarchy owns this line, and the pointer empties itself once the line
  // is gone.
  if (auto old = bottomLine_.lock()) old->removeFromSuperview();
  auto hairline = std::make_shared<ui::View>(
      ui::Rect(left, bounds().height() - height, bounds().width() - left - right, height));
  hairline->setBackgroundColor(PLColorFromHex(color));
  addSubview(hairline);
  bottomLine_ = hairline;
}

void PLMenuView::makeBottomLineMovingWithScrollViewRatio(double ratio) {
  OS_ASSERT_MAIN_THREAD();
  if (!line_ || buttons_.empty()) return;
  // Splits the position into a tab d and the fraction beyond it, then moves by that fraction of
  // the distance between neighbouring centres. With abutting tabs of 60, 80 and 100 starting at 0,
  // ratio 0.5 gives p 1.5, d 1 and step 90, so the centre is 100 + 45 = 145.
  int64_t n = static_cast<int64_t>(buttons_.size());
  double p = static_cast<double>(n) * ratio;
  double floorP = std::floor(p);
  double step = 0;
  int64_t d = 0;
  if (floorP < 0) {
    // Pulled beyond the first page.
    step = buttons_.front()->frame().width() / 2;
  } else if (floorP >= static_cast<double>(n)) {
    // Beyond the last page: stay under the last tab.
    d = n - 1;
    p = static_cast<double>(d);
  } else {
    d = static_cast<int64_t>(floorP);
    step = buttons_[static_cast<size_t>(d)]->frame().width() / 2;
    if (d + 1 < n) step += buttons_[static_cast<size_t>(d + 1)]->frame().width() / 2;
  }
  double first = buttons_.front()->frame().midX();
  double centre = first + (p - static_cast<double>(d)) * step +
                  (buttons_[static_cast<size_t>(d)]->frame().midX() - first);
  line_->setCenter({centre, line_->center().y});
}

void PLMenuView::makeButtonsSelectedChangingWithResultPage(int64_t page) {
  OS_ASSERT_MAIN_THREAD();
  if (page < 0 || page >= static_cast<int64_t>(buttons_.size())) return;
  buttonsChanged(*buttons_[static_cast<size_t>(page)]);
  // Up to rounding, the multiplication by the tab count undoes this division, which puts the line
  // on that tab's centre.
  makeBottomLineMovingWithScrollViewRatio(static_cast<double>(page) /
                                          static_cast<double>(buttons_.size()));
}

void PLMenuView::makeButtonsSelectedChangingWithResultScrollViewPage(int64_t page) {
  OS_ASSERT_MAIN_THREAD();
  if (page < 0 || page >= static_cast<int64_t>(buttons_.size())) return;
  buttonsChanged(*buttons_[static_cast<size_t>(page)]);
}
