/*
 * Lays out a filter row in code, with the image tied to the title rather than to the cell.
 */
#include "missions/list/filters/PLFilterTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

PLFilterTableViewCell::PLFilterTableViewCell(ui::TableViewCellStyle style,
                                             const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = contentView();
  titleLab_ = std::make_shared<ui::Label>();
  titleLab_->setFont(PLFontNamed("PingFangSC-Regular", 13));
  titleLab_->setTextColor(PLColorFromHex(PLGray666Hex));
  content.addSubview(titleLab_);
  titleLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(10);
    make.left().equalTo(content).offset(15);
    // The title ends 45 points before the right edge and the image starts 40 before it (20 wide,
    // 20 from the edge), which leaves 5 between them.
    make.right().equalTo(content).offset(-45);
  });
  checkImg_ = std::make_shared<ui::ImageView>();
  content.addSubview(checkImg_);
  checkImg_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.width().height().equalTo(20);
    // Follows the title's centre, not the cell's, so the image stays level with a title that hangs
    // 10 points from the top, whatever the row height.
    make.centerY().equalTo(*titleLab_);
    make.right().equalTo(content).offset(-20);
  });
  separator_ = std::make_shared<ui::View>();
  separator_->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  content.addSubview(separator_);
  separator_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(content);
    make.height().equalTo(0.5);
  });
}
