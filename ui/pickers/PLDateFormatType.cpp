#include "ui/pickers/PLDateFormatType.h"

#include <array>

#include "foundation/text/PLStringDate.h"
#include "platform/os/MainQueue.h"

namespace PLDate {

std::string format(double date, const std::string& pattern, const std::string& zone) {
  OS_ASSERT_MAIN_THREAD();
  return PLString::formatSeconds(date, pattern, zone);
}

std::optional<double> parse(const std::string& text, const std::string& pattern,
                            const std::string& zone) {
  OS_ASSERT_MAIN_THREAD();
  return PLString::parseSeconds(text, pattern, zone);
}

std::string dateFormatType(double date, int64_t index) {
  static constexpr std::array<const char*, 7> kPatterns = {
      "yyyy年M月d日 HH:mm", "yyyy-M-d HH:mm:ss", "yyyy.MM.dd H:mm", "yyyy-MM-dd H:mm",
      "yyyy-M-d",           "yyyy-MM-dd",        "yyyy/MM/dd"};
  if (index < 0 || index >= static_cast<int64_t>(kPatterns.size())) return "";
  // Formatters are kept per zone, so a change of the device zone takes effect at once.
  return format(date, kPatterns[static_cast<size_t>(index)]);
}

}  // namespace PLDate
