#pragma once
// The comma-joined lists the filters keep in a body: ids, codes and texts.
#include <string>
#include <vector>

namespace FilterTexts {

// The pieces between commas; "" gives one empty piece, as the platform's split does.
inline std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

inline std::string join(const std::vector<std::string>& parts) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) text += (i ? "," : "") + parts[i];
  return text;
}

}  // namespace FilterTexts
