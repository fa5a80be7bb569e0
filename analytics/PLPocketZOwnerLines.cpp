/*
 * Splits the owner lists, pairs names with phones by index and derives the row height. Text and
 * height both stop at three owners.
 */
#include "analytics/PLPocketZOwnerLines.h"

#include <algorithm>

std::vector<std::string> PLPocketZSplitList(const std::optional<std::string>& list) {
  std::vector<std::string> out;
  if (!list) return out;
  size_t start = 0;
  while (start <= list->size()) {
    // A failed find gives npos, which is clamped to the size so that end + 1 cannot wrap round and
    // the loop ends.
    const size_t end = std::min(list->find(',', start), list->size());
    if (end > start) out.push_back(list->substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::string PLPocketZOwnerText(const std::optional<std::string>& custName,
                               const std::optional<std::string>& custPhone, bool endLastLine) {
  const auto names = PLPocketZSplitList(custName);
  const auto phones = PLPocketZSplitList(custPhone);
  std::string text;
  const size_t lines = std::min<size_t>(names.size(), 3);
  for (size_t i = 0; i < lines; ++i) {
    // The separator is written even without a phone: names "A,B" with phone "1" give "A | 1" and
    // "B | ".
    text += names[i] + " | " + (i < phones.size() ? phones[i] : "");
    if (endLastLine || i + 1 < lines) text += "\n";
  }
  return text;
}

double PLPocketZOwnerRowHeight(const std::optional<std::string>& custPhone) {
  const size_t phones = PLPocketZSplitList(custPhone).size();
  // 87 is 71 plus one line of 16, so a room without phones still gets one line's height.
  if (phones <= 1) return 87;
  return 71 + 16 * static_cast<double>(std::min<size_t>(phones, 3));
}
