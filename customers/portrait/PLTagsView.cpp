#include "customers/portrait/PLTagsView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "platform/ui/TextLayout.h"
#include "ui/style/PLConstants.h"

PLTagsView::PLTagsView(const ui::Rect& frame)
    : ui::View(frame),
      buttonFont_(PLRegularFont(14)),
      buttonBackgroundColorNormal_(PLColorFromHex(std::string(PLWhiteHex))),
      buttonBackgroundColorSelected_(PLColorFromHex(std::string(PLMainGreenHex))),
      buttonTitleColorNormal_(PLColorFromHex(std::string(PLBlackHex))),
      buttonTitleColorSelected_(PLColorFromHex(std::string(PLWhiteHex))),
      lastItem_(std::make_shared<ui::Button>(ui::ButtonType::Custom)) {
  setBackgroundColor(ui::Color::whiteColor());
}

void PLTagsView::setButtonHeight(double v) {
  buttonHeight_ = v;
  refreshButtons();
}
void PLTagsView::setTopMargin(double v) {
  topMargin_ = v;
  refreshButtons();
}
void PLTagsView::setBottomMargin(double v) {
  bottomMargin_ = v;
  refreshButtons();
}
void PLTagsView::setHorizantalMargin(double v) {
  horizantalMargin_ = v;
  refreshButtons();
}
void PLTagsView::setVerticalMargin(double v) {
  verticalMargin_ = v;
  refreshButtons();
}
void PLTagsView::setButtonFont(const ui::Font& font) {
  buttonFont_ = font;
  refreshButtons();
}
void PLTagsView::setButtonBackgroundColorNormal(ui::Color c) {
  buttonBackgroundColorNormal_ = c;
  refreshButtons();
}
void PLTagsView::setButtonBackgroundColorSelected(ui::Color c) {
  buttonBackgroundColorSelected_ = c;
  refreshButtons();
}
void PLTagsView::setButtonTitleColorNormal(ui::Color c) {
  buttonTitleColorNormal_ = c;
  refreshButtons();
}
void PLTagsView::setButtonTitleColorSelected(ui::Color c) {
  buttonTitleColorSelected_ = c;
  refreshButtons();
}
void PLTagsView::setDataArray(std::vector<std::string> texts) {
  dataArray_ = std::move(texts);
  reloadButtons();
}
void PLTagsView::setSelectArray(std::vector<std::string> titles) {
  selectArray_ = std::move(titles);
  refreshButtons();
}

void PLTagsView::reloadButtons() {
  removeAllButtons();
  for (const auto& text : dataArray_) {
    auto button =
        std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 0, 1, buttonHeight_));
    button->setTitle(text);
    buttonsArray_.push_back(button);
    ui::Button* raw = button.get();
    button->addTarget(
        this, [this, raw](ui::Control&) { toggle(*raw); }, ui::TouchUpInside);
    addSubview(button);
  }
  refreshButtons();
}

void PLTagsView::removeAllButtons() {
  for (auto& button : buttonsArray_) button->removeFromSuperview();
  buttonsArray_.clear();
}

void PLTagsView::refreshButtons() {
  double x = PLCommonMargin;
  double y = topMargin_;
  const double screenWidth = PLScreenWidth();
  for (size_t i = 0; i < buttonsArray_.size(); ++i) {
    auto& button = buttonsArray_[i];
    const std::string text = i < dataArray_.size() ? dataArray_[i] : std::string();
    button->titleLabel().setFont(buttonFont_);
    button->setTitleColor(buttonTitleColorNormal_, ui::StateNormal);
    button->setTitleColor(buttonTitleColorNormal_, ui::StateHighlighted);
    button->setTitleColor(buttonTitleColorSelected_, ui::StateSelected);
    button->setBackgroundImage(image(buttonBackgroundColorNormal_, button->bounds()),
                               ui::StateNormal);
    button->setBackgroundImage(image(buttonBackgroundColorSelected_, button->bounds()),
                               ui::StateSelected);
    const double w = textWidth(text) + 20;
    if (screenWidth < x + w + PLCommonMargin) {
      x = PLCommonMargin;
      y += buttonHeight_ + verticalMargin_;
    }
    button->setFrame(ui::Rect(x, y, w, buttonHeight_));
    lastItem_ = button;
    x += w + horizantalMargin_;
  }
}

double PLTagsView::contentHeight() const {
  return lastItem_->frame().minY() + buttonHeight_ + bottomMargin_;
}

void PLTagsView::toggle(ui::Button& button) {
  if (!couldClick_) return;
  button.setSelected(!button.isSelected());
  const std::string title = button.titleForState(ui::StateNormal).value_or("");
  if (button.isSelected()) {
    selectArray_.push_back(title);
  } else if (auto it = std::find(selectArray_.begin(), selectArray_.end(), title);
             it != selectArray_.end()) {
    selectArray_.erase(it);
  }
  refreshButtons();
}

double PLTagsView::textWidth(const std::string& text) const {
  ui::TextAttributes attributes;
  attributes.font = buttonFont_;
  return ui::boundingRect(text, {PLScreenWidth() - 2 * PLCommonMargin, buttonHeight_},
                          ui::UsesLineFragmentOrigin, attributes)
      .width();
}

ui::ImagePtr PLTagsView::image(ui::Color color, const ui::Rect& rect) {
  if (rect.width() == 0 && rect.height() == 0)
    return std::make_shared<ui::Image>(0, 0, 1.0, std::vector<std::uint8_t>());
  return ui::Image::filled(color, rect.size);
}
