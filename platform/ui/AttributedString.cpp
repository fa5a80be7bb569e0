/*
 * Keeps a UTF-8 string beside a list of attribute runs measured in UTF-16 units, and edits the two
 * together. Attribute changes cut the runs at the ends of a range, change those inside it and
 * normalize; text edits are put together from substring and append, which shift the run offsets
 * and normalize as well. Ranges are clamped to the text's length before use.
 */
#include "platform/ui/AttributedString.h"

#include <algorithm>

namespace ui {

// An unset member of `o` cannot clear one here; that takes setAttributes. UnderlineStyle::None is
// a set value, so it does override.
void TextAttributes::merge(const TextAttributes& o) {
  if (o.font) font = o.font;
  if (o.foregroundColor) foregroundColor = o.foregroundColor;
  if (o.backgroundColor) backgroundColor = o.backgroundColor;
  if (o.underlineStyle) underlineStyle = o.underlineStyle;
  if (o.underlineColor) underlineColor = o.underlineColor;
  if (o.strikethroughStyle) strikethroughStyle = o.strikethroughStyle;
  if (o.kern) kern = o.kern;
  if (o.baselineOffset) baselineOffset = o.baselineOffset;
  if (o.obliqueness) obliqueness = o.obliqueness;
  if (o.paragraphStyle) paragraphStyle = o.paragraphStyle;
  if (o.link) link = o.link;
  if (o.attachment) attachment = o.attachment;
}

AttributedString::AttributedString(std::string text, TextAttributes attributes)
    : text_(std::move(text)), length_(os::utf16Length(text_)) {
  // Empty text gets no run, so the attributes passed with it are dropped.
  if (length_ > 0) runs_.push_back({{0, length_}, std::move(attributes)});
}

AttributedString AttributedString::withAttachment(TextAttachment attachment) {
  TextAttributes attributes;
  attributes.attachment = std::move(attachment);
  // The UTF-8 bytes of U+FFFC, a single UTF-16 unit, so the attachment's run is {0, 1}.
  return AttributedString("\xEF\xBF\xBC", std::move(attributes));
}

void AttributedString::insert(const AttributedString& other, size_t index) {
  index = std::min(index, length_);
  // Built aside and moved in at the end, so `other` may be this string itself.
  AttributedString result = substring({0, index});
  result.append(other);
  result.append(substring({index, length_ - index}));
  *this = std::move(result);
}

TextAttributes AttributedString::attributesAt(size_t index, os::Range* effective) const {
  if (runs_.empty()) {
    if (effective) *effective = {0, 0};
    return {};
  }
  // Runs are contiguous from 0, so the first one that ends past the index holds it; an index at or
  // past the length falls through to the last run.
  for (const auto& run : runs_) {
    if (index < run.range.end()) {
      if (effective) *effective = run.range;
      return run.attributes;
    }
  }
  if (effective) *effective = runs_.back().range;
  return runs_.back().attributes;
}

void AttributedString::splitAt(size_t index) {
  for (size_t i = 0; i < runs_.size(); ++i) {
    Run& r = runs_[i];
    // Strict on both sides: an index on a run's edge needs no cut and must not make an empty run.
    // Cutting {0, 10} at 4 gives {0, 4} and {4, 6}.
    if (index > r.range.location && index < r.range.end()) {
      // Built before the length is shortened, since its own length comes from the old end.
      Run tail{{index, r.range.end() - index}, r.attributes};
      r.range.length = index - r.range.location;
      runs_.insert(runs_.begin() + static_cast<long>(i) + 1, tail);
      return;
    }
  }
}

void AttributedString::applyOver(os::Range range,
                                 const std::function<void(TextAttributes&)>& change) {
  size_t start = std::min(range.location, length_);
  size_t end = std::min(range.end(), length_);
  if (start >= end) return;
  // After both cuts a run lies wholly inside or wholly outside the range, so the containment test
  // below misses no part of it.
  splitAt(start);
  splitAt(end);
  for (auto& r : runs_)
    if (r.range.location >= start && r.range.end() <= end) change(r.attributes);
  normalize();
}

void AttributedString::addAttributes(const TextAttributes& attributes, os::Range range) {
  applyOver(range, [&](TextAttributes& a) { a.merge(attributes); });
}

void AttributedString::setAttributes(const TextAttributes& attributes, os::Range range) {
  applyOver(range, [&](TextAttributes& a) { a = attributes; });
}

void AttributedString::append(const AttributedString& other) {
  // The old length is what the added runs shift by: after "ab", a run {0, 2} becomes {2, 2}.
  size_t offset = length_;
  text_ += other.text_;
  length_ += other.length_;
  for (auto run : other.runs_) {
    run.range.location += offset;
    runs_.push_back(std::move(run));
  }
  normalize();
}

void AttributedString::append(const std::string& text, const TextAttributes& attributes) {
  append(AttributedString(text, attributes));
}

void AttributedString::replace(os::Range range, const std::string& text) {
  size_t start = std::min(range.location, length_);
  size_t end = std::min(range.end(), length_);
  // Read before the text is cut. At the end of the text this gives the last run's attributes, so
  // added text continues its style.
  TextAttributes attrs = attributesAt(start);
  AttributedString head = substring({0, start});
  AttributedString tail = substring({end, length_ - end});
  head.append(AttributedString(text, attrs));
  head.append(tail);
  *this = std::move(head);
}

AttributedString AttributedString::substring(os::Range range) const {
  size_t start = std::min(range.location, length_);
  size_t end = std::min(range.end(), length_);
  AttributedString out;
  out.text_ = os::utf16Substring(text_, start, end - start);
  out.length_ = end - start;
  for (const auto& r : runs_) {
    // Overlap of the run with the range, rebased to the new start: run {2, 6} cut to 4..10
    // overlaps at 4..8 and becomes {0, 4}.
    size_t a = std::max(start, r.range.location), b = std::min(end, r.range.end());
    if (a < b) out.runs_.push_back({{a - start, b - a}, r.attributes});
  }
  out.normalize();
  return out;
}

// Comparing run by run is enough because normalize leaves just one way to divide equally styled
// text.
bool AttributedString::operator==(const AttributedString& o) const {
  if (text_ != o.text_ || runs_.size() != o.runs_.size()) return false;
  for (size_t i = 0; i < runs_.size(); ++i)
    if (!(runs_[i].range == o.runs_[i].range) || !(runs_[i].attributes == o.runs_[i].attributes))
      return false;
  return true;
}

void AttributedString::normalize() {
  std::vector<Run> out;
  for (auto& r : runs_) {
    if (r.range.length == 0) continue;
    if (!out.empty() && out.back().attributes == r.attributes &&
        out.back().range.end() == r.range.location)
      out.back().range.length += r.range.length;
    else
      out.push_back(std::move(r));
  }
  runs_ = std::move(out);
}

}  // namespace ui
