#include "inspection/house/PLHousePositionCollectionViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/os/Format.h"
#include "platform/os/Value.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLHousePositionCollectionViewCell> PLHousePositionCollectionViewCellNib(
    PLHousePositionCollectionViewCell::kIdentifier);

std::shared_ptr<ui::Button> positionCellButton() {
  auto button = std::make_shared<ui::Button>();
  button->titleLabel().setFont(PLRegularFont(14));
  return button;
}
}  // namespace

PLHousePositionCollectionViewCell::PLHousePositionCollectionViewCell() {
  shadowView_ = std::make_shared<ui::View>();
  shadowView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  shadowView_->layer().setCornerRadius(4);
  contentView().addSubview(shadowView_);
  positionImageView_ = std::make_shared<ui::ImageView>();
  positionImageView_->setContentMode(ui::ContentMode::ScaleAspectFit);
  contentView().addSubview(positionImageView_);
  positionName_ = std::make_shared<ui::Label>();
  positionName_->setFont(PLRegularFont(15));
  positionName_->setTextColor(PLColorFromHex("#333333"));
  positionName_->setTextAlignment(ui::TextAlignment::Center);
  contentView().addSubview(positionName_);
  lookInfoButton_ = positionCellButton();
  lookInfoButton_->setTitle("查看", ui::StateNormal);
  contentView().addSubview(lookInfoButton_);
  addButtion_ = positionCellButton();
  addButtion_->setTitle("新增", ui::StateNormal);
  contentView().addSubview(addButtion_);
}

void PLHousePositionCollectionViewCell::awakeFromNib() {
  ui::CollectionViewCell::awakeFromNib();
  auto& l = layer();
  l.setMasksToBounds(false);
  l.setShadowColor(PLColorFromHex("#333333"));
  l.setShadowOpacity(0.06);
  l.setShadowRadius(4);
  l.setShadowOffset(ui::Size{0, 0});
  l.setShadowPath(ui::BezierPath::rect(bounds()));
  l.setContentsScale(ui::Screen::main().scale());
}

void PLHousePositionCollectionViewCell::layoutSubviews() {
  ui::CollectionViewCell::layoutSubviews();
  const double w = bounds().size.width;
  const double h = bounds().size.height;
  shadowView_->setFrame(ui::Rect(0, 0, w, h));
  positionImageView_->setFrame(ui::Rect((w - 40) / 2, 20, 40, 40));
  positionName_->setFrame(ui::Rect(8, 68, w - 16, 21));
  // The buttons start 115 points down the tile; the room detail's guide points at them.
  lookInfoButton_->setFrame(ui::Rect(0, 115, w / 2, h - 115));
  addButtion_->setFrame(ui::Rect(w / 2, 115, w / 2, h - 115));
  layer().setShadowPath(ui::BezierPath::rect(bounds()));
}

void PLHousePositionCollectionViewCell::configPositionProblemNumber(const std::string& number) {
  const bool some = os::integerValue(os::Value(number)) > 0;
  lookInfoButton_->setTitle(some ? os::format("查看(%@)", number) : std::string("查看"),
                            ui::StateNormal);
}
