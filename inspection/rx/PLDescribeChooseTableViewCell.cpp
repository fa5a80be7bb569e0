/*
 * Builds a reusable suggestion row, with its constraints and one tap action, in the constructor.
 * The mark and the delete button share the right edge, so the screen that fills the cell hides one
 * of them. A tap passes the row's text to the weakly held delegate.
 */
#include "inspection/rx/PLDescribeChooseTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

PLDescribeChooseTableViewCell::PLDescribeChooseTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  contentView().setBackgroundColor(PLColorFromHex(std::string(PLWhiteHex)));
  titleLab_ = std::make_shared<ui::Label>();
  titleLab_->setFont(PLFontNamed("PingFangSC-Regular", 14));
  titleLab_->setTextColor(PLColorFromHex(std::string("#333333")));
  titleLab_->setNumberOfLines(0);
  titleLab_->setLineBreakMode(ui::LineBreakMode::CharWrap);
  contentView().addSubview(titleLab_);
  titleLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(contentView()).offset(10);
    make.bottom().equalTo(contentView()).offset(-10);
    make.left().equalTo(contentView()).offset(20);
    // The 80 on the right keep the text clear of the mark and the button. With the 20 on the left
    // they make the 100 that the screen subtracts when it measures row heights, so change both
    // together.
    make.right().equalTo(contentView()).offset(-80);
  });
  detailLab_ = std::make_shared<ui::Label>();
  detailLab_->setText("智能推荐");
  detailLab_->setFont(PLFontNamed("PingFangSC-Regular", 14));
  detailLab_->setTextColor(PLColorFromHex(std::string("#bbbbbb")));
  contentView().addSubview(detailLab_);
  detailLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(contentView()).offset(-20);
    make.centerY().equalTo(contentView());
  });
  deleteBtn_ = std::make_shared<ui::Button>();
  deleteBtn_->setImage(ui::Image::named("叉号"));
  contentView().addSubview(deleteBtn_);
  deleteBtn_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(contentView()).offset(-20);
    make.centerY().equalTo(contentView());
    make.size().equalTo(ui::Size{15, 15});
  });
  // The text is read at touch time, so a reused cell reports the row it shows now.
  deleteBtn_->addAction(
      [this](ui::Control&) {
        if (auto delegate = delegate_.lock()) delegate->btnClick(*deleteBtn_, titleLab_->text());
      },
      ui::TouchDown);
}
