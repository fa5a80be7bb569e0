#pragma once
// Text with attributes over UTF-16 ranges. The runs always cover the whole text, in order, and
// adjacent runs with equal attributes are merged.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Utf16.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"

namespace ui {

enum class TextAlignment { Left, Center, Right, Justified, Natural };
enum class LineBreakMode {
  WordWrap,
  CharWrap,
  Clip,
  TruncatingHead,
  TruncatingTail,
  TruncatingMiddle
};
enum class UnderlineStyle { None = 0, Single = 1, Thick = 2, Double = 9 };

struct ParagraphStyle {
  double lineSpacing = 0;       // extra space between lines of a paragraph
  double paragraphSpacing = 0;  // extra space after a paragraph
  TextAlignment alignment = TextAlignment::Natural;
  LineBreakMode lineBreakMode = LineBreakMode::WordWrap;
  double firstLineHeadIndent = 0;
  double headIndent = 0;
  double minimumLineHeight = 0;
  double maximumLineHeight = 0;  // 0: no limit
  bool operator==(const ParagraphStyle&) const = default;
};

class Image;

// An image shown in the text in place of one object-replacement character (U+FFFC): it advances
// by the bounds' width and rises the bounds' height above the baseline, moved by their y.
struct TextAttachment {
  std::shared_ptr<Image> image;
  Rect bounds;
  bool operator==(const TextAttachment& o) const { return image == o.image && bounds == o.bounds; }
};

// Unset members leave the text's defaults (the label's font and colour, for instance).
struct TextAttributes {
  std::optional<Font> font;
  Color foregroundColor;  // no colour: unset
  Color backgroundColor;
  std::optional<UnderlineStyle> underlineStyle;
  Color underlineColor;
  std::optional<UnderlineStyle> strikethroughStyle;
  std::optional<double> kern;  // extra advance after each character
  std::optional<double> baselineOffset;
  std::optional<double> obliqueness;  // skew of the glyphs; the advance stays the same
  std::optional<ParagraphStyle> paragraphStyle;
  std::optional<std::string> link;
  std::optional<TextAttachment> attachment;

  // Sets every member that `o` sets.
  void merge(const TextAttributes& o);
  bool operator==(const TextAttributes&) const = default;
};

class AttributedString {
 public:
  struct Run {
    os::Range range;  // UTF-16
    TextAttributes attributes;
  };

  AttributedString() = default;
  explicit AttributedString(std::string text, TextAttributes attributes = {});
  // One attachment character carrying the attachment and no other attribute.
  static AttributedString withAttachment(TextAttachment attachment);

  const std::string& string() const { return text_; }
  size_t length() const { return length_; }  // UTF-16 units
  const std::vector<Run>& runs() const { return runs_; }

  // Attributes at a UTF-16 index (the last run's at the end); `effective` gets the run's range.
  TextAttributes attributesAt(size_t index, os::Range* effective = nullptr) const;
  // Merges into the attributes over the range (clamped to the text).
  void addAttributes(const TextAttributes& attributes, os::Range range);
  // Replaces the attributes over the range.
  void setAttributes(const TextAttributes& attributes, os::Range range);
  void append(const AttributedString& other);
  void append(const std::string& text, const TextAttributes& attributes = {});
  // Inserts at a UTF-16 index (clamped to the end); the inserted text keeps its own attributes.
  void insert(const AttributedString& other, size_t index);
  void replace(os::Range range,
               const std::string& text);  // new text takes the attributes at range.location
  AttributedString substring(os::Range range) const;
  bool operator==(const AttributedString&) const;

 private:
  void normalize();
  void applyOver(os::Range range, const std::function<void(TextAttributes&)>& change);
  void splitAt(size_t index);
  std::string text_;
  size_t length_ = 0;
  std::vector<Run> runs_;
};

}  // namespace ui
