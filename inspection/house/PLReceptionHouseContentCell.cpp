/*
 * Builds the panel's labels, images and signature button in code and places them by hand in
 * layoutSubviews. awakeFromNib connects the button and picks tighter gaps for narrow screens, and
 * a tap travels from the button through customerSignClick to the delegate. The name and phone
 * widths depend on the phone text, so whoever changes that text must ask for a new layout.
 */
#include "inspection/house/PLReceptionHouseContentCell.h"

#include <algorithm>
#include <cmath>
#include "foundation/media/PLColor.h"

#include "platform/ui/Image.h"
#include "platform/ui/Nib.h"
#include "platform/ui/TextLayout.h"
#include "ui/style/PLConstants.h"

namespace {
// Registered under the identifier by which PLReceptionHouseViewController loads the panel; both
// must use kIdentifier.
ui::RegisterNib<PLReceptionHouseContentCell> PLReceptionHouseContentCellNib(
    PLReceptionHouseContentCell::kIdentifier);

std::shared_ptr<ui::Label> receptionPanelLabel(const char* color, const std::string& text = "") {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLRegularFont(14));
  label->setTextColor(PLColorFromHex(color));
  label->setText(text);
  return label;
}
}  // namespace

PLReceptionHouseContentCell::PLReceptionHouseContentCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  titlePropertyLb_ = receptionPanelLabel("#999999", "房产信息");
  titleNameLb_ = receptionPanelLabel("#999999", "客户姓名");
  titlePhoneLb_ = receptionPanelLabel("#999999", "联系电话");
  titleTimeLb_ = receptionPanelLabel("#999999", "接待日期");
  titleSignLb_ = receptionPanelLabel("#999999", "客户签字");
  propertyLabel_ = receptionPanelLabel("#333333");
  propertyLabel_->setNumberOfLines(2);
  nameLabel_ = receptionPanelLabel("#333333");
  phoneLabel_ = receptionPanelLabel("#333333");
  timeLabel_ = receptionPanelLabel("#333333");
  signImgView_ = std::make_shared<ui::ImageView>();
  arrowImgView_ = std::make_shared<ui::ImageView>();
  arrowImgView_->setImage(ui::Image::named("common_arrow_right"));
  signBtn_ = std::make_shared<ui::Button>();
  for (const auto& v : {titlePropertyLb_, titleNameLb_, titlePhoneLb_, titleTimeLb_, titleSignLb_,
                        propertyLabel_, nameLabel_, phoneLabel_, timeLabel_})
    contentView().addSubview(v);
  contentView().addSubview(signImgView_);
  contentView().addSubview(arrowImgView_);
  // Added last so that it lies over the signature image and the arrow and takes the taps on them.
  contentView().addSubview(signBtn_);
}

void PLReceptionHouseContentCell::awakeFromNib() {
  ui::TableViewCell::awakeFromNib();
  // The button belongs to the cell and keeps this action, so the action holds the cell weakly.
  std::weak_ptr<PLReceptionHouseContentCell> weak = weakSelf<PLReceptionHouseContentCell>();
  signBtn_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->customerSignClick();
      },
      ui::TouchUpInside);
  if (PLScreenWidth() < 375) {
    phoneLabelLeading_ = 5;
    nameLabelLeading_ = 5;
    phoneTitleLabelLeading_ = 10;
    timeLabelWidth_ = 81;
  }
}

void PLReceptionHouseContentCell::customerSignClick() {
  // Without a living delegate the tap does nothing.
  if (auto d = delegate.lock()) d->customerHasClickSignImage();
}

void PLReceptionHouseContentCell::moveTimeRowUp() {
  // Nothing sets this back, so a panel once moved up stays that way.
  timeRowUp_ = true;
  setNeedsLayout();
}

void PLReceptionHouseContentCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const double w = contentView().bounds().size.width;
  constexpr double left = 15, titleWidth = 60, kNameWidth = 90;
  titlePropertyLb_->setFrame(ui::Rect(left, 15, titleWidth, 20));
  propertyLabel_->setFrame(ui::Rect(left + titleWidth + 15, 15, w - titleWidth - 45, 40));
  titleNameLb_->setFrame(ui::Rect(left, 65, titleWidth, 20));
  // The number is read whole (eleven digits and more): the name gives up what the number needs
  // beyond its share of the row.
  const double nameX = left + titleWidth + nameLabelLeading_;
  // Rounded up so the last digit is not cut. The tiny subtraction stops floating-point noise from
  // adding a point: 96.0000000001 gives 96, not 97.
  const double phoneNeeds =
      std::ceil(ui::textWidth(phoneLabel_->text(), phoneLabel_->font()) - 1e-9);
  // At width 375 with the wide gaps and a number needing 96, the name starts at 90 and has 375 -
  // 15 - 90 - 20 - 60 - 15 - 96 = 79, less than its usual 90. The number then starts at 264 and
  // gets exactly 96.
  const double nameRoom =
      w - left - nameX - phoneTitleLabelLeading_ - titleWidth - phoneLabelLeading_ - phoneNeeds;
  // A very long number can make the room negative; the name then shrinks to zero and the number
  // takes what is left.
  const double nameWidth = std::max(0.0, std::min(kNameWidth, nameRoom));
  nameLabel_->setFrame(ui::Rect(nameX, 65, nameWidth, 20));
  const double phoneTitleX = nameX + nameWidth + phoneTitleLabelLeading_;
  titlePhoneLb_->setFrame(ui::Rect(phoneTitleX, 65, titleWidth, 20));
  phoneLabel_->setFrame(ui::Rect(phoneTitleX + titleWidth + phoneLabelLeading_, 65,
                                 w - phoneTitleX - titleWidth - phoneLabelLeading_ - left, 20));
  // The hidden name row's bottom less 20: its top.
  const double timeY = timeRowUp_ ? 65 : 105;
  titleTimeLb_->setFrame(ui::Rect(left, timeY, titleWidth, 20));
  timeLabel_->setFrame(ui::Rect(left + titleWidth + 15, timeY, timeLabelWidth_, 20));
  // Follows the time row, so moving that row up lifts the signature too: from 145 to 105.
  const double signY = timeY + 40;
  titleSignLb_->setFrame(ui::Rect(left, signY, titleWidth, 20));
  signImgView_->setFrame(ui::Rect(left + titleWidth + 15, signY, 160, 80));
  arrowImgView_->setFrame(ui::Rect(w - 30, signY + 30, 15, 15));
  // The tap area spans the full width and reaches 10 above and 10 below the 80-high image.
  signBtn_->setFrame(ui::Rect(0, signY - 10, w, 100));
}
