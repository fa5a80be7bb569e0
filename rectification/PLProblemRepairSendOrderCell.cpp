#include "rectification/PLProblemRepairSendOrderCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLProblemRepairSendOrderCell> PLProblemRepairSendOrderCellNib(
    "PLProblemRepairSendOrderCell");

// The check mark's column; the texts start right of it.
constexpr double kSendOrderTextLeft = 50;

std::shared_ptr<ui::Label> sendOrderLabel(double size, const char* hex) {
  auto l = std::make_shared<ui::Label>();
  l->setFont(PLRegularFont(size));
  l->setTextColor(PLColorFromHex(hex));
  return l;
}
}  // namespace

PLProblemRepairSendOrderCell::PLProblemRepairSendOrderCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLProblemRepairSendOrderCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = contentView();
  checkMarkButton_ = std::make_shared<PLRightAnimationButton>();
  checkMarkButton_->setUserInteractionEnabled(false);
  content.addSubview(checkMarkButton_);
  checkMarkButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(PLCommonMargin);
    make.top().equalTo(content).offset(15);
    make.size().equalTo(ui::Size{20, 20});
  });

  titleLabel_ = sendOrderLabel(14, "#333333");
  content.addSubview(titleLabel_);
  titleLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(15);
    make.left().equalTo(content).offset(kSendOrderTextLeft);
  });
  titleRightSize_ = titleLabel_->rightAnchor().equalTo(content.rightAnchor(), -20);
  titleRightSize_->setActive(true);

  approveLabel_ = sendOrderLabel(11, "#FF9500");
  approveLabel_->setText("审批转交中");
  approveLabel_->setTextAlignment(ui::TextAlignment::Center);
  approveLabel_->setHidden(true);
  content.addSubview(approveLabel_);
  approveLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(15);
    make.right().equalTo(content).offset(-PLCommonMargin);
    make.size().equalTo(ui::Size{66, 20});
  });
  assignLabel_ = sendOrderLabel(10, PLMainGreenHex);
  assignLabel_->setText("已指派");
  assignLabel_->setHidden(true);
  content.addSubview(assignLabel_);
  assignLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(15);
    make.size().equalTo(ui::Size{30, 20});
  });
  detailRightSize_ = assignLabel_->rightAnchor().equalTo(content.rightAnchor(), -10);
  detailRightSize_->setActive(true);

  propertyLabel_ = sendOrderLabel(12, PLGray666Hex);
  propertyLabel_->setNumberOfLines(0);
  content.addSubview(propertyLabel_);
  propertyLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(titleLabel_->bottomAnchor()).offset(10);
    make.left().equalTo(content).offset(kSendOrderTextLeft);
    make.right().equalTo(content).offset(-PLCommonMargin);
  });
  nameLabel_ = sendOrderLabel(12, PLGray999Hex);
  content.addSubview(nameLabel_);
  nameLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(propertyLabel_->bottomAnchor()).offset(10);
    make.left().equalTo(content).offset(kSendOrderTextLeft);
    make.height().equalTo(17);
  });
  timeLabel_ = sendOrderLabel(12, PLGray999Hex);
  timeLabel_->setTextAlignment(ui::TextAlignment::Right);
  content.addSubview(timeLabel_);
  timeLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*nameLabel_);
    make.right().equalTo(content).offset(-PLCommonMargin);
    make.height().equalTo(17);
  });
}

PLProblemRepairSendOrderCell::~PLProblemRepairSendOrderCell() = default;
