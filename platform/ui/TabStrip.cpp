/*
 * Turns a list of titles into buttons with a dot view apiece and one indicator line, and keeps
 * them in step with a paged container. Taps, calls from code and settled pages meet in one select
 * routine, whose two flags decide whether the container is told and whether the delegate hears of
 * a tap. Titles, buttons and dots run in parallel by index and are rebuilt together. Setters store
 * a look, then repaint the items or ask for a layout, and frames are worked out in the layout pass
 * alone.
 */
#include "platform/ui/TabStrip.h"

#include <algorithm>
#include <cmath>

#include "platform/os/MainQueue.h"
#include "platform/ui/PagedListContainer.h"

namespace ui {

TabStrip::TabStrip(const Rect& frame) : View(frame) {
  indicator_ = std::make_shared<View>();
  indicator_->setBackgroundColor(Color::rgba255(255, 0, 0));
  indicator_->setUserInteractionEnabled(false);
  addSubview(indicator_);
}

TabStrip::~TabStrip() {
  if (auto container = container_.lock()) {
    // The strip holds the container weakly, so the container may live on; clearing its handlers
    // drops closures that have no strip left to act on.
    container->setPageSettledHandler(nullptr);
    container->setScrollHandler(nullptr);
  }
}

void TabStrip::setTitles(std::vector<std::string> titles) {
  OS_ASSERT_MAIN_THREAD();
  titles_ = std::move(titles);
  rebuild();
}

void TabStrip::setTitleColor(Color color) {
  titleColor_ = color;
  refreshItems();
}

void TabStrip::setTitleSelectedColor(Color color) {
  titleSelectedColor_ = color;
  refreshItems();
}

void TabStrip::setTitleFont(Font font) {
  titleFont_ = std::move(font);
  refreshItems();
}

void TabStrip::setTitleLabelZoomEnabled(bool on) {
  zoom_ = on;
  refreshItems();
}

void TabStrip::setTitleLabelZoomScale(double scale) {
  zoomScale_ = scale;
  refreshItems();
}

void TabStrip::setAverageCellSpacingEnabled(bool on) {
  average_ = on;
  setNeedsLayout();
}

void TabStrip::setCellSpacing(double spacing) {
  cellSpacing_ = spacing;
  setNeedsLayout();
}

void TabStrip::setIndicatorLineColor(Color color) {
  indicator_->setBackgroundColor(color);
}

void TabStrip::setIndicatorLineWidth(double width) {
  indicatorWidth_ = width > 0 ? width : 0;
  setNeedsLayout();
}

void TabStrip::setListContainer(const std::shared_ptr<PagedListContainer>& container) {
  OS_ASSERT_MAIN_THREAD();
  // The former container is cut loose first, or its swipes would go on moving this strip's
  // selection.
  if (auto old = container_.lock()) {
    old->setPageSettledHandler(nullptr);
    old->setScrollHandler(nullptr);
  }
  container_ = container;
  if (!container) return;
  std::weak_ptr<TabStrip> weak = weakSelf<TabStrip>();
  container->setPageSettledHandler([weak](int64_t index) {
    // Marked as coming from the container, so select does not send the page straight back to it.
    if (auto strip = weak.lock()) strip->select(index, false, true);
  });
  container->setScrollHandler([weak](double position) {
    if (auto strip = weak.lock()) strip->containerScrolled(position);
  });
  container->setDefaultSelectedIndex(selected_);
}

void TabStrip::setDefaultSelectedIndex(int64_t index) {
  // Just the lower bound is applied, since the titles may come later; rebuild brings an index past
  // the end back into range.
  selected_ = std::max<int64_t>(0, index);
  if (auto container = container_.lock()) container->setDefaultSelectedIndex(selected_);
  refreshItems();
}

void TabStrip::selectItemAtIndex(int64_t index) {
  select(index, false, false);
}

Button* TabStrip::itemAtIndex(int64_t index) const {
  if (index < 0 || index >= static_cast<int64_t>(items_.size())) return nullptr;
  return items_[static_cast<size_t>(index)].get();
}

void TabStrip::setDotStates(std::vector<bool> states) {
  OS_ASSERT_MAIN_THREAD();
  dotStates_ = std::move(states);
  refreshItems();
}

void TabStrip::setDotSize(Size size) {
  dotSize_ = size;
  setNeedsLayout();
}

void TabStrip::setDotColor(Color color) {
  dotColor_ = color;
  refreshItems();
}

View* TabStrip::dotAtIndex(int64_t index) const {
  if (index < 0 || index >= static_cast<int64_t>(dots_.size())) return nullptr;
  return dots_[static_cast<size_t>(index)].get();
}

void TabStrip::reloadData() {
  OS_ASSERT_MAIN_THREAD();
  rebuild();
  if (auto container = container_.lock()) container->reloadData();
}

void TabStrip::rebuild() {
  for (auto& item : items_) item->removeFromSuperview();
  for (auto& dot : dots_) dot->removeFromSuperview();
  items_.clear();
  dots_.clear();
  for (size_t i = 0; i < titles_.size(); ++i) {
    auto item = Button::make();
    item->setTitle(titles_[i]);
    const auto index = static_cast<int64_t>(i);
    std::weak_ptr<TabStrip> weak = weakSelf<TabStrip>();
    item->addAction(
        [weak, index](Control&) {
          if (auto strip = weak.lock()) strip->select(index, true, false);
        },
        TouchUpInside);
    // Buttons go to the back, which leaves the indicator and the dots drawn over them; both ignore
    // touches, so a tap there still reaches the button.
    insertSubview(item, 0);
    items_.push_back(item);
    auto dot = std::make_shared<View>();
    dot->setUserInteractionEnabled(false);
    addSubview(dot);
    dots_.push_back(dot);
  }
  // Index 4 with three new titles becomes 2; with no titles it becomes 0 rather than -1.
  if (selected_ >= static_cast<int64_t>(items_.size()))
    selected_ = std::max<int64_t>(0, static_cast<int64_t>(items_.size()) - 1);
  refreshItems();
}

void TabStrip::refreshItems() {
  for (size_t i = 0; i < items_.size(); ++i) {
    const bool chosen = static_cast<int64_t>(i) == selected_;
    auto& item = *items_[i];
    item.setSelected(chosen);
    // Both colours are set again here because a swipe's blending overwrites them for both states.
    item.setTitleColor(titleColor_, StateNormal);
    item.setTitleColor(titleSelectedColor_, StateSelected);
    // By default 15 points grow to 18 with the zoom on. A new font changes the text's width, hence
    // the layout request at the end.
    item.titleLabel().setFont(
        chosen && zoom_ ? titleFont_.withSize(titleFont_.pointSize() * zoomScale_) : titleFont_);
    auto& dot = *dots_[i];
    dot.setBackgroundColor(dotColor_);
    dot.setHidden(i >= dotStates_.size() || !dotStates_[i]);
  }
  setNeedsLayout();
}

namespace {
Color blendColor(const Color& from, const Color& to, double t) {
  // A t of 0 gives the first colour and 1 the second; a channel going from 0.2 to 1.0 is 0.4 at t
  // 0.25.
  auto mix = [t](double a, double b) { return a + (b - a) * t; };
  return Color(mix(from.red(), to.red()), mix(from.green(), to.green()),
               mix(from.blue(), to.blue()), mix(from.alpha(), to.alpha()));
}
}  // namespace

void TabStrip::containerScrolled(double position) {
  if (!gradient_ || items_.empty()) return;
  const double last = static_cast<double>(items_.size() - 1);
  // Beyond either end the position counts as the end page, so a bounce at -0.3 becomes 0 and takes
  // the settled path below.
  position = std::clamp(position, 0.0, last);
  const auto left = static_cast<size_t>(std::floor(position));
  const double t = position - static_cast<double>(left);
  // A settled page leaves the colours to the selection.
  if (t == 0) return refreshItems();
  const size_t right = std::min(left + 1, items_.size() - 1);
  for (size_t i = 0; i < items_.size(); ++i) {
    Color color = titleColor_;
    // At position 1.25, title 1 has gone a quarter of the way to the normal colour and title 2 a
    // quarter of the way to the selected one.
    if (i == left) color = blendColor(titleSelectedColor_, titleColor_, t);
    if (i == right) color = blendColor(titleColor_, titleSelectedColor_, t);
    items_[i]->setTitleColor(color, StateNormal);
    // The selection stays put while the pages move, so the title marked selected needs the blended
    // colour too.
    items_[i]->setTitleColor(color, StateSelected);
  }
}

void TabStrip::select(int64_t index, bool tapped, bool fromContainer) {
  OS_ASSERT_MAIN_THREAD();
  if (index < 0 || index >= static_cast<int64_t>(items_.size())) return;
  selected_ = index;
  refreshItems();
  // Fonts and indicator are in place before the container and the delegate hear of the change, so
  // both may read the frames. Selecting the current index again runs the same steps.
  layoutIfNeeded();
  if (!fromContainer)
    if (auto container = container_.lock()) container->didClickSelectedItemAtIndex(index);
  auto delegate = delegate_.lock();
  if (!delegate) return;
  delegate->tabStripDidSelectItemAtIndex(*this, index);
  if (tapped) delegate->tabStripDidClickSelectedItemAtIndex(*this, index);
}

void TabStrip::layoutSubviews() {
  View::layoutSubviews();
  const Rect b = bounds();
  const double count = static_cast<double>(items_.size());
  double x = 0;
  for (auto& item : items_) {
    const double textWidth = item->titleLabel().sizeThatFits({1e6, b.height()}).width;
    // A strip 320 wide gives four titles 80 each; with even spacing off, a text 60 wide plus a
    // spacing of 20 takes 80.
    const double width = average_ ? (count > 0 ? b.width() / count : 0) : textWidth + cellSpacing_;
    item->setFrame({x, 0, width, b.height()});
    x += width;
  }
  for (size_t i = 0; i < dots_.size(); ++i) {
    // The dots read the item frames set just above. With an item's middle at (40, 20), text of 30
    // by 18 and a dot of 10 by 10, the dot's corner lands at (55, 6).
    const Rect item = items_[i]->frame();
    const double textWidth = items_[i]->titleLabel().sizeThatFits({1e6, b.height()}).width;
    const double textHeight = items_[i]->titleLabel().sizeThatFits({1e6, b.height()}).height;
    // Beside the top-right corner of the title's text.
    dots_[i]->setFrame({item.midX() + textWidth / 2,
                        item.midY() - textHeight / 2 - dotSize_.height / 2, dotSize_.width,
                        dotSize_.height});
    dots_[i]->layer().setCornerRadius(dotSize_.height / 2);
  }
  if (Button* chosen = itemAtIndex(selected_)) {
    const double textWidth = indicatorWidth_ > 0
                                 ? indicatorWidth_
                                 : chosen->titleLabel().sizeThatFits({1e6, b.height()}).width;
    indicator_->setHidden(false);
    indicator_->setFrame({chosen->frame().midX() - textWidth / 2, b.height() - kIndicatorHeight,
                          textWidth, kIndicatorHeight});
  } else {
    indicator_->setHidden(true);
  }
}

}  // namespace ui
