#pragma once
// Text predicates, clean-up, validation and masking used by every subsystem. Stateless; callable
// from any thread. Texts are UTF-8; every length, position and count is in UTF-16 code units.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/Value.h"

namespace PLString {

// A value that may be missing: nil (nullopt, nullptr), the null object (a JSON null), a text, or
// another JSON value (numbers and bools count by their decimal text; arrays and objects are
// never empty).
class Nullable {
 public:
  Nullable(std::nullptr_t) {}
  Nullable(std::nullopt_t) {}
  Nullable(const char* text) : kind_(text ? Kind::Text : Kind::Nil), text_(text ? text : "") {}
  Nullable(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
  Nullable(std::string_view text) : kind_(Kind::Text), text_(text) {}
  Nullable(const std::optional<std::string>& text)
      : kind_(text ? Kind::Text : Kind::Nil), text_(text.value_or("")) {}
  Nullable(const os::Value& value);

  bool isNil() const { return kind_ == Kind::Nil; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool isContainer() const { return kind_ == Kind::Container; }
  // The text, or a number's decimal text; "" for nil and null.
  const std::string& text() const { return text_; }

 private:
  enum class Kind { Nil, Null, Text, Container };
  Kind kind_ = Kind::Nil;
  std::string text_;
};

// ---- empty tests and fallbacks ----

// True for nil, the null object, "" and exactly "(null)". A blank is not empty.
bool isNilOrEmpty(const Nullable& value);
// isNilOrEmpty, and also exactly "0" (an identifier that stands for none).
bool isIDEmpty(const Nullable& value);
// The fallback (even nil) when isNilOrEmpty holds for the value; otherwise the value's text.
std::optional<std::string> exchangeNilString(const Nullable& value,
                                             const std::optional<std::string>& fallback);
// nil when isNilOrEmpty holds for the text; otherwise its first (head) or last piece between
// separators. A text without the separator is its own only piece.
std::optional<std::string> compentString(const std::optional<std::string>& text,
                                         const std::string& separator, bool needHeadString);

// ---- trimming and removal ----

std::string trim(const std::string& text);          // blanks and tabs at both ends
std::string fliterSpace(const std::string& text);   // whitespace and line breaks, then upper case
std::string replaceSpace(const std::string& text);  // every " "
std::string removeSpaceAndNewline(
    const std::string& text);  // whitespace and line breaks at both ends
std::string removeAllSpaceAndNewline(const std::string& text);       // every " ", "\r" and "\n"
std::string phonesReplaceNotNumCharacters(const std::string& text);  // every "；" and "，"
std::string removeBracketsFromString(const std::string& text);       // every ")" and "("
// Removes every "(" with the first ")" after it and what lies between. Stops at a "(" that has
// no ")" after it, leaving the rest as it is.
std::string handleString(const std::string& text);

// ---- character classes ----

// Optionally signed run of decimal digits, whitespace and line breaks around it ignored.
bool isPureInt(const std::string& text);
// Nothing but decimal digits (Unicode Nd); "" passes.
bool isNum(const std::string& text);
bool isPureNumandCharacters(const std::string& text);     // the same test as isNum
bool isStringContainNumberWith(const std::string& text);  // holds one of 0-9
bool isChinese(const std::string& text);       // one or more of U+4E00..U+9FA5 and nothing else
bool includeChinese(const std::string& text);  // a code unit in U+4E01..U+9FFE
bool isEmoji(const std::string& composedCharacter);
bool isIncludingEmoji(const std::string& text);

// ---- validation ----

bool isElevenDigitPhoneNumber(const Nullable& text);  // "^1[0-9]{10}$"
bool isValidateEmail(const std::string& text);
// An 18-character resident identity-card number with a real birth date and a valid check
// character (GB 11643-1999); 15-character numbers are refused.
bool checkIsIdentityCard(const std::string& text);

// ---- masking of personal data ----

// count characters from start each become "*"; a count of 0 or less changes nothing, and
// positions beyond the text are left alone.
std::string replaceStringWithAsterisk(const std::string& text, int64_t startLocation,
                                      int64_t lenght);
// Digits keep the first three (and an 11-digit number its last four); names keep the first and
// last character (two-character names the first).
std::string nameOrPhoneEncryption(const std::string& text);
std::string phoneEncryption(const std::string& text);
// "abc***@domain"; a text without "@" or with nothing before it is returned unchanged.
std::string emailEncryption(const std::string& text);

// ---- phone numbers in free text ----

std::string getSeparatedPhoneNumberWithString(const std::string& text);     // 0-9 only
std::vector<std::string> getPhoneArrayWithString(const std::string& text);  // 11-digit pieces
std::vector<std::string> getSeparatedPhoneNumberArrayWithString(const std::string& text);

// ---- identifiers and application information ----

// A random UUID, upper case, 36 characters, or 32 without the "-" separators.
std::string generateUuidStringNeedRemovePartition(bool removePartition);
// "i" followed by length - 1 random letters and digits; "i" for a length of 1 or less.
std::string randomStringWithLength(int32_t length);
// The token's bytes as lower-case hexadecimal; nil for nil.
std::optional<std::string> stringFromDeviceToken(const std::optional<os::Data>& token);
// The application's short version ("CFBundleShortVersionString"), build number
// ("CFBundleVersion") and display name ("CFBundleDisplayName") from its bundle; "" when absent.
std::string versionString();
std::string buildString();
std::string displayName();
// The text form of the result-key entry of the last element of values whose key-name entry has
// the integer value of match; nil when the list is empty or nothing matches.
std::optional<std::string> getValueFromSubDictionaryWithKeyIndex(const std::string& keyName,
                                                                 const os::Value& match,
                                                                 const std::string& resultKey,
                                                                 const os::Value& values);

}  // namespace PLString

// The value unless PLString::isNilOrEmpty holds for it; otherwise the fallback ("" for nil).
std::string PLStringOrDefault(const PLString::Nullable& value,
                              const std::optional<std::string>& fallback);
// The value, or "" for nil; the null object and "(null)" come back unchanged.
std::string PLStringOrEmpty(const std::optional<std::string>& value);
std::string PLStringOrEmpty(const char* value);
std::string PLStringOrEmpty(const std::string& value);
os::Value PLStringOrEmpty(const os::Value& value);
