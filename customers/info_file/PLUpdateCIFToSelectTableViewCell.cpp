#include "customers/info_file/PLUpdateCIFToSelectTableViewCell.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

PLUpdateCIFToSelectTableViewCell::PLUpdateCIFToSelectTableViewCell(ui::TableViewCellStyle style,
                                                                   std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();

  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setFont(PLFont(PLFontNameType::semibold, 14));
  content.addSubview(titleLabel_);
  titleLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.centerY().equalTo(content);
    make.width().equalTo(120);
  });

  contentButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  contentButton_->setImage(ui::Image::named("common_arrow_right"));
  content.addSubview(contentButton_);
  contentButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(content).offset(-15);
    make.centerY().equalTo(content);
    make.size().equalTo(ui::Size{8, 13});
  });

  contentLabel_ = std::make_shared<ui::Label>();
  contentLabel_->setFont(PLFont(PLFontNameType::regular, 14));
  contentLabel_->setTextColor(PLRGBColor(102, 102, 102));
  contentLabel_->setTextAlignment(ui::TextAlignment::Right);
  content.addSubview(contentLabel_);
  contentLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(titleLabel_->rightAnchor()).offset(10);
    make.right().equalTo(content).offset(-30);
    make.centerY().equalTo(content);
  });
}

PLUpdateCIFToSelectTableViewCell::~PLUpdateCIFToSelectTableViewCell() = default;

void PLUpdateCIFToSelectTableViewCell::setTitle(std::string title) {
  OS_ASSERT_MAIN_THREAD();
  title_ = std::move(title);
  titleLabel_->setText(title_);
}

void PLUpdateCIFToSelectTableViewCell::setContent(std::string content) {
  OS_ASSERT_MAIN_THREAD();
  content_ = std::move(content);
  contentLabel_->setText(content_);
}
