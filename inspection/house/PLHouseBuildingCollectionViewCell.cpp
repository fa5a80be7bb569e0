#include "inspection/house/PLHouseBuildingCollectionViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLHouseBuildingCollectionViewCell> PLHouseBuildingCollectionViewCellNib(
    "PLHouseBuildingCollectionViewCell");
}  // namespace

PLHouseBuildingCollectionViewCell::PLHouseBuildingCollectionViewCell() {
  label_ = std::make_shared<ui::Label>();
  label_->setTextAlignment(ui::TextAlignment::Center);
  label_->setFont(PLRegularFont(14));
  label_->setTextColor(PLColorFromHex("#FFFFFF"));
  label_->setAdjustsFontSizeToFitWidth(true);
  label_->setMinimumScaleFactor(0.7);
  contentView().addSubview(label_);
}

void PLHouseBuildingCollectionViewCell::layoutSubviews() {
  ui::CollectionViewCell::layoutSubviews();
  label_->setFrame(contentView().bounds());
  if (gradient_) gradient_->setFrame(ui::Rect(0, 0, bounds().size.width, bounds().size.height));
}

std::shared_ptr<ui::GradientLayer>
PLHouseBuildingCollectionViewCell::createChangeColorLayerWithStartColor(const ui::Color& start,
                                                                        const ui::Color& end,
                                                                        double cornerRadius) {
  auto layer = ui::GradientLayer::make();
  layer->colors = {start, end};
  layer->locations = {0, 1.0};
  layer->startPoint = ui::Point{0, 0};
  layer->endPoint = ui::Point{1, 0};
  layer->setFrame(ui::Rect(0, 0, bounds().size.width, bounds().size.height));
  layer->setCornerRadius(cornerRadius);
  return layer;
}

std::pair<std::string, std::string> PLHouseBuildingCollectionViewCell::colorsForStatus(
    const std::optional<std::string>& statusCode) {
  const std::string code = statusCode.value_or("");
  if (code == "YZ10" || code == "YZ50" || code == "YZ60") return {"#FFC068", "#FFAD3A"};
  if (code == "YZ20") return {"#FF7A7A", "#FC5757"};
  if (code == "YZ30" || code == "YZ70") return {"#7DD2FA", "#47A7F3"};
  return {"#B7E877", "#81CD42"};
}

void PLHouseBuildingCollectionViewCell::configWithRoom(
    const std::optional<std::string>& roomNum, const std::optional<std::string>& statusCode) {
  const auto [start, end] = colorsForStatus(statusCode);
  configWithRoom(roomNum, start, end);
}

void PLHouseBuildingCollectionViewCell::configWithRoom(const std::optional<std::string>& roomNum,
                                                       const std::string& startHex,
                                                       const std::string& endHex) {
  OS_ASSERT_MAIN_THREAD();
  label_->setText(roomNum.value_or(""));
  if (gradient_) gradient_->removeFromSuperlayer();
  gradient_ =
      createChangeColorLayerWithStartColor(PLColorFromHex(startHex), PLColorFromHex(endHex), 4);
  contentView().layer().insertSublayerBelow(gradient_, &label_->layer());
}
