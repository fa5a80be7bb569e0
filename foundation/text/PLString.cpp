/*
 * Tests, cleans, validates and masks UTF-8 text and builds identifiers, keeping nothing between
 * calls except one random engine per thread. Code that judges characters usually decodes to UTF-32
 * first, masking and lengths work in UTF-16, and plain byte searches serve where a fixed string is
 * sought. Many public functions are thin layers over the private helpers trimmed, removedAll,
 * replacedAll and split. Values that may be missing arrive as Nullable, and isNilOrEmpty settles
 * for the fallback functions whether they count as empty. Pattern checks go through matchesWhole,
 * where a regex error reads the same as no match.
 */
#include "foundation/text/PLString.h"

#include <openssl/rand.h>
#include <unicode/locid.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <random>

#include "foundation/text/IcuText.h"
#include "platform/os/Bundle.h"
#include "platform/os/Format.h"
#include "platform/os/Utf16.h"

namespace icu_text {

// The pattern has to cover the text from end to end, so a caller's pattern needs no "^" or "$" of
// its own. A pattern that does not compile gives false.
bool matchesWhole(std::string_view pattern, std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  icu::RegexMatcher matcher(toIcu(pattern), 0, status);
  if (U_FAILURE(status)) return false;
  // The matcher refers to its input rather than copying it, so the converted text needs a name and
  // must live until matches() has run.
  icu::UnicodeString input = toIcu(text);
  matcher.reset(input);
  bool whole = matcher.matches(status);
  return U_SUCCESS(status) && whole;
}

}  // namespace icu_text

namespace PLString {

namespace {

// The platform's whitespace set: space separators and the tab.
bool isWhitespace(char32_t c) {
  // The tab is a control character in Unicode, not a space separator, so it has to be named.
  // U+00A0 and U+3000 are space separators and match too.
  return c == U'\t' || u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR;
}

// Whitespace and line breaks: every separator, U+0009..U+000D and U+0085.
bool isWhitespaceOrNewline(char32_t c) {
  if ((c >= 0x09 && c <= 0x0D) || c == 0x85) return true;
  int8_t type = u_charType(static_cast<UChar32>(c));
  return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

bool isDecimalDigit(char32_t c) {
  return u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER;
}
bool isAsciiDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

// Decoding first lets drop judge whole code points, so a multi-byte blank such as U+3000 is
// trimmed without cutting into its bytes. When every character is dropped, begin meets end and the
// result is "".
template <typename Pred>
std::string trimmed(const std::string& text, Pred drop) {
  std::u32string s = os::toUtf32(text);
  size_t begin = 0;
  size_t end = s.size();
  while (begin < end && drop(s[begin])) ++begin;
  while (end > begin && drop(s[end - 1])) --end;
  return os::fromUtf32(std::u32string_view(s).substr(begin, end - begin));
}

template <typename Pred>
std::string removedAll(const std::string& text, Pred drop) {
  std::u32string s = os::toUtf32(text);
  s.erase(std::remove_if(s.begin(), s.end(), drop), s.end());
  return os::fromUtf32(s);
}

std::string replacedAll(std::string text, std::string_view what, std::string_view with) {
  // An empty search text is found at every position, so the loop below would never end.
  if (what.empty()) return text;
  // The search resumes behind the inserted text, so a replacement that contains the search text is
  // not replaced again: "a" to "aa" terminates.
  for (size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

// N separators give N + 1 pieces, empty ones included: "a,,b" gives "a", "" and "b". The result
// has at least one piece, which compentString relies on when it calls front() and back().
std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  if (separator.empty()) return {text};
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string::npos;
       at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// Each thread seeds its own engine on first use, so drawing numbers needs no lock.
std::mt19937_64& randomEngine() {
  thread_local std::mt19937_64 engine{std::random_device{}()};
  return engine;
}

// The real calendar date yyyyMMdd (Gregorian, leap years counted).
bool isCalendarDate(std::u32string_view digits) {
  // The length test comes first because number() below indexes eight positions without a check.
  // Digits of other scripts are refused, since number() subtracts U'0'.
  if (digits.size() != 8 || !std::all_of(digits.begin(), digits.end(), isAsciiDigit)) return false;
  auto number = [&](size_t from, size_t count) {
    int n = 0;
    for (size_t i = from; i < from + count; ++i) n = n * 10 + static_cast<int>(digits[i] - U'0');
    return n;
  };
  int year = number(0, 4);
  int month = number(4, 2);
  int day = number(6, 2);
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Century years are leap only when 400 divides them: 20000229 is accepted, 19000229 is not, as
  // February 1900 has 28 days.
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  int inMonth = days[month - 1] + (month == 2 && leap ? 1 : 0);
  return day <= inMonth;
}

}  // namespace

// Null is tested before the text form. Whatever is neither null nor convertible to text becomes a
// container, and its text_ stays "".
Nullable::Nullable(const os::Value& value) {
  if (value.is_null()) {
    kind_ = Kind::Null;
  } else if (auto text = os::stringValue(value)) {
    kind_ = Kind::Text;
    text_ = *text;
  } else {
    kind_ = Kind::Container;
  }
}

// ---- empty tests and fallbacks ----

bool isNilOrEmpty(const Nullable& value) {
  if (value.isNil() || value.isNull()) return true;
  // This must come before the text test: a container's text() is "", which would make it look
  // empty.
  if (value.isContainer()) return false;
  return value.text().empty() || value.text() == "(null)";
}

bool isIDEmpty(const Nullable& value) {
  // Only the exact text "0" counts; "00" or "0 " is an identifier like any other.
  return isNilOrEmpty(value) || (!value.isContainer() && value.text() == "0");
}

std::optional<std::string> exchangeNilString(const Nullable& value,
                                             const std::optional<std::string>& fallback) {
  if (isNilOrEmpty(value)) return fallback;
  return value.text();
}

std::optional<std::string> compentString(const std::optional<std::string>& text,
                                         const std::string& separator, bool needHeadString) {
  if (isNilOrEmpty(text)) return std::nullopt;
  auto pieces = split(*text, separator);
  // With "-" as separator, "a-b-c" gives "a" for the head and "c" for the tail. A text ending in
  // the separator has "" as its tail.
  return needHeadString ? pieces.front() : pieces.back();
}

// ---- trimming and removal ----

std::string trim(const std::string& text) {
  return trimmed(text, isWhitespace);
}

std::string fliterSpace(const std::string& text) {
  icu::UnicodeString s = icu_text::toIcu(trimmed(text, isWhitespaceOrNewline));
  // The root locale keeps the result the same under every language setting; Turkish rules, for
  // example, would turn "i" into a dotted capital. Upper-casing can lengthen the text, as "ß"
  // becomes "SS".
  return icu_text::fromIcu(s.toUpper(icu::Locale::getRoot()));
}

// Only U+0020 goes; tabs, no-break spaces and line breaks stay.
std::string replaceSpace(const std::string& text) {
  return replacedAll(text, " ", "");
}

std::string removeSpaceAndNewline(const std::string& text) {
  return trimmed(trimmed(text, isWhitespace), isWhitespaceOrNewline);
}

std::string removeAllSpaceAndNewline(const std::string& text) {
  return removedAll(text, [](char32_t c) { return c == U' ' || c == U'\r' || c == U'\n'; });
}

std::string phonesReplaceNotNumCharacters(const std::string& text) {
  if (text.empty()) return "";
  return replacedAll(replacedAll(text, "；", ""), "，", "");
}

std::string removeBracketsFromString(const std::string& text) {
  return replacedAll(replacedAll(text, ")", ""), "(", "");
}

// Pairs are not matched by nesting: in "(a(b)c)" the first "(" goes together with the first ")",
// which leaves "c)". In "a(b)c(d" the last "(" has no partner, so the result is "ac(d".
std::string handleString(const std::string& text) {
  std::string s = text;
  for (size_t open = s.find('('); open != std::string::npos; open = s.find('(')) {
    size_t close = s.find(')', open);
    if (close == std::string::npos) break;
    s.erase(open, close - open + 1);
  }
  return s;
}

// ---- character classes ----

bool isPureInt(const std::string& text) {
  std::u32string s = os::toUtf32(trimmed(text, isWhitespaceOrNewline));
  size_t i = 0;
  if (i < s.size() && (s[i] == U'+' || s[i] == U'-')) ++i;
  // Refuses a blank text and a lone sign, which all_of would otherwise accept as an empty run of
  // digits.
  if (i == s.size()) return false;
  return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(i), s.end(), isDecimalDigit);
}

// Decimal digits of other scripts, such as full-width ones, pass too. The masking functions use
// this test to tell a number from a name.
bool isNum(const std::string& text) {
  std::u32string s = os::toUtf32(text);
  return std::all_of(s.begin(), s.end(), isDecimalDigit);
}

bool isPureNumandCharacters(const std::string& text) {
  return isNum(text);
}

bool isStringContainNumberWith(const std::string& text) {
  // Scanning bytes is enough here: every byte of a multi-byte UTF-8 character is 0x80 or above and
  // cannot be mistaken for a digit.
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isChinese(const std::string& text) {
  std::u32string s = os::toUtf32(text);
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](char32_t c) { return c >= 0x4E00 && c <= 0x9FA5; });
}

bool includeChinese(const std::string& text) {
  std::u16string s = os::toUtf16(text);
  return std::any_of(s.begin(), s.end(), [](char16_t u) { return u > 0x4E00 && u < 0x9FFF; });
}

// Expects one composed character and judges it by code ranges. A variation selector anywhere in it
// is enough for true; otherwise the first code point decides, and what follows it is not looked
// at.
bool isEmoji(const std::string& composedCharacter) {
  std::u16string s = os::toUtf16(composedCharacter);
  if (s.empty()) return false;
  if (std::any_of(s.begin(), s.end(), [](char16_t u) { return u >= 0xFE00 && u <= 0xFE0F; }))
    return true;
  char16_t first = s[0];
  if (first >= 0xD800 && first <= 0xDBFF) {
    if (s.size() < 2) return false;
    // Joins the surrogate pair into a code point: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600, which is inside the range.
    char32_t point = 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) +
                     (static_cast<char32_t>(s[1]) - 0xDC00);
    return point >= 0x1D000 && point <= 0x1F9FF;
  }
  return first >= 0x2100 && first <= 0x27BF;
}

bool isIncludingEmoji(const std::string& text) {
  size_t length = os::utf16Length(text);
  for (size_t at = 0; at < length;) {
    os::Range r = os::composedCharacterRange(text, at);
    if (isEmoji(os::utf16Substring(text, r.location, r.length))) return true;
    // Steps to the next composed character, so a sequence is judged as a whole. The at + 1
    // guarantees progress even if the range came back empty.
    at = std::max(r.end(), at + 1);
  }
  return false;
}

// ---- validation ----

bool isElevenDigitPhoneNumber(const Nullable& text) {
  if (text.isNil() || text.isNull() || text.isContainer() || text.text().empty()) return false;
  return icu_text::matchesWhole("^1[0-9]{10}$", text.text());
}

bool isValidateEmail(const std::string& text) {
  // The dot before the last group is the pattern's any-character dot, as the servers expect.
  return icu_text::matchesWhole("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+.[A-Za-z]{2,4}", text);
}

// Checks run in order: shape, birth date at positions 6 to 13, length, then check character. The
// shape test guarantees at least 15 characters, so the substr below stays in bounds even for the
// short form.
bool checkIsIdentityCard(const std::string& text) {
  if (text.empty()) return false;
  if (!icu_text::matchesWhole("^(\\d{14}|\\d{17})(\\d|[xX])$", text)) return false;
  std::u32string s = os::toUtf32(text);
  if (!isCalendarDate(std::u32string_view(s).substr(6, 8))) return false;
  if (s.size() != 18) return false;
  static const int weights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  int sum = 0;
  for (size_t i = 0; i < 17; ++i) sum += u_charDigitValue(static_cast<UChar32>(s[i])) * weights[i];
  // Indexed by the weighted sum modulo 11. A sum of 167 leaves 2, so the last character must be X.
  static const char32_t expected[] = {U'1', U'0', U'X', U'9', U'8', U'7',
                                      U'6', U'5', U'4', U'3', U'2'};
  char32_t check = s[17] == U'x' ? U'X' : s[17];
  // A check digit from another script is turned into its ASCII form, because the table holds ASCII
  // only.
  if (isDecimalDigit(check))
    check = U'0' + static_cast<char32_t>(u_charDigitValue(static_cast<UChar32>(check)));
  return check == expected[sum % 11];
}

// ---- masking of personal data ----

std::string replaceStringWithAsterisk(const std::string& text, int64_t startLocation,
                                      int64_t lenght) {
  if (lenght <= 0) return text;
  std::u16string s = os::toUtf16(text);
  int64_t size = static_cast<int64_t>(s.size());
  int64_t from = std::max<int64_t>(startLocation, 0);
  // Comparing against size - lenght avoids adding two large numbers, which could overflow. A
  // negative start uses up part of the count: start -2 with count 5 masks units 0 to 2.
  int64_t to = startLocation > size - lenght ? size : startLocation + lenght;
  if (from >= to) return text;
  // One "*" per code unit; a surrogate pair cut by the range loses its other half.
  std::u16string out;
  for (int64_t i = 0; i < size; ++i) {
    bool masked = i >= from && i < to;
    // A half left outside the masked range has lost its partner and could not be written as valid
    // UTF-8, so it is dropped.
    bool highCut = !masked && i + 1 == from && s[i] >= 0xD800 && s[i] <= 0xDBFF;
    bool lowCut = !masked && i == to && s[i] >= 0xDC00 && s[i] <= 0xDFFF;
    if (masked) {
      out += u'*';
    } else if (!highCut && !lowCut) {
      out += s[i];
    }
  }
  return os::fromUtf16(out);
}

std::string nameOrPhoneEncryption(const std::string& text) {
  if (text.empty()) return text;
  int64_t n = static_cast<int64_t>(os::utf16Length(text));
  if (isNum(text)) {
    if (n == 11) return replaceStringWithAsterisk(text, 3, 4);
    // With three digits or fewer the count is 0 or less, so the number comes back unmasked.
    return replaceStringWithAsterisk(text, 3, n - 3);
  }
  if (n == 2 || n == 3) return replaceStringWithAsterisk(text, 1, 1);
  // A five-unit name has its middle three masked. A single character gives a count of -1 and is
  // returned as it is.
  return replaceStringWithAsterisk(text, 1, n - 2);
}

std::string phoneEncryption(const std::string& text) {
  // The length is tested as well because nameOrPhoneEncryption would also mask names and numbers
  // of other lengths.
  if (os::utf16Length(text) == 11 && isPureNumandCharacters(text))
    return nameOrPhoneEncryption(text);
  return text;
}

std::string emailEncryption(const std::string& text) {
  auto pieces = split(text, "@");
  if (pieces.size() < 2 || pieces[0].empty()) return text;
  const std::string& local = pieces[0];
  // A local part under four units keeps only its first, since keeping three could show all of it:
  // "abcd" becomes "abc***", "abc" becomes "a***".
  std::string kept = os::utf16Length(local) >= 4 ? os::utf16Substring(local, 0, 3)
                                                 : os::utf16Substring(local, 0, 1);
  return os::format("%@***@%@", kept, pieces[1]);
}

// ---- phone numbers in free text ----

std::string getSeparatedPhoneNumberWithString(const std::string& text) {
  std::string out;
  std::copy_if(text.begin(), text.end(), std::back_inserter(out),
               [](char c) { return c >= '0' && c <= '9'; });
  return out;
}

// Runs all digits of the text together and cuts them every 11, whatever stood between them. The
// last piece can be shorter: 25 digits give pieces of 11, 11 and 3.
std::vector<std::string> getPhoneArrayWithString(const std::string& text) {
  std::string digits = getSeparatedPhoneNumberWithString(text);
  std::vector<std::string> out;
  for (size_t at = 0; at < digits.size(); at += 11) out.push_back(digits.substr(at, 11));
  return out;
}

std::vector<std::string> getSeparatedPhoneNumberArrayWithString(const std::string& text) {
  std::string s = trimmed(text, isWhitespaceOrNewline);
  size_t length = os::utf16Length(s);
  // In a text this short, spaces are taken as grouping inside one number: 11 digits with two
  // spaces make 13. In a longer text each space ends a piece.
  if (length >= 1 && length <= 13) s = replaceSpace(s);
  std::vector<std::string> pieces;
  std::u32string current;
  for (char32_t c : os::toUtf32(s)) {
    if (isAsciiDigit(c) || c == U'-') {
      current += c;
    } else {
      // Every other character closes the current piece, even an empty one, so "1,,2" gives "1", ""
      // and "2". An empty text gives a single "".
      pieces.push_back(os::fromUtf32(current));
      current.clear();
    }
  }
  pieces.push_back(os::fromUtf32(current));
  return pieces;
}

// ---- identifiers and application information ----

std::string generateUuidStringNeedRemovePartition(bool removePartition) {
  unsigned char bytes[16];
  // When OpenSSL cannot supply random bytes, the thread's engine fills all 16, so a UUID is still
  // returned.
  if (RAND_bytes(bytes, sizeof bytes) != 1) {
    for (auto& b : bytes) b = static_cast<unsigned char>(randomEngine()());
  }
  // These two masks must follow the fill, as they overwrite random bits: 0xAB in byte 6 becomes
  // 0x4B, and 0xFF in byte 8 becomes 0xBF.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (int i = 0; i < 16; ++i) {
    // Separators before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits.
    if (!removePartition && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
    out += hex[bytes[i] >> 4];
    out += hex[bytes[i] & 0x0F];
  }
  return out;
}

std::string randomStringWithLength(int32_t length) {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // The bounds are inclusive and sizeof counts the closing NUL, so the last valid index is sizeof
  // - 2, here 61 for 62 characters.
  std::uniform_int_distribution<size_t> pick(0, sizeof letters - 2);
  std::string out = "i";
  for (int32_t i = 1; i < length; ++i) out += letters[pick(randomEngine())];
  return out;
}

std::optional<std::string> stringFromDeviceToken(const std::optional<os::Data>& token) {
  // Only a missing token gives nil; a token without bytes gives "".
  if (!token) return std::nullopt;
  static const char hex[] = "0123456789abcdef";
  std::string out;
  for (uint8_t b : *token) {
    out += hex[b >> 4];
    out += hex[b & 0x0F];
  }
  return out;
}

std::string versionString() {
  return os::stringOr(os::Bundle::main().infoValue("CFBundleShortVersionString"));
}
std::string buildString() {
  return os::stringOr(os::Bundle::main().infoValue("CFBundleVersion"));
}
std::string displayName() {
  return os::stringOr(os::Bundle::main().infoValue("CFBundleDisplayName"));
}

std::optional<std::string> getValueFromSubDictionaryWithKeyIndex(const std::string& keyName,
                                                                 const os::Value& match,
                                                                 const std::string& resultKey,
                                                                 const os::Value& values) {
  if (!values.is_array() || values.empty()) return std::nullopt;
  std::optional<std::string> result;
  int64_t wanted = os::integerValue(match);
  // The loop runs on after a match, so a later match replaces an earlier one. Elements that are
  // not objects are skipped.
  for (const auto& element : values) {
    if (!element.is_object()) continue;
    if (os::integerValue(os::member(element, keyName)) == wanted) {
      result = os::format("%@", os::member(element, resultKey));
    }
  }
  return result;
}

}  // namespace PLString

std::string PLStringOrDefault(const PLString::Nullable& value,
                              const std::optional<std::string>& fallback) {
  // Unlike exchangeNilString, the result is never nil: a nil fallback becomes "".
  if (PLString::isNilOrEmpty(value)) return fallback.value_or("");
  return value.text();
}

std::string PLStringOrEmpty(const std::optional<std::string>& value) {
  return value.value_or("");
}
std::string PLStringOrEmpty(const char* value) {
  // Constructing a std::string from a null pointer is undefined behaviour, so the pointer is
  // tested first.
  return value ? value : "";
}
std::string PLStringOrEmpty(const std::string& value) {
  return value;
}
os::Value PLStringOrEmpty(const os::Value& value) {
  return value;
}
