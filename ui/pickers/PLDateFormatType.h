#pragma once
// Dates (seconds since 1970) as text in fixed patterns, for the pickers. An empty zone is the
// device's (os::Clock::timeZone()). Main thread only.
#include <cstdint>
#include <optional>
#include <string>

namespace PLDate {

// The date in the pattern of the index: 0 "yyyy年M月d日 HH:mm", 1 "yyyy-M-d HH:mm:ss",
// 2 "yyyy.MM.dd H:mm", 3 "yyyy-MM-dd H:mm", 4 "yyyy-M-d", 5 "yyyy-MM-dd", 6 "yyyy/MM/dd";
// "" for any other index. Device zone.
std::string dateFormatType(double date, int64_t index);
// The date in a Unicode date pattern.
std::string format(double date, const std::string& pattern, const std::string& zone = "");
// The text read strictly with the pattern; nullopt when it does not read.
std::optional<double> parse(const std::string& text, const std::string& pattern,
                            const std::string& zone = "");

}  // namespace PLDate
