#include "customers/portrait/PLUserPortraitListContactTableViewCell.h"

#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

PLUserPortraitListContactTableViewCell::PLUserPortraitListContactTableViewCell(
    ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();

  // Added before the flag, so the flag covers it.
  verLineView_ = std::make_shared<ui::View>();
  verLineView_->setBackgroundColor(PLLightGrayBackgroundColor());
  content.addSubview(verLineView_);

  iconImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("flag_gn_16_16"));
  content.addSubview(iconImgView_);
  iconImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(20);
    make.left().equalTo(content).offset(15);
  });
  verLineView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().bottom().equalTo(content);
    make.width().equalTo(0.5);
    make.centerX().equalTo(iconImgView_->centerXAnchor());
  });

  cellNameLab_ = std::make_shared<ui::Label>();
  cellNameLab_->setFont(PLFont(PLFontNameType::regular, 14));
  content.addSubview(cellNameLab_);
  cellNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(iconImgView_->rightAnchor()).offset(7);
    make.top().equalTo(content).offset(14);
  });

  cellTimeLab_ = std::make_shared<ui::Label>();
  cellTimeLab_->setFont(PLFont(PLFontNameType::regular, 12));
  cellTimeLab_->setTextColor(PLSecondaryTextColor());
  content.addSubview(cellTimeLab_);
  cellTimeLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(cellNameLab_->leftAnchor());
    make.top().equalTo(cellNameLab_->bottomAnchor()).offset(4);
  });

  cellUserLab_ = std::make_shared<ui::Label>();
  cellUserLab_->setFont(PLFont(PLFontNameType::regular, 12));
  cellUserLab_->setTextColor(PLSecondaryTextColor());
  content.addSubview(cellUserLab_);
  cellUserLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(cellTimeLab_->topAnchor());
    make.width().equalTo(content.widthAnchor()).multipliedBy(0.5);
    make.right().equalTo(content);
  });

  noContentView_ = std::make_shared<PLNoContentInfromationView>();
  noContentView_->setHidden(true);
  noContentView_->noContentRemark()->setText("暂无触点");
  content.addSubview(noContentView_);
  noContentView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.center().equalTo(content);
    make.size().equalTo(ui::Size{200, 150});
  });
}

std::string PLUserPortraitListContactTableViewCell::receptionistText(
    const std::string& receptionist) {
  return "接待人：" + (receptionist.empty() ? std::string("无") : receptionist);
}

void PLUserPortraitListContactTableViewCell::setContacts(
    const std::vector<PLMoreContactListModel>& contacts, int64_t index) {
  const bool empty = contacts.empty();
  verLineView_->setHidden(empty);
  iconImgView_->setHidden(empty);
  noContentView_->setHidden(!empty);
  if (empty || index < 0 || index >= static_cast<int64_t>(contacts.size())) return;
  const auto& contact = contacts[static_cast<size_t>(index)];
  cellNameLab_->setText(contact.contactName.empty() ? "无" : contact.contactName);
  cellTimeLab_->setText(contact.receDate);
  cellUserLab_->setText(receptionistText(contact.receptionist));
}
