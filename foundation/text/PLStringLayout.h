#pragma once
// Measuring text in a font, attributed texts that colour or underline parts of a text, pinyin of
// Chinese names, and the name of the current network. Measurements use the platform's text
// layout; positions are UTF-16 code units. Main thread for the measurements; the rest any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/AttributedString.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

namespace PLString {

// ---- measuring ----

// Height within `width`, multi-line with the font's leading, rounded up to a whole point.
double calculateHeightWithText(const std::string& text, const ui::Font& font, double width);
// Width on one line within `height`; not rounded.
double calculateWidthWithText(const std::string& text, const ui::Font& font, double height);
// Lines the text takes within `width`: its height over the height of one line ("占位"); 0 for "".
double getLineNum(const std::string& text, const ui::Font& font, double width);
double textHeightWithFont(const std::string& text, const ui::Font& font, double fixedWidth);
double textHeightWithFontSize(const std::string& text, int64_t fontSize, double fixedWidth);
double textWidthWithFont(const std::string& text, const ui::Font& font);

// ---- coloured and underlined text ----

// n = length before the first `separator` (the whole text without one); index 0 colours [0, n),
// any other index [n, end).
ui::AttributedString dealSourceString(const std::string& text, const std::string& separator,
                                      ui::Color color, int64_t index);
// Every occurrence found by calculateSubString gets the font and the colour; nullopt for nil or "".
std::optional<ui::AttributedString> attributeString(const std::optional<std::string>& text,
                                                    const ui::Font& font, ui::Color color,
                                                    const std::string& sub);
// End positions of the non-overlapping occurrences, left to right; empty for an empty `sub`.
std::vector<size_t> calculateSubString(const std::string& text, const std::string& sub);
// Every non-overlapping occurrence of `sub` in `text` gets the colour.
ui::AttributedString stringWithHighLightSubstring(const std::string& text, const std::string& sub,
                                                  ui::Color color);
// Every occurrence of each character of `key` gets the colour (exact, case-sensitive).
ui::AttributedString stringWithPartHighLightSubstring(const std::string& text,
                                                      const std::string& key, ui::Color color);
// A single underline over the whole text.
ui::AttributedString stringAddUnderLine(const std::string& text);
ui::AttributedString addUnderLineString(const std::string& text);

// ---- pinyin ----

// Hanyu Pinyin without tone marks or blanks, lower case: 张三 gives "zhangsan".
std::string transformToPinyin(const std::string& text);
// The first letter of each character's pinyin, lower case: 张三 gives "zs". A character whose
// transliteration is empty gives no letter.
std::string transformToPinyinFirstLetter(const std::string& text);

// ---- network ----

// "无网络", "wifi", "2G", "3G" or "4G".
std::string getNetWorkInfo();

}  // namespace PLString
