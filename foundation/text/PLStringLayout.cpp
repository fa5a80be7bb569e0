/*
 * Measures texts, colours or underlines parts of them, turns Chinese into pinyin and names the
 * current network. The measuring functions differ just in bounds, options and rounding; they meet
 * in `measure` and need the main thread. The colouring functions search in UTF-16 units, because
 * attribute ranges count in them, and go through `occurrences` for repeated matches. Both pinyin
 * functions pass through one transliterator behind a lock and then through `lowerNoBlanks`.
 */
#include "foundation/text/PLStringLayout.h"

#include <unicode/translit.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "foundation/text/IcuText.h"
#include "platform/device/Reachability.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Device.h"
#include "platform/ui/TextLayout.h"

namespace PLString {

namespace {

constexpr double kUnbounded = FLT_MAX;
constexpr unsigned kWide =
    ui::UsesLineFragmentOrigin | ui::UsesFontLeading | ui::TruncatesLastVisibleLine;
constexpr unsigned kPlain = ui::UsesLineFragmentOrigin;

ui::Size measure(const std::string& text, const ui::Font& font, ui::Size bounds, unsigned options) {
  ui::TextAttributes attributes;
  attributes.font = font;
  return ui::boundingRect(text, bounds, options, attributes).size;
}

ui::TextAttributes colored(ui::Color color) {
  ui::TextAttributes a;
  a.foregroundColor = color;
  return a;
}

// Non-overlapping occurrences of `sub`, left to right.
std::vector<os::Range> occurrences(const std::string& text, const std::string& sub) {
  std::vector<os::Range> found;
  // A zero-length match would leave `from` in place and the loop could run for ever.
  if (sub.empty()) return found;
  size_t from = 0;
  for (;;) {
    os::Range r = os::utf16Find(text, sub, from);
    if (r.location == os::NotFound) break;
    found.push_back(r);
    // The search goes on behind the match, not one unit further, so "aa" is found once in "aaa".
    from = r.end();
  }
  return found;
}

// Runs a transliterator made once for the process; ICU transliterators are not thread-safe.
std::string transliterate(const std::string& text) {
  static std::mutex mutex;
  // The first step writes syllables with tone marks, the second reduces them to ASCII: 张三 becomes
  // "zhāng sān", then "zhang san". If creation fails, the pointer stays null for the life of the
  // process and texts come back unchanged.
  static std::unique_ptr<icu::Transliterator> translit = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(
        icu::Transliterator::createInstance("Han-Latin; Latin-ASCII", UTRANS_FORWARD, status));
    return U_SUCCESS(status) ? std::move(t) : nullptr;
  }();
  std::lock_guard<std::mutex> lock(mutex);
  icu::UnicodeString u = icu_text::toIcu(text);
  if (translit) translit->transliterate(u);
  return icu_text::fromIcu(u);
}

// Drops only the space character and lowers only A to Z; the bytes of multi-byte UTF-8 characters
// lie outside that range and pass through whole.
std::string lowerNoBlanks(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ' ') continue;
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

}  // namespace

double calculateHeightWithText(const std::string& text, const ui::Font& font, double width) {
  OS_ASSERT_MAIN_THREAD();
  // Rounded up so that a view given this height does not cut off the last line: 33.4 becomes 34.
  return std::ceil(measure(text, font, {width, kUnbounded}, kWide).height);
}

double calculateWidthWithText(const std::string& text, const ui::Font& font, double height) {
  OS_ASSERT_MAIN_THREAD();
  return measure(text, font, {kUnbounded, height}, kPlain).width;
}

double getLineNum(const std::string& text, const ui::Font& font, double width) {
  OS_ASSERT_MAIN_THREAD();
  if (text.empty()) return 0;
  // Both heights are measured with the same options so that their quotient is a line count: 60
  // over 20 gives 3. It is not rounded here.
  const double height = measure(text, font, {width, DBL_MAX}, kPlain).height;
  const double line = measure("占位", font, {kUnbounded, kUnbounded}, kPlain).height;
  return line > 0 ? height / line : 0;
}

double textHeightWithFont(const std::string& text, const ui::Font& font, double fixedWidth) {
  OS_ASSERT_MAIN_THREAD();
  // The same measurement as calculateHeightWithText without the rounding, so the two can differ by
  // less than a point.
  return measure(text, font, {fixedWidth, kUnbounded}, kWide).height;
}

double textHeightWithFontSize(const std::string& text, int64_t fontSize, double fixedWidth) {
  OS_ASSERT_MAIN_THREAD();
  return textHeightWithFont(text, ui::Font::systemFont(static_cast<double>(fontSize)), fixedWidth);
}

double textWidthWithFont(const std::string& text, const ui::Font& font) {
  OS_ASSERT_MAIN_THREAD();
  return measure(text, font, {kUnbounded, 0}, kWide).width;
}

ui::AttributedString dealSourceString(const std::string& text, const std::string& separator,
                                      ui::Color color, int64_t index) {
  ui::AttributedString out(text);
  const size_t length = out.length();
  // Without a separator n stays the whole length: index 0 then colours everything, any other index
  // nothing. For "ab/cd" and "/", n is 2: index 0 colours "ab", any other index "/cd", separator
  // included.
  size_t n = length;
  if (!separator.empty()) {
    os::Range r = os::utf16Find(text, separator);
    if (r.location != os::NotFound) n = r.location;
  }
  if (index == 0)
    out.addAttributes(colored(color), {0, n});
  else if (n < length)
    out.addAttributes(colored(color), {n, length - n});
  return out;
}

std::optional<ui::AttributedString> attributeString(const std::optional<std::string>& text,
                                                    const ui::Font& font, ui::Color color,
                                                    const std::string& sub) {
  if (!text || text->empty()) return std::nullopt;
  ui::AttributedString out(*text);
  ui::TextAttributes a = colored(color);
  a.font = font;
  const size_t subLength = os::utf16Length(sub);
  // calculateSubString gives ends, so each start is worked out backwards; this rests on a match
  // being exactly as long as `sub` in UTF-16 units. With "ab" in "xab" the end 3 gives the range
  // {1, 2}.
  for (size_t end : calculateSubString(*text, sub))
    out.addAttributes(a, {end - subLength, subLength});
  return out;
}

std::vector<size_t> calculateSubString(const std::string& text, const std::string& sub) {
  std::vector<size_t> ends;
  for (const os::Range& r : occurrences(text, sub)) ends.push_back(r.end());
  return ends;
}

ui::AttributedString stringWithHighLightSubstring(const std::string& text, const std::string& sub,
                                                  ui::Color color) {
  ui::AttributedString out(text);
  for (const os::Range& r : occurrences(text, sub)) out.addAttributes(colored(color), r);
  return out;
}

ui::AttributedString stringWithPartHighLightSubstring(const std::string& text,
                                                      const std::string& key, ui::Color color) {
  ui::AttributedString out(text);
  const size_t keyLength = os::utf16Length(key);
  // Steps by whole composed characters, so that a surrogate pair or a letter with its combining
  // mark is looked up as one. The key "ab" colours the b and all three a's of "banana".
  for (size_t i = 0; i < keyLength;) {
    os::Range c = os::composedCharacterRange(key, i);
    if (c.length == 0) break;
    for (const os::Range& r : occurrences(text, os::utf16Substring(key, c.location, c.length)))
      out.addAttributes(colored(color), r);
    i = c.end();
  }
  return out;
}

ui::AttributedString stringAddUnderLine(const std::string& text) {
  ui::TextAttributes a;
  a.underlineStyle = ui::UnderlineStyle::Single;
  return ui::AttributedString(text, a);
}

ui::AttributedString addUnderLineString(const std::string& text) {
  return stringAddUnderLine(text);
}

std::string transformToPinyin(const std::string& text) {
  return lowerNoBlanks(transliterate(text));
}

std::string transformToPinyinFirstLetter(const std::string& text) {
  std::string out;
  const size_t length = os::utf16Length(text);
  for (size_t i = 0; i < length;) {
    os::Range c = os::composedCharacterRange(text, i);
    if (c.length == 0) break;
    // Each character is transliterated by itself, so its neighbours cannot influence the reading,
    // and the lock is taken once per character.
    const std::string latin =
        lowerNoBlanks(transliterate(os::utf16Substring(text, c.location, c.length)));
    if (!latin.empty()) out += latin.front();
    i = c.end();
  }
  return out;
}

std::string getNetWorkInfo() {
  auto& reachability = os::Reachability::shared();
  const std::optional<unsigned> flags = reachability.flags();
  if (!flags) return "无网络";
  // A connection that must first be set up counts as no network, even when the reachable flag is
  // set.
  if (!(*flags & os::ReachabilityReachable) || (*flags & os::ReachabilityConnectionRequired))
    return "无网络";
  if (!(*flags & os::ReachabilityIsWWAN)) return "wifi";
  if (std::atoi(ui::Device::current().systemVersion.c_str()) >= 7) {
    auto radio = reachability.radioAccessTechnology();
    if (!radio) return "wifi";
    switch (*radio) {
      case os::RadioAccessTechnology::LTE:
        return "4G";
      case os::RadioAccessTechnology::Edge:
      case os::RadioAccessTechnology::GPRS:
        return "2G";
      // Whatever is neither LTE, Edge nor GPRS is reported as 3G.
      default:
        return "3G";
    }
  }
  const unsigned transientReachable =
      os::ReachabilityTransientConnection | os::ReachabilityReachable;
  if ((*flags & transientReachable) != transientReachable) return "wifi";
  return (*flags & os::ReachabilityConnectionRequired) ? "2G" : "3G";
}

}  // namespace PLString
