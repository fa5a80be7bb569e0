#include "ui/text/PLTextViewSupplement.h"

#include <algorithm>
#include <cmath>

#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/ViewValues.h"
#include "ui/style/PLConstants.h"
#include "ui/text/PLTextView.h"

namespace PLTextViewSupplement {

namespace {

constexpr const char* kKey = "PLTextViewSupplement";

struct Values {
  std::optional<std::string> placeholder;
  std::shared_ptr<ui::Label> placeholderLabel;
  std::shared_ptr<ui::Label> wordCountLabel;
  std::optional<size_t> limitLength;
  std::optional<size_t> limitLines;
  ui::Font placeholdFont = PLRegularFont(14);
  ui::Font limitPlaceFont = PLRegularFont(14);
  ui::Color placeholdColor = ui::Color::lightGray();
  ui::Color limitPlaceColor = ui::Color::lightGray();
  bool autoHeight = false;
  std::optional<ui::Rect> oldFrame;
  std::function<void(const std::string&, ui::Size)> infoBlock;
  // Dies with the area, which so stops handling its own changes.
  std::unique_ptr<os::ObserverBag> observers;
};

Values* find(const ui::TextView& area) {
  return ui::attachedValueAs<Values>(area, kKey).get();
}

Values& values(ui::TextView& area) {
  if (auto* v = find(area)) return *v;
  auto v = std::make_shared<Values>();
  ui::setAttachedValue(area, kKey, v);
  return *v;
}

void observeChanges(ui::TextView& area, Values& v) {
  if (v.observers) return;
  v.observers = std::make_unique<os::ObserverBag>();
  ui::TextView* raw = &area;
  v.observers->observe(
      ui::kTextViewTextDidChangeNotification,
      [raw](const os::Notification&) { textViewChanged(*raw); },
      dynamic_cast<const void*>(static_cast<const ui::View*>(raw)));
}

std::string counterText(size_t count, size_t limit) {
  return std::to_string(count) + "/" + std::to_string(limit);
}

void placePlaceholder(ui::TextView& area, Values& v) {
  if (!v.placeholderLabel) return;
  const double width = std::max(0.0, area.bounds().size.width - 7);
  ui::Size size =
      getStringPlaceSize(v.placeholder.value_or(""), v.placeholdFont, ui::Size{width, 1e9});
  v.placeholderLabel->setFrame(ui::Rect(7, 7, size.width, size.height));
}

void placeCounter(ui::TextView& area, Values& v) {
  if (!v.wordCountLabel) return;
  const ui::Rect b = area.bounds();
  v.wordCountLabel->setFrame(ui::Rect(0, b.size.height - 20 + area.contentOffset().y,
                                      std::max(0.0, b.size.width - 7), 20));
}

// The shared layout rule of every multi-line text area.
void layoutRule(ui::TextView& area) {
  area.setBounces(false);
  Values* v = find(area);
  if (!v) return;
  if (v->limitLength) placeCounter(area, *v);
  placePlaceholder(area, *v);
  if (v->autoHeight) v->oldFrame = area.frame();
}

}  // namespace

void install() {
  static const bool installed = [] {
    ui::TextView::setLayoutExtension(layoutRule);
    return true;
  }();
  (void)installed;
}

void setPlaceholder(ui::TextView& area, const std::optional<std::string>& text) {
  OS_ASSERT_MAIN_THREAD();
  Values& v = values(area);
  v.placeholder = text;
  if (v.placeholderLabel) v.placeholderLabel->removeFromSuperview();
  v.placeholderLabel = std::make_shared<ui::Label>();
  v.placeholderLabel->setFont(v.placeholdFont);
  v.placeholderLabel->setText(text.value_or(""));
  v.placeholderLabel->setNumberOfLines(0);
  v.placeholderLabel->setLineBreakMode(ui::LineBreakMode::WordWrap);
  v.placeholderLabel->setTextColor(v.placeholdColor);
  placePlaceholder(area, v);
  area.addSubview(v.placeholderLabel);
  v.placeholderLabel->setHidden(!area.text().empty());
  if (v.wordCountLabel && v.limitLength)
    v.wordCountLabel->setText(counterText(os::utf16Length(area.text()), *v.limitLength));
  observeChanges(area, v);
}

std::optional<std::string> placeholder(const ui::TextView& area) {
  const Values* v = find(area);
  return v ? v->placeholder : std::nullopt;
}

ui::Label* placeholderLabel(const ui::TextView& area) {
  const Values* v = find(area);
  return v ? v->placeholderLabel.get() : nullptr;
}

ui::Label* wordCountLabel(const ui::TextView& area) {
  const Values* v = find(area);
  return v ? v->wordCountLabel.get() : nullptr;
}

void setLimitLength(ui::TextView& area, std::optional<size_t> limit) {
  OS_ASSERT_MAIN_THREAD();
  Values& v = values(area);
  v.limitLength = limit;
  observeChanges(area, v);
  if (!limit) return;
  if (v.wordCountLabel) v.wordCountLabel->removeFromSuperview();
  v.wordCountLabel = std::make_shared<ui::Label>();
  v.wordCountLabel->setTextAlignment(ui::TextAlignment::Right);
  v.wordCountLabel->setTextColor(v.limitPlaceColor);
  v.wordCountLabel->setFont(v.limitPlaceFont);
  v.wordCountLabel->setBackgroundColor(area.backgroundColor());
  placeCounter(area, v);
  if (os::utf16Length(area.text()) > *limit)
    area.setText(PLCutToWholeCharacters(area.text(), *limit));
  v.wordCountLabel->setText(counterText(os::utf16Length(area.text()), *limit));
  area.addSubview(v.wordCountLabel);
  // The last line never runs under the counter.
  area.setContentInset(ui::EdgeInsets{0, 0, 20, 0});
}

std::optional<size_t> limitLength(const ui::TextView& area) {
  const Values* v = find(area);
  return v ? v->limitLength : std::nullopt;
}

void setLimitLines(ui::TextView& area, std::optional<size_t> lines) {
  OS_ASSERT_MAIN_THREAD();
  Values& v = values(area);
  v.limitLines = lines;
  observeChanges(area, v);
}

std::optional<size_t> limitLines(const ui::TextView& area) {
  const Values* v = find(area);
  return v ? v->limitLines : std::nullopt;
}

void setAutoHeight(ui::TextView& area, bool on) {
  OS_ASSERT_MAIN_THREAD();
  Values& v = values(area);
  v.autoHeight = on;
  observeChanges(area, v);
}

bool autoHeight(const ui::TextView& area) {
  const Values* v = find(area);
  return v && v->autoHeight;
}

void setPlaceholdFont(ui::TextView& area, const ui::Font& font) {
  Values& v = values(area);
  v.placeholdFont = font;
  if (v.placeholderLabel) v.placeholderLabel->setFont(font);
}

ui::Font placeholdFont(const ui::TextView& area) {
  const Values* v = find(area);
  return v ? v->placeholdFont : PLRegularFont(14);
}

void setPlaceholdColor(ui::TextView& area, ui::Color color) {
  Values& v = values(area);
  v.placeholdColor = color;
  if (v.placeholderLabel) v.placeholderLabel->setTextColor(color);
}

ui::Color placeholdColor(const ui::TextView& area) {
  const Values* v = find(area);
  return v ? v->placeholdColor : ui::Color::lightGray();
}

void setLimitPlaceFont(ui::TextView& area, const ui::Font& font) {
  Values& v = values(area);
  v.limitPlaceFont = font;
  if (v.wordCountLabel) v.wordCountLabel->setFont(font);
}

ui::Font limitPlaceFont(const ui::TextView& area) {
  const Values* v = find(area);
  return v ? v->limitPlaceFont : PLRegularFont(14);
}

void setLimitPlaceColor(ui::TextView& area, ui::Color color) {
  Values& v = values(area);
  v.limitPlaceColor = color;
  if (v.wordCountLabel) v.wordCountLabel->setTextColor(color);
}

ui::Color limitPlaceColor(const ui::TextView& area) {
  const Values* v = find(area);
  return v ? v->limitPlaceColor : ui::Color::lightGray();
}

void setInfoBlock(ui::TextView& area, std::function<void(const std::string&, ui::Size)> block) {
  values(area).infoBlock = std::move(block);
}

ui::Size getStringPlaceSize(const std::string& text, const ui::Font& font, ui::Size bounds) {
  ui::TextAttributes attributes;
  attributes.font = font;
  return ui::boundingRect(
             text, bounds,
             ui::UsesLineFragmentOrigin | ui::UsesFontLeading | ui::TruncatesLastVisibleLine,
             attributes)
      .size;
}

ui::Size getTextContentSize(const ui::TextView& area) {
  ui::TextAttributes attributes;
  attributes.font = area.font();
  const double width = std::max(0.0, area.contentSize().width - 10);
  return ui::boundingRect(area.text(), ui::Size{width, 1e9}, ui::UsesLineFragmentOrigin, attributes)
      .size;
}

void textViewChanged(ui::TextView& area) {
  Values* v = find(area);
  if (!v) return;
  if (v->placeholderLabel) v->placeholderLabel->setHidden(!area.text().empty());
  if (v->limitLength) {
    const size_t limit = *v->limitLength;
    auto mode = area.textInputMode();
    const bool composing =
        mode && mode->primaryLanguage() == "zh-Hans" && area.markedTextRange().has_value();
    if (!composing && os::utf16Length(area.text()) > limit)
      area.setText(PLCutToWholeCharacters(area.text(), limit));
    const size_t shown = std::min(os::utf16Length(area.text()), limit);
    if (v->wordCountLabel) v->wordCountLabel->setText(counterText(shown, limit));
  } else if (v->limitLines) {
    const double allowed =
        static_cast<float>(area.font().lineHeight()) * static_cast<float>(*v->limitLines);
    // Whole characters go, so an emoji never leaves half of itself behind.
    while (!area.text().empty() && getTextContentSize(area).height > allowed) {
      const size_t length = os::utf16Length(area.text());
      os::Range last = os::composedCharacterRange(area.text(), length - 1);
      area.setText(os::utf16Substring(area.text(), 0, last.location));
    }
  }
  if (v->autoHeight) {
    const ui::Rect base = v->oldFrame.value_or(area.frame());
    const ui::Size text =
        getStringPlaceSize(area.text(), area.font(), ui::Size{area.bounds().size.width, 1e9});
    ui::TextView* raw = &area;
    ui::View::animate(0.15, [raw, base, text] {
      raw->setFrame(ui::Rect(base.origin.x, base.origin.y, base.size.width,
                             std::max(base.size.height, text.height + 25)));
    });
    area.setScrollEnabled(false);
  } else {
    area.setScrollEnabled(true);
  }
  if (v->infoBlock) v->infoBlock(area.text(), area.frame().size);
}

}  // namespace PLTextViewSupplement
