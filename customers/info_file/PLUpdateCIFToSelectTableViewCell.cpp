/*
 * Shows a title and a right-aligned value button, each in its own half of the row. setContent
 * alone decides the button's text and colour together, and the constructor calls it once so that a
 * new row already shows the prompt. No action is attached to the button here.
 */
#include "customers/info_file/PLUpdateCIFToSelectTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "ui/style/PLConstants.h"

PLUpdateCIFToSelectTableViewCell::PLUpdateCIFToSelectTableViewCell(
    ui::TableViewCellStyle style, const std::optional<std::string>& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier.value_or("")) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setFont(PLFontNamed("PingFangSC-Medium", 16));
  titleLabel_->setTextColor(PLColorFromHex("#333333"));
  contentView().addSubview(titleLabel_);
  contentButton_ = std::make_shared<ui::Button>();
  contentButton_->titleLabel().setFont(PLRegularFont(14));
  contentButton_->setContentHorizontalAlignment(ui::ContentHorizontalAlignment::Right);
  contentView().addSubview(contentButton_);
  setContent(std::nullopt);
}

void PLUpdateCIFToSelectTableViewCell::setTitle(const std::string& title) {
  titleLabel_->setText(title);
}

void PLUpdateCIFToSelectTableViewCell::setContent(const std::optional<std::string>& content) {
  // Absent and empty text are treated alike; the one flag picks both text and colour, so the grey
  // never stays on a real value.
  const bool empty = !content || content->empty();
  contentButton_->setTitle(empty ? std::string(kPrompt) : *content, ui::StateNormal);
  contentButton_->setTitleColor(PLColorFromHex(empty ? "#C8C8C8" : "#333333"), ui::StateNormal);
}

void PLUpdateCIFToSelectTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const double w = contentView().bounds().size.width;
  const double h = contentView().bounds().size.height;
  // At width 320 the title spans 20 to 160 and the button 160 to 300.
  titleLabel_->setFrame(ui::Rect(20, 0, w / 2 - 20, h));
  contentButton_->setFrame(ui::Rect(w / 2, 0, w / 2 - 20, h));
}
