/*
 * Keeps a row of segments, each with its own label, and one selected index into them, or
 * kNoSegment. Changes to titles, selection or text attributes end in refresh, which restyles every
 * label and asks for a new size and layout. The intrinsic size is measured from the labels, so
 * they have to be refreshed before it is read. A finger lifted inside the control picks a segment
 * by its position and sends ValueChanged; a selection set in code sends nothing.
 */
#include "platform/ui/SegmentedControl.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/TextLayout.h"

namespace ui {

SegmentedControl::SegmentedControl(const std::vector<std::string>& titles) {
  setBackgroundColor(Color::white(0.93));
  layer().setCornerRadius(8);
  for (size_t i = 0; i < titles.size(); ++i) insertSegment(titles[i], i);
  Size s = intrinsicContentSize();
  setFrame(Rect(0, 0, s.width, s.height));
}

void SegmentedControl::insertSegment(const std::string& title, size_t index, bool) {
  Segment seg;
  seg.title = title;
  seg.label = std::make_shared<Label>();
  seg.label->setTextAlignment(TextAlignment::Center);
  addSubview(seg.label);
  // An index past the end appends.
  index = std::min(index, segments_.size());
  segments_.insert(segments_.begin() + static_cast<long>(index), seg);
  // Keeps the same segment selected: with 1 selected, an insertion at 0 or 1 makes it 2, while one
  // at 2 leaves it alone.
  if (selected_ != kNoSegment && static_cast<size_t>(selected_) >= index) ++selected_;
  refresh();
}

void SegmentedControl::insertSegment(ImagePtr image, size_t index, bool animated) {
  insertSegment(std::string(), index, animated);
  // The call above may have capped the index, so it is capped again, now against the grown count:
  // index 10 with three segments went in at 3, and min(10, 4 - 1) finds it.
  segments_[std::min(index, segments_.size() - 1)].image = std::move(image);
}

void SegmentedControl::removeSegment(size_t index, bool) {
  if (index >= segments_.size()) return;
  segments_[index].label->removeFromSuperview();
  segments_.erase(segments_.begin() + static_cast<long>(index));
  // Removing the selected segment clears the selection; removing one before it moves the index
  // down, so 2 becomes 1 when segment 0 goes.
  if (selected_ == static_cast<long>(index)) selected_ = kNoSegment;
  else if (selected_ > static_cast<long>(index)) --selected_;
  refresh();
}

void SegmentedControl::removeAllSegments() {
  for (auto& s : segments_) s.label->removeFromSuperview();
  segments_.clear();
  selected_ = kNoSegment;
  refresh();
}

std::string SegmentedControl::titleForSegment(size_t index) const {
  return index < segments_.size() ? segments_[index].title : std::string();
}

void SegmentedControl::setTitle(const std::string& title, size_t index) {
  if (index >= segments_.size()) return;
  segments_[index].title = title;
  refresh();
}

ImagePtr SegmentedControl::imageForSegment(size_t index) const {
  return index < segments_.size() ? segments_[index].image : nullptr;
}

void SegmentedControl::setImage(ImagePtr image, size_t index) {
  if (index < segments_.size()) segments_[index].image = std::move(image);
}

bool SegmentedControl::isEnabledForSegment(size_t index) const {
  return index < segments_.size() && segments_[index].enabled;
}

void SegmentedControl::setEnabled(bool enabled, size_t index) {
  if (index < segments_.size()) segments_[index].enabled = enabled;
}

void SegmentedControl::setSelectedSegmentIndex(long index) {
  // A negative index or one past the end clears the selection. A disabled segment can still be
  // selected this way, as only taps check for that.
  selected_ = index >= 0 && static_cast<size_t>(index) < segments_.size() ? index : kNoSegment;
  refresh();
}

void SegmentedControl::setTitleTextAttributes(const TextAttributes& attrs, unsigned state) {
  // There are just two sets: a state with the selected bit goes to one, and every other state
  // shares the normal set.
  if (state & StateSelected) {
    selectedAttrs_ = attrs;
    hasSelectedAttrs_ = true;
  } else {
    normalAttrs_ = attrs;
  }
  refresh();
}

TextAttributes SegmentedControl::titleTextAttributes(unsigned state) const {
  // Until selected attributes are set, the selected title looks like the others.
  return (state & StateSelected) && hasSelectedAttrs_ ? selectedAttrs_ : normalAttrs_;
}

Rect SegmentedControl::segmentFrame(size_t index) const {
  if (segments_.empty()) return Rect();
  // In a control 300 wide with three segments, segment 1 starts at 100 and is 100 wide. The index
  // is not checked, so one past the end gives a frame outside the control.
  double w = bounds().width() / segments_.size();
  return Rect(w * index, 0, w, bounds().height());
}

Label* SegmentedControl::labelForSegment(size_t index) const {
  return index < segments_.size() ? segments_[index].label.get() : nullptr;
}

void SegmentedControl::refresh() {
  for (size_t i = 0; i < segments_.size(); ++i) {
    auto& s = segments_[i];
    TextAttributes attrs = titleTextAttributes(static_cast<long>(i) == selected_ ? StateSelected : StateNormal);
    s.label->setFont(attrs.font ? *attrs.font : Font::systemFont(13));
    s.label->setTextColor(attrs.foregroundColor ? attrs.foregroundColor : Color::black());
    s.label->setText(s.title);
  }
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

Size SegmentedControl::intrinsicContentSize() const {
  double widest = 0;
  for (const auto& s : segments_) widest = std::max(widest, s.label->intrinsicContentSize().width);
  // The widest label sets the width for all: 40 + 16, times three segments, makes 168. Without
  // segments the width is 0.
  return {std::ceil((widest + 16) * segments_.size()), 32};
}

void SegmentedControl::layoutSubviews() {
  Control::layoutSubviews();
  for (size_t i = 0; i < segments_.size(); ++i) segments_[i].label->setFrame(segmentFrame(i));
}

void SegmentedControl::touchesEnded(const Touches& touches, const Event& event) {
  Control::touchesEnded(touches, event);
  if (!isEnabled() || touches.empty() || segments_.empty()) return;
  Point p = touches.front()->locationIn(this);
  if (!bounds().contains(p)) return;
  // With three segments in a width of 300, x = 250 gives 2.5 and so segment 2. The cap guards
  // against rounding at the right edge.
  size_t index = std::min(segments_.size() - 1, static_cast<size_t>(p.x / (bounds().width() / segments_.size())));
  if (!segments_[index].enabled) return;
  selected_ = static_cast<long>(index);
  refresh();
  // Sent even if the tapped segment was already selected. A momentary control clears its selection
  // only afterwards, so the actions can still read which segment was tapped.
  sendActionsForControlEvents(ValueChanged);
  if (momentary_) {
    selected_ = kNoSegment;
    refresh();
  }
}

}  // namespace ui
