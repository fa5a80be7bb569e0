/*
 * Builds a name label and a tick image once, in the constructor, and places them by constraints
 * against the content view. The tick starts out visible and the row holds no state of its own
 * about being chosen, so the owner has to set its visibility each time it fills a row, reused ones
 * included.
 */
#include "customers/info_file/address/PLAddressListTableViewCell.h"

#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kAddressListMarkSize = 24;

}  // namespace

PLAddressListTableViewCell::PLAddressListTableViewCell(ui::TableViewCellStyle style,
                                                       std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setupSubviews();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
}

void PLAddressListTableViewCell::setupSubviews() {
  ui::View& content = contentView();
  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setTextColor(ui::Color::black());
  titleLabel_->setFont(PLRegularFont(14));
  content.addSubview(titleLabel_);
  // The label must already be inside the content view here, since a constraint between two views
  // needs a common ancestor.
  titleLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(PLCommonMargin);
    make.centerY().equalTo(content);
  });

  imageMark_ = std::make_shared<ui::ImageView>(ui::Image::named("mission_rightMark_green"));
  content.addSubview(imageMark_);
  imageMark_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(content).offset(-PLCommonMargin);
    make.centerY().equalTo(content);
    make.size().equalTo(ui::Size{kAddressListMarkSize, kAddressListMarkSize});
  });
}
