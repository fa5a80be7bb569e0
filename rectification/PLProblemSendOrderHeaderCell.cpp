#include "rectification/PLProblemSendOrderHeaderCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLProblemSendOrderHeaderCell> PLProblemSendOrderHeaderCellNib(
    "PLProblemSendOrderHeaderCell");

constexpr double kArrowSize = 8;
constexpr double kArrowGap = 4;
}  // namespace

PLProblemSendOrderHeaderCell::PLProblemSendOrderHeaderCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLProblemSendOrderHeaderCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = contentView();
  label_ = std::make_shared<ui::Label>();
  label_->setFont(PLFontNamed("PingFangSC-Regular", 14));
  label_->setTextColor(PLColorFromHex("#333333"));
  label_->setTextAlignment(ui::TextAlignment::Center);
  content.addSubview(label_);
  imgView_ = std::make_shared<ui::ImageView>(ui::Image::named("online_greyarrow"));
  content.addSubview(imgView_);
  // The text and the arrow together stay centred in the tab.
  label_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(content).offset(-(kArrowSize + kArrowGap) / 2);
    make.centerY().equalTo(content);
    make.width().lessThanOrEqualTo(content).offset(-(kArrowSize + kArrowGap));
  });
  imgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(label_->rightAnchor()).offset(kArrowGap);
    make.centerY().equalTo(content);
    make.size().equalTo(ui::Size{kArrowSize, kArrowSize});
  });
}

PLProblemSendOrderHeaderCell::~PLProblemSendOrderHeaderCell() = default;
