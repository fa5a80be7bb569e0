/*
 * Judges one insertion before it reaches a number field and answers with a verdict that the caller
 * carries out; nothing here touches a field or keeps state. PLJudgeAmountInput first applies its
 * own length and character tests, then lets PLJudgeDecimalInput decide about the point and the
 * places.
 */
#include "missions/process/PLDecimalInputRule.h"

#include "platform/os/Utf16.h"

PLDecimalInputVerdict PLJudgeDecimalInput(const std::string& text, os::Range range,
                                          const std::string& replacement, size_t places,
                                          PLDecimalPlaces counting) {
  if (replacement.empty()) return {};
  const char first = replacement.front();
  if (first != '.' && (first < '0' || first > '9')) return {false, "亲，您输入的格式不正确", false};
  const os::Range point = os::utf16Find(text, ".");
  const bool hasPoint = point.location != os::NotFound;
  if (first == '.') {
    if (hasPoint) return {false, "亲，您已经输入过小数点了", false};
    return {true, "", text.empty()};
  }
  if (!hasPoint) return {};
  const std::string tooMany = places == 1 ? "亲，您最多输入一位小数" : "亲，您最多输入两位小数";
  if (counting == PLDecimalPlaces::ByPosition) {
    // With places 2 and the text "1.23" the point is at 1, so a digit typed at the end, location
    // 4, gives 4 - 1 = 3 > 2 and is refused.
    if (range.location > point.location && range.location - point.location > places)
      return {false, tooMany, false};
    return {};
  }
  const std::string result = os::utf16Replace(text, range, replacement);
  const size_t at = result.find('.');
  // With places 1, "1.5" becoming "1.52" leaves 4 - 1 - 1 = 2 digits and is refused, while "12.5"
  // passes.
  if (at != std::string::npos && result.size() - at - 1 > places) return {false, tooMany, false};
  return {};
}

PLDecimalInputVerdict PLJudgeAmountInput(const std::string& text, os::Range range,
                                         const std::string& replacement) {
  constexpr size_t kMaxLength = 10;
  if (replacement.empty()) return {};  // deletions always pass
  const std::string result = os::utf16Replace(text, range, replacement);
  if (os::utf16Length(result) > kMaxLength) return {false, "", false};
  if (replacement.find_first_not_of("1234567890.") != std::string::npos) return {false, "", false};
  // A lone zero takes only the point: "05" is no amount.
  if (text == "0" && replacement != ".") return {false, "", false};
  auto verdict = PLJudgeDecimalInput(text, range, replacement, 2, PLDecimalPlaces::ByResult);
  // Only the text is dropped: zeroFirst survives, so a point into an empty field still asks for
  // the leading zero.
  verdict.message.clear();
  return verdict;
}
