#pragma once
// Text measuring and line breaking, the same everywhere so that frames are testable and what is
// measured is what the host's page draws: each composed character advances as far as its glyph in
// the font's face (FontFace.h: Noto Sans CJK SC, regular or bold by the font's weight) at the
// font's size, plus any kern; marks on a character add nothing, and a character the face lacks
// or an emoji sequence takes 1.0 x the size. A line is 1.4 x the largest font size on it, plus
// the paragraph's line spacing between lines. Word wrapping breaks where the Unicode
// line-breaking rules allow (ICU's, Chinese locale): after spaces, between CJK characters, never
// before closing punctuation nor inside a number or a word; a word longer than the line breaks by
// characters. Character wrapping breaks between any two composed characters. Spaces at the end
// of a line hang and do not count towards its width. A line feed always ends a line.
#include <string>
#include <vector>

#include "platform/os/Utf16.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Geometry.h"

namespace ui {

struct TextLine {
  os::Range range;    // UTF-16, including the hanging spaces and the line feed
  double width = 0;   // without hanging spaces
  double height = 0;  // 1.4 x the largest font size on the line
  double y = 0;       // top of the line from the top of the text
  bool truncated = false;
};

struct TextLayoutResult {
  std::vector<TextLine> lines;
  Size size;  // widest line, total height (line spacing between lines only)
};

// Lays out the text in lines no wider than maxWidth (kGreatestFiniteMagnitude: no limit).
// maxLines 0 means no limit. Clip and truncating modes wrap by words like the word mode; with
// a line limit, the last kept line is marked truncated when text remains.
TextLayoutResult layoutText(const AttributedString& text, const Font& defaultFont, double maxWidth,
                            int maxLines = 0, LineBreakMode mode = LineBreakMode::WordWrap);

// Width of the text on one line, without wrapping (line feeds ignored).
double textWidth(const std::string& text, const Font& font);
double textWidth(const AttributedString& text, const Font& defaultFont);
// Single-line size: widest line by line feeds, lines x line height. "" gives 0 x 0.
Size textSize(const std::string& text, const Font& font);

enum StringDrawingOptions : unsigned {
  UsesLineFragmentOrigin = 1 << 0,  // multi-line layout within the width
  UsesFontLeading = 1 << 1,
  TruncatesLastVisibleLine = 1 << 2,  // only lines that fit the height are counted
};

// The bounding rectangle of the text drawn within `size`: multi-line with UsesLineFragmentOrigin,
// otherwise one line whatever the width. Not rounded.
Rect boundingRect(const std::string& text, Size size, unsigned options,
                  const TextAttributes& attributes);
Rect boundingRect(const AttributedString& text, Size size, unsigned options);

// The text cut to fit `width` with an ellipsis ("…") at the mode's end; the text itself when it
// fits or the mode does not truncate. An attributed text's ellipsis takes the attributes of the
// character beside it.
std::string truncateText(const std::string& text, const Font& font, double width,
                         LineBreakMode mode);
AttributedString truncateText(const AttributedString& text, const Font& font, double width,
                              LineBreakMode mode);

// A laid-out line as it is drawn: its part of the text without the line feed, and its width
// without hanging spaces. When a line limit cut the text and the mode truncates, the last line
// shows the rest of its paragraph cut to the width with "…" (also when later paragraphs are left
// out), as a phone draws it.
struct ShownLine {
  AttributedString text;
  double width = 0;
  double y = 0;
  double height = 0;
};
std::vector<ShownLine> shownLines(const AttributedString& text, const Font& defaultFont,
                                  const TextLayoutResult& layout, double maxWidth,
                                  LineBreakMode mode);

// The UTF-16 index of the character under a point of the laid-out text (within the layout's
// width and alignment), or os::NotFound when the point is on no character.
size_t characterIndexAtPoint(const AttributedString& text, const Font& defaultFont, double width,
                             TextAlignment alignment, int maxLines, LineBreakMode mode,
                             Point point);

// A text laid out in a rectangle, as a frame of lines: only the lines that fit the rectangle's
// height are kept. Metrics come from the fonts (ascent 1.1 x size, descent 0.3 x size, no leading)
// and attachments (their bounds), per line.
struct TextFrameLine {
  os::Range range;  // UTF-16, including the hanging spaces and the line feed
  double ascent = 0;
  double descent = 0;  // positive
  double leading = 0;
  double width = 0;  // without hanging spaces
  double y = 0;      // top of the line from the top of the text
};

struct TextFrame {
  std::vector<TextFrameLine> lines;
  os::Range visibleRange;  // from 0 to the end of the last kept line
};

// Wraps the text within the rectangle's width, by words unless the paragraph style at index 0
// asks for characters.
TextFrame layoutTextFrame(const AttributedString& text, const Font& defaultFont, const Rect& rect);
// The caret index of the line nearest to x, x counted from the line's start; the earlier one on a
// tie.
size_t stringIndexForPosition(const AttributedString& text, const Font& defaultFont,
                              const TextFrameLine& line, double x);
// The x of the caret before the character at index, counted from the line's start.
double offsetForStringIndex(const AttributedString& text, const Font& defaultFont,
                            const TextFrameLine& line, size_t index);

}  // namespace ui
