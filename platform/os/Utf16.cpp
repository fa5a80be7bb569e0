/*
 * Converts between UTF-8, UTF-16 and UTF-32, and lets callers address UTF-8 text by UTF-16
 * offsets. All decoding of UTF-8 goes through decode, so lengths, offsets and conversions agree on
 * how malformed bytes count. Substring, find and replace turn UTF-16 offsets into byte offsets and
 * work on the bytes; find then turns its result back into UTF-16 units. The composed-character
 * functions share eachComposed, which groups code points into ranges. No positions are cached, so
 * an offset lookup scans from the start of the text.
 */
#include "platform/os/Utf16.h"

namespace os {

namespace {

// Decodes one code point at i, advancing i; invalid sequences give U+FFFD and advance one byte.
char32_t decode(std::string_view s, size_t& i) {
  // The caller must ensure i < s.size(). Each path moves i forward by at least one, which is what
  // ends the callers' loops.
  unsigned char c = static_cast<unsigned char>(s[i]);
  auto cont = [&](size_t k) {
    // The bounds test comes first, so a sequence cut off by the end of the text is not read past
    // it: a trailing E2 82 becomes two U+FFFD, one per byte.
    return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
  };
  if (c < 0x80) {
    ++i;
    return c;
  }
  if ((c & 0xE0) == 0xC0 && cont(1)) {
    char32_t cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
    i += 2;
    // Refuses overlong forms: C0 80 would give 0, which is below the 0x80 where two bytes become
    // necessary.
    return cp >= 0x80 ? cp : 0xFFFD;
  }
  if ((c & 0xF0) == 0xE0 && cont(1) && cont(2)) {
    char32_t cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
    i += 3;
    return cp >= 0x800 ? cp : 0xFFFD;
  }
  if ((c & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
    char32_t cp = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) |
                  (s[i + 3] & 0x3F);
    i += 4;
    return (cp >= 0x10000 && cp <= 0x10FFFF) ? cp : 0xFFFD;
  }
  ++i;
  return 0xFFFD;
}

// The lead byte holds the length marker and the top bits, each later byte six more bits. U+20AC
// takes the three-byte branch and gives E2 82 AC.
void encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

size_t unitsOf(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }

bool isExtender(char32_t cp) {
  return (cp >= 0x0300 && cp <= 0x036F) ||   // combining diacritics
         (cp >= 0x1AB0 && cp <= 0x1AFF) || (cp >= 0x1DC0 && cp <= 0x1DFF) ||
         (cp >= 0x20D0 && cp <= 0x20FF) ||   // combining marks for symbols (keycap 20E3)
         (cp >= 0xFE00 && cp <= 0xFE0F) ||   // variation selectors
         (cp >= 0xFE20 && cp <= 0xFE2F) ||
         (cp >= 0x1F3FB && cp <= 0x1F3FF) ||  // skin tones
         (cp >= 0xE0020 && cp <= 0xE007F) ||  // tags
         cp == 0x200D;
}
bool isRegional(char32_t cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }

}  // namespace

std::u32string toUtf32(std::string_view utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) out += decode(utf8, i);
  return out;
}

std::string fromUtf32(std::u32string_view utf32) {
  std::string out;
  for (char32_t cp : utf32) encode(cp, out);
  return out;
}

std::u16string toUtf16(std::string_view utf8) {
  std::u16string out;
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = decode(utf8, i);
    if (cp >= 0x10000) {
      // Leaves 20 bits, ten for each surrogate: U+1F600 becomes 0xF600, whose upper bits 0x3D give
      // D83D and lower bits 0x200 give DE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string fromUtf16(std::u16string_view utf16) {
  std::string out;
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t cp = utf16[i];
    // Only a high surrogate directly followed by a low one is joined, and the extra ++i then skips
    // the low half. A surrogate without its partner falls to the next branch and becomes U+FFFD.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    encode(cp, out);
  }
  return out;
}

size_t utf16Length(std::string_view utf8) {
  size_t n = 0;
  for (size_t i = 0; i < utf8.size();) n += unitsOf(decode(utf8, i));
  return n;
}

// Rounds down to a character start. In "a", U+1F600, "b" (6 bytes, 4 units), offset 3 gives byte
// 5, offset 2 falls inside the pair and gives byte 1, and offset 9 gives the text's size, 6.
size_t byteOffsetOfUtf16(std::string_view utf8, size_t utf16Offset) {
  size_t units = 0, i = 0;
  while (i < utf8.size() && units < utf16Offset) {
    size_t before = i;
    size_t u = unitsOf(decode(utf8, i));
    if (units + u > utf16Offset) return before;  // inside a surrogate pair: stop before it
    units += u;
  }
  return i;
}

size_t utf16OffsetOfByte(std::string_view utf8, size_t byteOffset) {
  size_t units = 0;
  // A byte offset inside a character counts that whole character, so this direction rounds up: in
  // the same text, byte 2 gives 3 units.
  for (size_t i = 0; i < utf8.size() && i < byteOffset;) units += unitsOf(decode(utf8, i));
  return units;
}

std::string utf16Substring(std::string_view utf8, size_t location, size_t length) {
  size_t start = byteOffsetOfUtf16(utf8, location);
  size_t total = utf16Length(utf8);
  // A sum that wraps round means "to the end": location 1 with length NotFound adds up to 0, which
  // is less than 1, so total is used.
  size_t endUnits = location + length < location ? total : std::min(total, location + length);
  size_t end = byteOffsetOfUtf16(utf8, endUnits);
  if (end < start) return {};
  return std::string(utf8.substr(start, end - start));
}

std::string utf16Substring(std::string_view utf8, size_t location) {
  size_t start = byteOffsetOfUtf16(utf8, location);
  return std::string(utf8.substr(start));
}

Range utf16Find(std::string_view haystack, std::string_view needle, size_t fromUtf16) {
  size_t startByte = byteOffsetOfUtf16(haystack, fromUtf16);
  size_t pos = haystack.find(needle, startByte);
  // An empty needle counts as absent, although string_view::find would report a match at the start
  // position.
  if (pos == std::string_view::npos || needle.empty()) return {NotFound, 0};
  return {utf16OffsetOfByte(haystack, pos), utf16Length(needle)};
}

std::string utf16Replace(std::string_view utf8, Range range, std::string_view replacement) {
  // Both offsets are clamped to the text, so a zero length inserts and a location past the end
  // with zero length appends.
  size_t start = byteOffsetOfUtf16(utf8, range.location);
  size_t end = byteOffsetOfUtf16(utf8, range.location + range.length);
  std::string out(utf8.substr(0, start));
  out += replacement;
  out += utf8.substr(end);
  return out;
}

namespace {
// Splits into composed sequences, each as (utf16 start, utf16 length).
template <typename F>
void eachComposed(std::string_view utf8, F&& f) {
  std::u32string cps = toUtf32(utf8);
  size_t pos = 0;
  for (size_t i = 0; i < cps.size();) {
    size_t start = pos;
    size_t j = i;
    pos += unitsOf(cps[j]);
    bool regional = isRegional(cps[j]);
    ++j;
    // Takes at most two regional indicators, so four in a row form two flags, {0, 4} and {4, 4},
    // rather than one long sequence.
    if (regional && j < cps.size() && isRegional(cps[j])) pos += unitsOf(cps[j++]);
    while (j < cps.size()) {
      // Tested before isExtender, which accepts the joiner too but would leave the code point
      // after it to start a new sequence. Two emoji of two units each around a joiner give one
      // range of 5 units. A joiner that ends the text is taken by the next branch.
      if (cps[j] == 0x200D && j + 1 < cps.size()) {
        pos += unitsOf(cps[j]) + unitsOf(cps[j + 1]);
        j += 2;
      } else if (isExtender(cps[j])) {
        pos += unitsOf(cps[j++]);
      } else {
        break;
      }
    }
    f(Range{start, pos - start});
    i = j;
  }
}
}  // namespace

Range composedCharacterRange(std::string_view utf8, size_t utf16Index) {
  // The result for an index at or past the end: an empty range located at the end of the text.
  Range found{utf16Length(utf8), 0};
  bool done = false;
  eachComposed(utf8, [&](Range r) {
    // eachComposed cannot be stopped early, so the walk goes on after the match and done keeps the
    // first hit.
    if (!done && utf16Index >= r.location && utf16Index < r.end()) {
      found = r;
      done = true;
    }
  });
  return found;
}

size_t composedCharacterCount(std::string_view utf8) {
  size_t n = 0;
  eachComposed(utf8, [&](Range) { ++n; });
  return n;
}

}  // namespace os
