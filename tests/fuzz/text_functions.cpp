// Text from people and from the server through the text functions: clean-up, character classes,
// validation, masking of personal data, identity cards, dates and time stamps, hexadecimal and
// Base64.
#include <cstdint>
#include <string>
#include <utility>

#include "FuzzCheck.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringAmount.h"
#include "foundation/text/PLStringCrypto.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/Clock.h"
#include "platform/os/Utf16.h"

namespace {

// The results are dropped: these calls only show that the functions return for arbitrary text, and
// no value is checked.
void cleanUpAndClasses(const std::string& text) {
  using namespace PLString;
  (void)isNilOrEmpty(text);
  (void)isIDEmpty(text);
  (void)compentString(text, ",", true);
  (void)compentString(text, ",", false);
  (void)trim(text);
  (void)fliterSpace(text);
  (void)replaceSpace(text);
  (void)removeSpaceAndNewline(text);
  (void)removeAllSpaceAndNewline(text);
  (void)phonesReplaceNotNumCharacters(text);
  (void)removeBracketsFromString(text);
  (void)handleString(text);
  (void)isPureInt(text);
  (void)isNum(text);
  (void)isStringContainNumberWith(text);
  (void)isChinese(text);
  (void)includeChinese(text);
  (void)isEmoji(text);
  (void)isIncludingEmoji(text);
  (void)isElevenDigitPhoneNumber(text);
  (void)isValidateEmail(text);
  (void)checkIsIdentityCard(text);
  (void)getSeparatedPhoneNumberWithString(text);
  (void)getPhoneArrayWithString(text);
  (void)getSeparatedPhoneNumberArrayWithString(text);
  // Counts shown on badges come as text or as numbers.
  (void)getShowNumberFromCnt(os::Value(text));
  // Only a scalar goes on: 12 reaches the call below as a number, while [12] or an object is
  // skipped.
  if (const auto count = os::parseJSON(text); count && count->is_primitive())
    (void)getShowNumberFromCnt(*count);
}

void masking(const std::string& text, const std::string& numbers) {
  using namespace PLString;
  // Masking writes one "*" per UTF-16 unit (dropping the other half of a cut pair): a masked
  // text is never longer than the text.
  const std::size_t length = os::utf16Length(text);
  // With fewer than two bytes to read, the range stays 0, 0 and the fixed ranges below still run.
  std::int64_t start = 0;
  std::int64_t count = 0;
  if (numbers.size() >= 2) {
    // The cast to signed char gives -128 to 127 whatever the sign of plain char: byte 0x05 is 5
    // and byte 0xFF is -1, so negative starts and counts are tried too.
    start = static_cast<signed char>(numbers[0]);
    count = static_cast<signed char>(numbers[1]);
  }
  // Beside the range from the input, three fixed ones sit at the limits: INT64_MAX - 1 plus 2 and
  // 1 plus INT64_MAX both pass INT64_MAX when added, and INT64_MIN plus INT64_MAX is -1, a range
  // that ends before the text begins.
  for (const auto& [from, span] : {std::pair<std::int64_t, std::int64_t>{start, count},
                                   {INT64_MAX - 1, 2},
                                   {1, INT64_MAX},
                                   {INT64_MIN, INT64_MAX}}) {
    FUZZ_CHECK(os::utf16Length(replaceStringWithAsterisk(text, from, span)) <= length,
               "masking never lengthens a text");
  }
  (void)nameOrPhoneEncryption(text);
  (void)phoneEncryption(text);
  (void)emailEncryption(text);
}

void dates(const std::string& text, const std::string& format) {
  using namespace PLString;
  (void)timeWithTimeIntervalString(text, format);
  (void)formateTimeInterval(text, format);
  // Eight calls, so a negative index is tried as well as zero and the positive ones.
  for (int index = -1; index <= 6; ++index) (void)dateStrWith(text, index);
  (void)dateWithTimeStamp(text);
  (void)getTimeSpWithTimeString(text, format);
  (void)getTimeSpWithTimeString(text);
  (void)utcDateTransformToLocalDateSp(text);
  (void)dateWithDateString(text, format);
  (void)timeIntervalMisting(text, text, format);
  (void)judgmentTimeIntervalByEndTime(text, text, format);
  (void)nowTimeDifference(text, 3);
  (void)formateDate(text, format);
  (void)formatCountDownTimeInterval(text);
}

void bytes(const std::string& text) {
  using namespace PLString;
  (void)md5String(text);
  (void)sha_1String(text);
  (void)base64String(text);
  (void)urlencodeString(text);
  // Built straight from the bytes, so zero bytes and broken UTF-8 stay in. Empty input has to come
  // back as empty data, not as nothing.
  const os::Data raw(text.begin(), text.end());
  const std::string hex = dataTohexString(raw);
  const auto back = hexStringToData(hex);
  FUZZ_CHECK(back && *back == raw, "hexadecimal reads back to the same bytes");
  // Arbitrary text may be refused. If it is read, its length must be exactly twice the byte count:
  // "0aff" gives two bytes, while "0af" can only be refused, since no byte count doubles to three.
  if (const auto read = hexStringToData(text)) {
    FUZZ_CHECK(read->size() * 2 == text.size(), "two digits per byte");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A static initializer runs once per process, at the first input; later inputs find the clock
  // already set.
  static const bool virtualClock = [] {
    // Fixed time and zone, so that a finding replays the same way.
    os::Clock::useVirtual();
    os::Clock::setTimeZone("Asia/Shanghai");
    return true;
  }();
  (void)virtualClock;
  const std::string input = fuzz::bytes(data, size);
  const auto [first, second] = fuzz::splitOnce(input);
  cleanUpAndClasses(input);
  masking(first, second);
  // The second part serves two purposes: masking takes its first two bytes as a range, dates takes
  // all of it as a format. An empty one is replaced by a usual format.
  dates(first, second.empty() ? std::string("yyyy-MM-dd HH:mm:ss") : second);
  bytes(input);
  return 0;
}
