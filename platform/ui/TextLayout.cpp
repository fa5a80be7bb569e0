#include "platform/ui/TextLayout.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/ui/ComposedCharacter.h"
#include "platform/ui/FontFace.h"

namespace ui {

namespace {

constexpr double kEpsilon = 1e-9;

bool joinsPrevious(char32_t c) {
  return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0x1F3FB && c <= 0x1F3FF) ||
         (c >= 0xE0020 && c <= 0xE007F) || (c >= 0xE0100 && c <= 0xE01EF) || c == 0x200D;
}
bool isRegionalIndicator(char32_t c) {
  return c >= 0x1F1E6 && c <= 0x1F1FF;
}
// Marks drawn over the character before them, which add nothing to its advance.
bool isMark(char32_t c) {
  return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) ||
         (c >= 0xFE00 && c <= 0xFE0E) || (c >= 0xE0100 && c <= 0xE01EF);
}

// The advance of a composed character of code points [first, last) in the face, in ems: the
// face's own for a character it has, marks adding nothing; a whole em for what the face lacks and
// for emoji sequences (joined, flags, modifiers, emoji presentation), which a browser draws from
// another font.
double advanceInEms(const FontFace& face, const char32_t* first, const char32_t* last) {
  for (const char32_t* c = first + 1; c < last; ++c)
    if (!isMark(*c)) return 1.0;
  // A tab hangs like a space and is measured as one.
  return face.advance(*first == '\t' ? U' ' : *first).value_or(1.0);
}

struct Glyph {
  size_t location = 0;  // UTF-16
  size_t length = 0;
  double advance = 0;
  double kern = 0;
  double fontSize = 0;
  bool space = false;
  bool newline = false;
  double lineSpacing = 0;
  double paragraphSpacing = 0;
  double ascent = 0;   // above the baseline
  double descent = 0;  // below the baseline, positive
  const FontFace* face = nullptr;
};

// The width of "…" in the font of the glyph.
double ellipsisWidth(const Glyph& g) {
  return g.face->advance(U'\u2026').value_or(1.0) * g.fontSize;
}

// Splits into composed characters with their advances under the attributes of each position.
std::vector<Glyph> glyphsOf(const AttributedString& text, const Font& defaultFont) {
  std::vector<Glyph> out;
  std::u32string cps = os::toUtf32(text.string());
  out.reserve(cps.size());
  size_t u16 = 0;
  size_t runIndex = 0;
  const auto& runs = text.runs();
  // Read in place: a copy per glyph of the attributes and the font (whose name is a string) cost
  // a measure most of its time.
  static const TextAttributes kNoAttributes;
  for (size_t i = 0; i < cps.size();) {
    size_t start16 = u16;
    char32_t first = cps[i];
    size_t j = i + 1;
    u16 += first >= 0x10000 ? 2 : 1;
    if (first == '\r' && j < cps.size() && cps[j] == '\n') {
      u16 += 1;
      ++j;
    } else {
      bool pairOpen = isRegionalIndicator(first);
      while (j < cps.size()) {
        char32_t c = cps[j];
        if (joinsPrevious(c)) {
          u16 += c >= 0x10000 ? 2 : 1;
          bool zwj = c == 0x200D;
          ++j;
          if (zwj && j < cps.size()) {  // the joined character belongs to the sequence
            u16 += cps[j] >= 0x10000 ? 2 : 1;
            ++j;
          }
        } else if (pairOpen && isRegionalIndicator(c)) {
          u16 += 2;
          ++j;
          pairOpen = false;
        } else {
          break;
        }
      }
    }
    Glyph g;
    g.location = start16;
    g.length = u16 - start16;
    while (runIndex + 1 < runs.size() && runs[runIndex].range.end() <= start16) ++runIndex;
    const TextAttributes& attrs = runs.empty() ? kNoAttributes : runs[runIndex].attributes;
    const Font& font = attrs.font ? *attrs.font : defaultFont;
    g.fontSize = font.pointSize();
    g.face = &FontFace::forWeight(font.weight());
    g.newline = first == '\n' || first == '\r' || first == 0x2028 || first == 0x2029;
    g.space = first == ' ' || first == '\t';
    if (!g.newline) {
      g.kern = attrs.kern.value_or(0);
      g.advance = advanceInEms(*g.face, &cps[i], &cps[j]) * g.fontSize + g.kern;
    }
    g.ascent = font.ascender();
    g.descent = -font.descender();
    if (attrs.attachment) {
      const Rect& b = attrs.attachment->bounds;
      g.kern = attrs.kern.value_or(0);
      g.advance = b.width() + g.kern;
      g.ascent = std::max(0.0, b.height() + b.y());
      g.descent = std::max(0.0, -b.y());
    }
    if (attrs.paragraphStyle) {
      g.lineSpacing = attrs.paragraphStyle->lineSpacing;
      g.paragraphSpacing = attrs.paragraphStyle->paragraphSpacing;
    }
    out.push_back(g);
    i = j;
  }
  return out;
}

// Where the Unicode line-breaking rules allow a line to break, for word wrapping: not before
// closing punctuation, not inside a number or a word, after spaces (which hang), between CJK
// characters. The rules of the Chinese locale; each thread keeps its own iterator.
class LineBreaks {
 public:
  LineBreaks(const AttributedString& text, const std::vector<Glyph>& g) : text_(text), g_(g) {}

  // Whether a line may start at glyph k (0 < k < size).
  bool allowedBefore(size_t k) {
    if (allowed_.empty()) find();
    return allowed_[k];
  }

 private:
  // Marks the glyphs that start at a break opportunity, read once the text needs breaking.
  void find() {
    allowed_.assign(g_.size(), false);
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
      UErrorCode status = U_ZERO_ERROR;
      std::unique_ptr<icu::BreakIterator> made(
          icu::BreakIterator::createLineInstance(icu::Locale("zh"), status));
      return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    if (!iterator) {  // no rules at hand: break between any two characters
      std::fill(allowed_.begin(), allowed_.end(), true);
      return;
    }
    // Built from the decoded code points, so its UTF-16 offsets are the glyphs' locations.
    icu::UnicodeString s;
    for (char32_t c : os::toUtf32(text_.string())) s.append(static_cast<UChar32>(c));
    iterator->setText(s);
    size_t k = 0;
    for (int32_t at = iterator->first(); at != icu::BreakIterator::DONE; at = iterator->next()) {
      while (k < g_.size() && g_[k].location < static_cast<size_t>(at)) ++k;
      if (k < g_.size() && g_[k].location == static_cast<size_t>(at)) allowed_[k] = true;
    }
    iterator->setText(icu::UnicodeString());  // holds no pointer into `s`
  }

  const AttributedString& text_;
  const std::vector<Glyph>& g_;
  std::vector<bool> allowed_;
};

struct LineSpan {
  size_t begin = 0;  // glyph indices
  size_t end = 0;    // exclusive, including hanging spaces and the line feed
  bool endsParagraph = false;
};

std::vector<LineSpan> breakLines(const AttributedString& text, const std::vector<Glyph>& g,
                                 double maxWidth, LineBreakMode mode) {
  std::vector<LineSpan> lines;
  bool charWrap = mode == LineBreakMode::CharWrap;
  LineBreaks breaks(text, g);
  size_t start = 0;
  size_t i = 0;
  double width = 0;  // width of glyphs start..i-1 without trailing spaces is recomputed on break
  double running = 0;
  while (i < g.size()) {
    const Glyph& c = g[i];
    if (c.newline) {
      lines.push_back({start, i + 1, true});
      start = i + 1;
      i = start;
      running = 0;
      continue;
    }
    if (c.space) {
      running += c.advance;
      ++i;
      continue;
    }
    // Width of the line with this glyph: everything so far (spaces inside count) plus it.
    width = running + c.advance;
    if (width > maxWidth + kEpsilon && i > start) {
      size_t breakAt = i;  // character break by default
      if (!charWrap) {
        for (size_t k = i; k > start; --k) {
          if (!g[k].space && breaks.allowedBefore(k)) {
            breakAt = k;
            break;
          }
        }
        // A word longer than the line: break it where it overflows.
        if (breakAt == start) breakAt = i;
      }
      lines.push_back({start, breakAt, false});
      start = breakAt;
      running = 0;
      for (size_t k = start; k < i; ++k) running += g[k].advance;
      continue;  // re-examine glyph i on the new line
    }
    running = width;
    ++i;
  }
  if (start < g.size() || lines.empty() || lines.back().endsParagraph)
    lines.push_back({start, g.size(), true});
  return lines;
}

double spanWidth(const std::vector<Glyph>& g, size_t begin, size_t end) {
  size_t last = end;
  while (last > begin && (g[last - 1].space || g[last - 1].newline)) --last;
  double w = 0;
  for (size_t k = begin; k < last; ++k) w += g[k].advance;
  return w;
}

}  // namespace

TextLayoutResult layoutText(const AttributedString& text, const Font& defaultFont, double maxWidth,
                            int maxLines, LineBreakMode mode) {
  TextLayoutResult result;
  if (text.length() == 0) return result;
  if (maxWidth <= 0) maxWidth = kGreatestFiniteMagnitude;
  std::vector<Glyph> g = glyphsOf(text, defaultFont);
  std::vector<LineSpan> spans = breakLines(text, g, maxWidth, mode);
  bool truncated = false;
  if (maxLines > 0 && spans.size() > static_cast<size_t>(maxLines)) {
    spans.resize(static_cast<size_t>(maxLines));
    truncated = true;
  }
  double y = 0;
  for (size_t n = 0; n < spans.size(); ++n) {
    const LineSpan& s = spans[n];
    TextLine line;
    double size = 0, spacing = 0, paragraph = 0;
    for (size_t k = s.begin; k < s.end; ++k) {
      size = std::max(size, g[k].fontSize);
      spacing = std::max(spacing, g[k].lineSpacing);
      paragraph = std::max(paragraph, g[k].paragraphSpacing);
    }
    if (s.begin == s.end || size == 0) {
      // An empty line takes the font at its position.
      size_t at = s.begin < g.size() ? s.begin : g.size() - 1;
      size = g[at].fontSize;
      spacing = g[at].lineSpacing;
    }
    size_t loc = s.begin < g.size() ? g[s.begin].location : text.length();
    size_t end = s.end > 0 && s.end <= g.size() && s.end > s.begin
                     ? g[s.end - 1].location + g[s.end - 1].length
                     : loc;
    line.range = {loc, end - loc};
    line.width = spanWidth(g, s.begin, s.end);
    line.height = 1.4 * size;
    // A tall attachment makes its line taller.
    for (size_t k = s.begin; k < s.end; ++k)
      line.height = std::max(line.height, g[k].ascent + g[k].descent);
    if (n > 0) y += spacing + (spans[n - 1].endsParagraph ? paragraph : 0);
    line.y = y;
    y += line.height;
    if (truncated && n + 1 == spans.size()) {
      line.truncated = true;
      // The cut line shows as much of the rest as fits, then the ellipsis.
      size_t stop = s.end;
      while (stop < g.size() && !g[stop].newline) ++stop;
      line.width = std::min(maxWidth, spanWidth(g, s.begin, stop));
    }
    result.size.width = std::max(result.size.width, line.width);
    result.lines.push_back(line);
  }
  result.size.height = y;
  return result;
}

std::vector<ComposedCharacter> composedCharacters(const AttributedString& text,
                                                  const Font& defaultFont) {
  std::vector<ComposedCharacter> out;
  for (const auto& g : glyphsOf(text, defaultFont))
    out.push_back({{g.location, g.length}, g.advance, g.kern});
  return out;
}

double textWidth(const std::string& text, const Font& font) {
  return textWidth(AttributedString(text), font);
}

double textWidth(const AttributedString& text, const Font& defaultFont) {
  double w = 0;
  for (const auto& glyph : glyphsOf(text, defaultFont)) w += glyph.advance;
  return w;
}

Size textSize(const std::string& text, const Font& font) {
  auto r = layoutText(AttributedString(text), font, kGreatestFiniteMagnitude);
  return r.size;
}

Rect boundingRect(const std::string& text, Size size, unsigned options,
                  const TextAttributes& attributes) {
  return boundingRect(AttributedString(text, attributes), size, options);
}

Rect boundingRect(const AttributedString& text, Size size, unsigned options) {
  Font fallback = Font::systemFont(12);  // the platform's default attribute font
  if (!(options & UsesLineFragmentOrigin)) {
    double h = 0;
    for (const auto& run : text.runs())
      h = std::max(h, (run.attributes.font ? *run.attributes.font : fallback).lineHeight());
    return Rect(0, 0, textWidth(text, fallback), text.length() ? h : 0);
  }
  LineBreakMode mode = LineBreakMode::WordWrap;
  if (!text.runs().empty() && text.runs().front().attributes.paragraphStyle)
    mode = text.runs().front().attributes.paragraphStyle->lineBreakMode;
  TextLayoutResult r = layoutText(text, fallback, size.width, 0, mode);
  if ((options & TruncatesLastVisibleLine) && size.height > 0) {
    size_t keep = 0;
    for (const auto& line : r.lines) {
      if (keep > 0 && line.y + line.height > size.height + kEpsilon) break;
      ++keep;
    }
    if (keep < r.lines.size())
      r = layoutText(text, fallback, size.width, static_cast<int>(keep), mode);
  }
  return Rect(0, 0, r.size.width, r.size.height);
}

namespace {

bool truncates(LineBreakMode mode) {
  return mode == LineBreakMode::TruncatingHead || mode == LineBreakMode::TruncatingTail ||
         mode == LineBreakMode::TruncatingMiddle;
}

// Glyphs [begin, end) of the text cut to fit `width` with "…" where the mode cuts, whether they
// fit or not. The ellipsis is one character in the attributes of the character it stands beside
// (an attachment's leave only their image behind), as wide as the font's "…".
AttributedString cutWithEllipsis(const AttributedString& text, const std::vector<Glyph>& g,
                                 size_t begin, size_t end, double width, LineBreakMode mode) {
  auto slice = [&](size_t from, size_t to) {
    if (from >= to) return AttributedString();
    return text.substring(
        {g[from].location, g[to - 1].location + g[to - 1].length - g[from].location});
  };
  auto ellipsis = [&](size_t beside) {
    TextAttributes attrs;
    if (begin < end) {
      attrs = text.attributesAt(g[std::clamp(beside, begin, end - 1)].location);
      attrs.attachment.reset();
    }
    return AttributedString("\u2026", attrs);
  };
  auto ellipsisAt = [&](size_t i) {
    return begin < end ? ellipsisWidth(g[std::clamp(i, begin, end - 1)]) : 0.0;
  };
  if (mode == LineBreakMode::TruncatingHead) {
    size_t n = end;
    double w = 0;
    while (n > begin && w + g[n - 1].advance + ellipsisAt(n - 1) <= width + kEpsilon)
      w += g[--n].advance;
    AttributedString out = ellipsis(n);
    out.append(slice(n, end));
    return out;
  }
  if (mode == LineBreakMode::TruncatingMiddle) {
    const double room = width - ellipsisAt(begin);
    size_t head = begin, tail = end;
    double w = 0;
    bool front = true;
    while (head < tail) {
      const Glyph& next = front ? g[head] : g[tail - 1];
      if (w + next.advance > room + kEpsilon) break;
      w += next.advance;
      if (front)
        ++head;
      else
        --tail;
      front = !front;
    }
    AttributedString out = slice(begin, head);
    out.append(ellipsis(head > begin ? head - 1 : begin));
    out.append(slice(tail, end));
    return out;
  }
  size_t n = begin;
  double w = 0;
  while (n < end && w + g[n].advance + ellipsisAt(n) <= width + kEpsilon) w += g[n++].advance;
  AttributedString out = slice(begin, n);
  out.append(ellipsis(n > begin ? n - 1 : begin));
  return out;
}

}  // namespace

std::string truncateText(const std::string& text, const Font& font, double width,
                         LineBreakMode mode) {
  return truncateText(AttributedString(text), font, width, mode).string();
}

AttributedString truncateText(const AttributedString& text, const Font& font, double width,
                              LineBreakMode mode) {
  if (!truncates(mode) || textWidth(text, font) <= width + kEpsilon) return text;
  std::vector<Glyph> g = glyphsOf(text, font);
  return cutWithEllipsis(text, g, 0, g.size(), width, mode);
}

std::vector<ShownLine> shownLines(const AttributedString& text, const Font& defaultFont,
                                  const TextLayoutResult& layout, double maxWidth,
                                  LineBreakMode mode) {
  std::vector<ShownLine> out;
  if (layout.lines.empty()) return out;
  if (maxWidth <= 0) maxWidth = kGreatestFiniteMagnitude;
  const std::vector<Glyph> g = glyphsOf(text, defaultFont);
  size_t first = 0;  // the line's first glyph
  for (const TextLine& line : layout.lines) {
    while (first < g.size() && g[first].location < line.range.location) ++first;
    size_t end = first;
    while (end < g.size() && g[end].location < line.range.end()) ++end;
    size_t shown = end;
    while (shown > first && g[shown - 1].newline) --shown;
    ShownLine out1;
    out1.y = line.y;
    out1.height = line.height;
    out1.text =
        shown > first
            ? text.substring({g[first].location,
                              g[shown - 1].location + g[shown - 1].length - g[first].location})
            : AttributedString();
    out1.width = spanWidth(g, first, shown);
    if (line.truncated && truncates(mode)) {
      // The rest of the paragraph is cut to the line with "…", which also marks later paragraphs
      // left out.
      size_t stop = first;
      while (stop < g.size() && !g[stop].newline) ++stop;
      bool more = false;
      for (size_t k = stop; k < g.size() && !more; ++k) more = !g[k].newline && !g[k].space;
      if (more || spanWidth(g, first, stop) > maxWidth + kEpsilon) {
        out1.text = cutWithEllipsis(text, g, first, stop, maxWidth, mode);
        out1.width = textWidth(out1.text, defaultFont);
      }
    }
    out.push_back(std::move(out1));
    first = end;
  }
  return out;
}

size_t characterIndexAtPoint(const AttributedString& text, const Font& defaultFont, double width,
                             TextAlignment alignment, int maxLines, LineBreakMode mode,
                             Point point) {
  TextLayoutResult r = layoutText(text, defaultFont, width, maxLines, mode);
  std::vector<Glyph> g = glyphsOf(text, defaultFont);
  for (const auto& line : r.lines) {
    if (point.y < line.y || point.y >= line.y + line.height) continue;
    double x = 0;
    if (width > 0 && width < kGreatestFiniteMagnitude) {
      if (alignment == TextAlignment::Center) x = (width - line.width) / 2;
      if (alignment == TextAlignment::Right) x = width - line.width;
    }
    for (const auto& glyph : g) {
      if (glyph.location < line.range.location || glyph.location >= line.range.end()) continue;
      if (point.x >= x && point.x < x + glyph.advance) return glyph.location;
      x += glyph.advance;
    }
    return os::NotFound;
  }
  return os::NotFound;
}

}  // namespace ui

namespace ui {

namespace {

LineBreakMode frameBreakMode(const AttributedString& text) {
  if (text.runs().empty() || !text.runs().front().attributes.paragraphStyle)
    return LineBreakMode::WordWrap;
  LineBreakMode mode = text.runs().front().attributes.paragraphStyle->lineBreakMode;
  return mode == LineBreakMode::CharWrap ? mode : LineBreakMode::WordWrap;
}

// The glyphs of the line, without its line feed.
std::vector<Glyph> lineGlyphs(const std::vector<Glyph>& all, const TextFrameLine& line) {
  std::vector<Glyph> out;
  for (const auto& g : all)
    if (g.location >= line.range.location && g.location < line.range.end() && !g.newline)
      out.push_back(g);
  return out;
}

}  // namespace

TextFrame layoutTextFrame(const AttributedString& text, const Font& defaultFont, const Rect& rect) {
  TextFrame frame;
  frame.visibleRange = {0, 0};
  if (text.length() == 0 || rect.width() <= 0) return frame;
  std::vector<Glyph> glyphs = glyphsOf(text, defaultFont);
  TextLayoutResult laid = layoutText(text, defaultFont, rect.width(), 0, frameBreakMode(text));
  for (const auto& line : laid.lines) {
    if (line.y + line.height > rect.height() + kEpsilon) break;
    TextFrameLine out;
    out.range = line.range;
    out.y = line.y;
    out.width = line.width;
    for (const auto& g : glyphs) {
      if (g.location < line.range.location || g.location >= line.range.end()) continue;
      out.ascent = std::max(out.ascent, g.ascent);
      out.descent = std::max(out.descent, g.descent);
    }
    frame.lines.push_back(out);
    frame.visibleRange.length = line.range.end();
  }
  return frame;
}

size_t stringIndexForPosition(const AttributedString& text, const Font& defaultFont,
                              const TextFrameLine& line, double x) {
  std::vector<Glyph> glyphs = lineGlyphs(glyphsOf(text, defaultFont), line);
  size_t best = line.range.location;
  double bestDistance = std::abs(x);
  double offset = 0;
  for (const auto& g : glyphs) {
    offset += g.advance;
    double distance = std::abs(x - offset);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = g.location + g.length;
    }
  }
  return best;
}

double offsetForStringIndex(const AttributedString& text, const Font& defaultFont,
                            const TextFrameLine& line, size_t index) {
  double offset = 0;
  for (const auto& g : lineGlyphs(glyphsOf(text, defaultFont), line)) {
    if (g.location >= index) break;
    offset += g.advance;
  }
  return offset;
}

}  // namespace ui
