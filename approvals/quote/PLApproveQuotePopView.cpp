/*
 * Lays out the re-entry pop-up with fixed frames and reports the outcome through one block.
 * setupUI() reads the fields once and places each part from the frame of the one before, so later
 * setter calls don't change what is shown. The two buttons call cancelClick() and certainClick(),
 * while the input asks the pop-up, as its delegate, about each edit.
 */
#include "approvals/quote/PLApproveQuotePopView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kMaxNameWidth = 140;
constexpr double kPopRowHeight = 20;

std::shared_ptr<ui::Label> popLabel(const ui::Rect& frame, const std::string& text,
                                    const ui::Font& font) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setText(text);
  label->setFont(font);
  label->setTextColor(ui::Color::black());
  return label;
}

std::shared_ptr<ui::View> popSeparator(const ui::Rect& frame) {
  auto line = std::make_shared<ui::View>(frame);
  line->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  return line;
}

}  // namespace

void PLApproveQuotePopView::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  const double width = frame().width();
  const double height = frame().height();
  setBackgroundColor(ui::Color::whiteColor());
  layer().setCornerRadius(6);

  auto title = popLabel(ui::Rect(12.5, 15, 56, kPopRowHeight), "重新输入", PLRegularFont(14));
  addSubview(title);

  const std::string name = projectName_.value_or("");
  const ui::Font nameFont = PLSemiboldFont(14);
  // The cap matches the width the owner computes: 12.5 + 56 + 4 + name + 4 + type comes to name +
  // type + 76.5, which leaves 11.5 of the 88 extra points as the right margin.
  const double nameWidth =
      std::min(PLString::calculateWidthWithText(name, nameFont, kPopRowHeight), kMaxNameWidth);
  auto nameLabel =
      popLabel(ui::Rect(title->frame().maxX() + 4, title->frame().y(), nameWidth, kPopRowHeight),
               name, nameFont);
  addSubview(nameLabel);

  const ui::Font typeFont = PLRegularFont(14);
  auto typeLabel = popLabel(
      ui::Rect(nameLabel->frame().maxX() + 4, title->frame().y(),
               PLString::calculateWidthWithText(typeName_, typeFont, kPopRowHeight), kPopRowHeight),
      typeName_, typeFont);
  addSubview(typeLabel);

  // The title row ends at 15 + 20 = 35, so this box runs from 43 to 83 and stops 16 points short
  // of the right edge.
  auto unitLabel = popLabel(ui::Rect(width - 16 - 30, typeLabel->frame().maxY() + 8, 30, 40),
                            unitName_, PLRegularFont(14));
  unitLabel->setTextAlignment(ui::TextAlignment::Center);
  unitLabel->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));

  // Ends exactly where the unit box starts and has the same height and grey, so the two look like
  // one field. In a pop-up 300 wide the unit starts at 254 and the input is 237 wide.
  textField_ = std::make_shared<ui::TextField>(
      ui::Rect(17, unitLabel->frame().y(), unitLabel->frame().x() - 17, 40));
  textField_->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  textField_->setFont(PLRegularFont(14));
  textField_->setTextColor(PLColorFromHex("#666666"));
  textField_->setTintColor(PLColorFromHex(PLMainGreenHex));
  textField_->setPlaceholder("小数点后保留两位");
  textField_->setKeyboardType(ui::KeyboardType::DecimalPad);
  // weakSelf needs a shared owner, so setupUI() can't run from the constructor or on a pop-up that
  // make_shared didn't create.
  textField_->setDelegate(weakSelf<PLApproveQuotePopView>());
  textField_->setText(originValue_);
  addSubview(textField_);
  addSubview(unitLabel);
  textField_->becomeFirstResponder();

  const double rule = unitLabel->frame().maxY() + 13;
  addSubview(popSeparator(ui::Rect(0, rule, width, 0.5)));
  const double buttonsTop = rule + 0.5;
  // With the owner's height of 136.5 the rule lies at 96, the buttons start at 96.5 and are 40
  // high. The lower bound keeps a shorter frame from giving a negative height.
  const double buttonsHeight = std::max(0.0, height - buttonsTop);
  addSubview(popSeparator(ui::Rect(width / 2 - 0.25, buttonsTop, 0.5, buttonsHeight)));

  auto weak = weakSelf<PLApproveQuotePopView>();
  auto makeButton = [&](const ui::Rect& buttonFrame, const char* titleText, ui::Color colour,
                        void (PLApproveQuotePopView::*action)()) {
    auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom, buttonFrame);
    button->setTitle(std::string(titleText));
    button->setTitleColor(colour);
    button->titleLabel().setFont(PLRegularFont(16));
    button->addAction(
        [weak, action](ui::Control&) {
          // The pop-up owns the button, so a strong capture would form a cycle. The lock also
          // keeps the pop-up alive through the action, even if the click block makes the owner let
          // it go.
          if (auto self = weak.lock()) ((*self).*action)();
        },
        ui::TouchUpInside);
    addSubview(button);
  };
  makeButton(ui::Rect(0, buttonsTop, width / 2 - 0.25, buttonsHeight), "取消", ui::Color::black(),
             &PLApproveQuotePopView::cancelClick);
  makeButton(ui::Rect(width / 2 + 0.25, buttonsTop, width / 2 - 0.25, buttonsHeight), "确定",
             PLColorFromHex(PLMainGreenHex), &PLApproveQuotePopView::certainClick);
}

void PLApproveQuotePopView::cancelClick() {
  OS_ASSERT_MAIN_THREAD();
  if (clickBlock_) clickBlock_("");
}

void PLApproveQuotePopView::certainClick() {
  OS_ASSERT_MAIN_THREAD();
  // Before setupUI() there is no input, and the block then gets an empty text.
  if (clickBlock_) clickBlock_(textField_ ? textField_->text() : std::string());
}

bool PLApproveQuotePopView::shouldChangeCharactersInRange(ui::TextField& textField, os::Range range,
                                                          const std::string& replacement) {
  OS_ASSERT_MAIN_THREAD();
  // The check runs on the text as it would be after the edit, so typing, pasting and deleting
  // follow the same rule. The range counts UTF-16 units, not the bytes of the string.
  const std::string candidate = os::utf16Replace(textField.text(), range, replacement);
  // Only the last point matters: adding "5" to "12.34" leaves three characters after it and is
  // refused, while deleting the point gives "1234" and is allowed.
  const size_t point = candidate.rfind('.');
  if (point == std::string::npos) return true;
  // Counted as a person sees characters, so a pasted emoji counts once.
  return os::composedCharacterCount(std::string_view(candidate).substr(point + 1)) <= 2;
}
