#include "account/PLPersonalSeetinTableViewCell.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr double kIconSide = 27;
constexpr double kIconLeft = 15;
constexpr double kTitleGap = 7;
constexpr double kBadgeWidth = 30;
constexpr double kBadgeHeight = 16;
constexpr double kRightMargin = 10;
}  // namespace

PLPersonalSeetinTableViewCell::PLPersonalSeetinTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  seetingImg_ = std::make_shared<ui::ImageView>();
  contentView().addSubview(seetingImg_);
  seetingLab_ = std::make_shared<ui::Label>();
  seetingLab_->setFont(PLRegularFont(14));
  seetingLab_->setTextColor(PLColorFromHex("#333333"));
  contentView().addSubview(seetingLab_);
  seetingInfoLab_ = std::make_shared<ui::Label>();
  seetingInfoLab_->setFont(PLRegularFont(14));
  seetingInfoLab_->setTextColor(PLColorFromHex(PLGray999Hex));
  seetingInfoLab_->setTextAlignment(ui::TextAlignment::Right);
  contentView().addSubview(seetingInfoLab_);

  isShowNew_ = std::make_shared<ui::Label>();
  isShowNew_->setText("New");
  isShowNew_->setFont(ui::Font::named("PingFangSC-Semibold", 10));
  isShowNew_->setTextColor(ui::Color::whiteColor());
  isShowNew_->setTextAlignment(ui::TextAlignment::Center);
  isShowNew_->layer().setCornerRadius(kBadgeHeight / 2);
  isShowNew_->setClipsToBounds(true);
  badgeGradient_ = ui::GradientLayer::make();
  badgeGradient_->colors = {PLColorFromHex("#FF9787"), PLColorFromHex("#FF755F")};
  badgeGradient_->startPoint = {0, 0.5};
  badgeGradient_->endPoint = {1, 0.5};
  isShowNew_->layer().insertSublayer(badgeGradient_, 0);
  contentView().addSubview(isShowNew_);
}

void PLPersonalSeetinTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect b = contentView().bounds();
  seetingImg_->setFrame(ui::Rect(kIconLeft, (b.height() - kIconSide) / 2, kIconSide, kIconSide));
  const double titleX = kIconLeft + kIconSide + kTitleGap;
  const double titleWidth = seetingLab_->sizeThatFits({b.width(), b.height()}).width;
  seetingLab_->setFrame(ui::Rect(titleX, 0, titleWidth, b.height()));
  // The right-hand text takes what the title leaves; the badge sits just left of it.
  const double infoRight = b.width() - kRightMargin;
  const double infoRoom = std::max(0.0, infoRight - (titleX + titleWidth + kTitleGap));
  const double infoWidth =
      std::min(infoRoom, seetingInfoLab_->sizeThatFits({b.width(), b.height()}).width);
  seetingInfoLab_->setFrame(ui::Rect(infoRight - infoWidth, 0, infoWidth, b.height()));
  isShowNew_->setFrame(ui::Rect(infoRight - infoWidth - 5 - kBadgeWidth,
                                (b.height() - kBadgeHeight) / 2, kBadgeWidth, kBadgeHeight));
  badgeGradient_->setFrame(isShowNew_->bounds());
}
