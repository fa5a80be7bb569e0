/*
 * Shows a room's name with its owner lines beneath. The constructor builds and constrains the
 * subviews once, and showRoom replaces both texts, so a reused cell keeps nothing of the previous
 * room.
 */
#include "analytics/PLPocketZPropertySuiteTableViewCell.h"

#include "analytics/PLPocketZOwnerLines.h"
#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "ui/style/PLConstants.h"

PLPocketZPropertySuiteTableViewCell::PLPocketZPropertySuiteTableViewCell(
    ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();

  cellNameLab_ = std::make_shared<ui::Label>();
  cellNameLab_->setFont(PLFont());
  content.addSubview(cellNameLab_);
  cellNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().equalTo(content).offset(15);
    make.height().equalTo(20);
    make.right().equalTo(content);
  });

  auto icon =
      std::make_shared<ui::ImageView>(ui::Image::named("pl_home_pocketZ_peperty_client_name"));
  content.addSubview(icon);
  icon->makeConstraints([&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{16, 16});
    make.left().equalTo(content).offset(15);
    make.top().equalTo(cellNameLab_->bottomAnchor()).offset(10);
  });

  cellUserNameLab_ = std::make_shared<ui::Label>();
  cellUserNameLab_->setFont(PLFont(PLFontNameType::regular, 12));
  cellUserNameLab_->setTextColor(PLColorFromHex(std::string(PLGray999Hex)));
  // Matches the three owners PLPocketZOwnerText writes at most. A long line that wraps uses up one
  // of the three, so a later owner can be cut off.
  cellUserNameLab_->setNumberOfLines(3);
  cellUserNameLab_->setLineBreakMode(ui::LineBreakMode::CharWrap);
  content.addSubview(cellUserNameLab_);
  // The text starts 45 points down (15 + 20 + 10), level with the icon. Its bottom is tied to
  // nothing, so these constraints do not give the cell a height; the row height has to come from
  // outside.
  cellUserNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(icon->rightAnchor()).offset(4);
    make.top().equalTo(icon->topAnchor());
    make.right().equalTo(content).offset(-15);
  });

  auto band = std::make_shared<ui::View>();
  band->setBackgroundColor(PLColorFromHex(std::string(PLGrayF5Hex)));
  content.addSubview(band);
  // Pinned to the bottom edge, the band separates rows and takes 10 points of the row's height.
  band->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(content);
    make.height().equalTo(10);
  });
}

void PLPocketZPropertySuiteTableViewCell::showRoom(const PLHomePocketZServerPropertyDetailModel& room,
                                                   bool endLastLine) {
  // A missing name clears the label and does not leave the previous room's name standing.
  cellNameLab_->setText(room.roomName.value_or(""));
  cellUserNameLab_->setText(PLPocketZOwnerText(room.custName, room.custPhone, endLastLine));
}
