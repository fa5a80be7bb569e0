#pragma once
// What every multi-line text area of the system can carry, attached to the area itself: a
// placeholder label, a counter label with a length limit (UTF-16 units), a line limit, an
// automatic height that grows with the text (never below the frame of its latest layout pass)
// and a change callback. install() hooks the shared layout rule into every text area once: no
// bouncing, and the labels kept in place while the content scrolls. Setting a placeholder, a
// length or line limit or the automatic height makes the area handle its own text changes; the
// handling stops when the area is destroyed. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

namespace PLTextViewSupplement {

void install();

void setPlaceholder(ui::TextView& area, const std::optional<std::string>& placeholder);
std::optional<std::string> placeholder(const ui::TextView& area);
ui::Label* placeholderLabel(const ui::TextView& area);
ui::Label* wordCountLabel(const ui::TextView& area);

void setLimitLength(ui::TextView& area, std::optional<size_t> limit);
std::optional<size_t> limitLength(const ui::TextView& area);
void setLimitLines(ui::TextView& area, std::optional<size_t> lines);
std::optional<size_t> limitLines(const ui::TextView& area);
void setAutoHeight(ui::TextView& area, bool on);
bool autoHeight(const ui::TextView& area);

void setPlaceholdFont(ui::TextView& area, const ui::Font& font);
ui::Font placeholdFont(const ui::TextView& area);
void setPlaceholdColor(ui::TextView& area, ui::Color color);
ui::Color placeholdColor(const ui::TextView& area);
void setLimitPlaceFont(ui::TextView& area, const ui::Font& font);
ui::Font limitPlaceFont(const ui::TextView& area);
void setLimitPlaceColor(ui::TextView& area, ui::Color color);
ui::Color limitPlaceColor(const ui::TextView& area);

// Called after every change the extension handles, with the text and the area's size.
void setInfoBlock(ui::TextView& area, std::function<void(const std::string&, ui::Size)> block);

// The text's size in the area's font within the content width − 10, unbounded height.
ui::Size getTextContentSize(const ui::TextView& area);
ui::Size getStringPlaceSize(const std::string& text, const ui::Font& font, ui::Size bounds);

// The change handler (the area's own text-change notification).
void textViewChanged(ui::TextView& area);

}  // namespace PLTextViewSupplement
