#include "ui/pickers/PLDateFormatType.h"

#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <array>
#include <memory>

#include "foundation/text/IcuText.h"
#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"

namespace PLDate {

namespace {

std::unique_ptr<icu::SimpleDateFormat> makeFormatter(const std::string& pattern,
                                                     const std::string& zone) {
  UErrorCode status = U_ZERO_ERROR;
  static const icu::Locale locale("zh_CN@calendar=gregorian");
  auto made = std::make_unique<icu::SimpleDateFormat>(icu_text::toIcu(pattern), locale, status);
  if (U_FAILURE(status)) return nullptr;
  made->adoptTimeZone(
      icu::TimeZone::createTimeZone(icu_text::toIcu(zone.empty() ? os::Clock::timeZone() : zone)));
  made->setLenient(false);
  return made;
}

}  // namespace

std::string format(double date, const std::string& pattern, const std::string& zone) {
  OS_ASSERT_MAIN_THREAD();
  auto f = makeFormatter(pattern, zone);
  if (!f) return "";
  icu::UnicodeString out;
  f->format(static_cast<UDate>(date * 1000.0), out);
  return icu_text::fromIcu(out);
}

std::optional<double> parse(const std::string& text, const std::string& pattern,
                            const std::string& zone) {
  OS_ASSERT_MAIN_THREAD();
  auto f = makeFormatter(pattern, zone);
  if (!f || text.empty()) return std::nullopt;
  icu::UnicodeString input = icu_text::toIcu(text);
  icu::ParsePosition position(0);
  UDate date = f->parse(input, position);
  if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
  return date / 1000.0;
}

std::string dateFormatType(double date, int64_t index) {
  static constexpr std::array<const char*, 7> kPatterns = {
      "yyyy年M月d日 HH:mm", "yyyy-M-d HH:mm:ss", "yyyy.MM.dd H:mm", "yyyy-MM-dd H:mm",
      "yyyy-M-d",           "yyyy-MM-dd",        "yyyy/MM/dd"};
  if (index < 0 || index >= static_cast<int64_t>(kPatterns.size())) return "";
  // A fresh formatter per call: the device zone may have changed since the last one.
  return format(date, kPatterns[static_cast<size_t>(index)]);
}

}  // namespace PLDate
