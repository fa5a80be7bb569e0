#include "account/PLPersonalWarningTableViewCell.h"

#include <algorithm>
#include "platform/os/MainQueue.h"

#include "foundation/media/PLColor.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr double kIconSide = 27;
constexpr double kIconLeft = 15;
constexpr double kTitleGap = 7;
constexpr double kSwitchWidth = 48;
constexpr double kSwitchHeight = 30;
constexpr double kSwitchRight = 14;
}  // namespace

PLPersonalWarningTableViewCell::PLPersonalWarningTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  topLineLab_ = std::make_shared<ui::View>();
  contentView().addSubview(topLineLab_);
  seetImgView_ = std::make_shared<ui::ImageView>();
  contentView().addSubview(seetImgView_);
  seetWarnRingLab_ = std::make_shared<ui::Label>();
  seetWarnRingLab_->setFont(ui::Font::named("PingFangSC-Regular", 14));
  seetWarnRingLab_->setTextColor(PLColorFromHex("#333333"));
  contentView().addSubview(seetWarnRingLab_);
  seetSwitch_ = std::make_shared<ui::Switch>();
  seetSwitch_->setOnTintColor(ui::Color::rgba255(0, 186, 145));
  seetSwitch_->setBackgroundColor(ui::Color::rgba255(220, 220, 220));
  seetSwitch_->layer().setCornerRadius(kSwitchHeight / 2);
  seetSwitch_->addAction(
      [this](ui::Control& control) { didSelectCellIndexPath(static_cast<ui::Switch&>(control)); },
      ui::TouchUpInside | ui::TouchUpOutside);
  contentView().addSubview(seetSwitch_);
}

void PLPersonalWarningTableViewCell::setTopBand(double height, double iconOffset) {
  bandHeight_ = height;
  iconOffset_ = iconOffset;
  setNeedsLayout();
}

void PLPersonalWarningTableViewCell::didSelectCellIndexPath(ui::Switch& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (didSelectIndexRowSwitch_) didSelectIndexRowSwitch_(indexRow_, sender.isOn());
}

void PLPersonalWarningTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect b = contentView().bounds();
  topLineLab_->setFrame(ui::Rect(0, 0, b.width(), bandHeight_));
  const double midY = b.height() / 2 + iconOffset_;
  seetImgView_->setFrame(ui::Rect(kIconLeft, midY - kIconSide / 2, kIconSide, kIconSide));
  const double titleX = kIconLeft + kIconSide + kTitleGap;
  const double switchX = b.width() - kSwitchRight - kSwitchWidth;
  seetWarnRingLab_->setFrame(ui::Rect(titleX, midY - 15, std::max(0.0, switchX - titleX), 30));
  seetSwitch_->setFrame(ui::Rect(switchX, midY - kSwitchHeight / 2, kSwitchWidth, kSwitchHeight));
}
