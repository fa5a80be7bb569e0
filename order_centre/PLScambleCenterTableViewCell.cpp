#include "order_centre/PLScambleCenterTableViewCell.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "foundation/text/PLStringDate.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr const char* kVisitPrefix = "期待上门时间：";
}  // namespace

PLScambleCenterTableViewCell::PLScambleCenterTableViewCell(ui::TableViewCellStyle style,
                                                           const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  buildLayout();
}

void PLScambleCenterTableViewCell::buildLayout() {
  ui::View& content = contentView();
  const ui::Color grey = PLRGBColor(153, 153, 153);

  // Zero wide on purpose: it only gives the title line its vertical centre (27 from the top).
  cellTitleImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("house_repairlist"));
  cellTitleImageView_->setClipsToBounds(true);
  content.addSubview(cellTitleImageView_);
  cellTitleImageView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(15);
    make.left().equalTo(content).offset(8.5);
    make.size().equalTo(ui::Size{0, 24});
  });

  cellTitleNameLab_ = std::make_shared<ui::Label>();
  cellTitleNameLab_->setFont(PLFont(PLFontNameType::regular, 14));
  content.addSubview(cellTitleNameLab_);
  cellTitleNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.right().equalTo(content).offset(-15);
    make.centerY().equalTo(*cellTitleImageView_);
  });

  // Added after the title, so it covers the right end of a long one.
  cellGoodReputationBgView_ = std::make_shared<ui::View>();
  cellGoodReputationBgView_->setBackgroundColor(PLRGBColor(229, 248, 244));
  cellGoodReputationBgView_->layer().setCornerRadius(1);
  cellGoodReputationBgView_->setClipsToBounds(true);
  content.addSubview(cellGoodReputationBgView_);
  cellGoodReputationBgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(*cellTitleImageView_);
    make.right().equalTo(content).offset(-15);
  });

  cellGoodReputationLab_ = std::make_shared<ui::Label>();
  cellGoodReputationLab_->setFont(PLFont(PLFontNameType::regular, 10));
  cellGoodReputationLab_->setTextColor(PLRGBColor(0, 186, 145));
  cellGoodReputationBgView_->addSubview(cellGoodReputationLab_);
  cellGoodReputationLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*cellGoodReputationBgView_).offset(4);
    make.left().equalTo(*cellGoodReputationBgView_).offset(7);
  });
  // The badge takes its size from its text: insets 4 above and below, 7 at either side.
  cellGoodReputationBgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.width().equalTo(cellGoodReputationLab_->widthAnchor()).offset(14);
    make.height().equalTo(cellGoodReputationLab_->heightAnchor()).offset(8);
  });

  cellRoomImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("mission_houseProject"));
  cellRoomImageView_->setContentMode(ui::ContentMode::ScaleAspectFill);
  content.addSubview(cellRoomImageView_);
  cellRoomImageView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(cellTitleImageView_->bottomAnchor()).offset(15);
    make.left().equalTo(content).offset(15);
    make.size().equalTo(ui::Size{12, 11.5});
  });

  cellRoomNameLab_ = std::make_shared<ui::Label>();
  cellRoomNameLab_->setFont(PLFont(PLFontNameType::regular, 12));
  cellRoomNameLab_->setTextColor(grey);
  content.addSubview(cellRoomNameLab_);
  cellRoomNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(cellRoomImageView_->rightAnchor()).offset(7.5);
    make.centerY().equalTo(*cellRoomImageView_);
    make.right().equalTo(content).offset(-7.5);
  });

  auto separator = std::make_shared<ui::View>();
  separator->setBackgroundColor(PLRGBColor(230, 230, 230));
  content.addSubview(separator);
  separator->makeConstraints([&](ui::ConstraintMaker& make) {
    make.height().equalTo(0.5);
    make.left().right().equalTo(content);
    make.top().equalTo(cellRoomImageView_->bottomAnchor()).offset(15);
  });

  cellVisitTimeLab_ = std::make_shared<ui::Label>();
  cellVisitTimeLab_->setFont(PLFont(PLFontNameType::regular, 12));
  cellVisitTimeLab_->setTextColor(grey);
  content.addSubview(cellVisitTimeLab_);
  cellVisitTimeLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.top().equalTo(separator->bottomAnchor()).offset(20);
  });

  auto gap = std::make_shared<ui::View>();
  gap->setBackgroundColor(PLRGBColor(245, 245, 245));
  content.addSubview(gap);
  gap->makeConstraints([&](ui::ConstraintMaker& make) {
    make.height().equalTo(10);
    make.left().right().bottom().equalTo(content);
  });

  cellOrderTimeView_ = std::make_shared<PLHomeOrderCenterTimeView>();
  content.addSubview(cellOrderTimeView_);
  cellOrderTimeView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(separator->bottomAnchor()).offset(10);
    make.right().equalTo(content).offset(-15);
    make.size().equalTo(ui::Size{130, 36});
  });
  // The pill lives inside the row: the recogniser never outlives it.
  cellOrderTimeView_->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
      [this](ui::GestureRecognizer&) { selectScambleButtom(); }));
}

void PLScambleCenterTableViewCell::setOrderModel(
    std::shared_ptr<PLOrderCenterListResultModel> order) {
  OS_ASSERT_MAIN_THREAD();
  orderModel_ = std::move(order);
  updateContent();
}

void PLScambleCenterTableViewCell::updateContent() {
  const PLOrderCenterListResultModel empty;
  const PLOrderCenterListResultModel& o = orderModel_ ? *orderModel_ : empty;

  cellTitleNameLab_->setText(o.orderTitle.value_or(""));

  // Hundredths of a yuan; a fraction of one hundredth counts as nothing.
  if (static_cast<std::int64_t>(o.appraisalMoney) < 1) {
    cellGoodReputationBgView_->setHidden(true);
    cellGoodReputationLab_->setText("");
  } else {
    cellGoodReputationBgView_->setHidden(false);
    const float yuan = static_cast<float>(o.appraisalMoney) / 100.0f;
    cellGoodReputationLab_->setText(os::format("好评收益%g元", static_cast<double>(yuan)));
  }

  const bool hasRoom = o.roomList && !o.roomList->empty();
  cellRoomNameLab_->setText(hasRoom ? o.roomList->front().roomName.value_or("") : std::string());

  // Ten digits are seconds, thirteen milliseconds; either shows in the device's time zone.
  cellVisitTimeLab_->setText(
      o.expectVisitTimeStamp < 1
          ? std::string(kVisitPrefix)
          : kVisitPrefix + PLString::formateTimeInterval(std::to_string(o.expectVisitTimeStamp),
                                                         "yyyy-MM-dd HH:mm:ss"));

  // The pill shows the cap until the time left falls below it; server data may be negative.
  const std::int64_t shown = o.orderRemainTime < o.singleTime ? o.orderRemainTime : o.singleTime;
  cellOrderTimeView_->timeLab().setText(
      "剩余" + PLString::formatCountDownTimeInterval(std::to_string(std::llabs(shown))) +
      " | 抢单");
}

void PLScambleCenterTableViewCell::selectScambleButtom() {
  if (!orderModel_ || !didSelectScambleBlock_) return;
  // The pool may reload its table, and so reassign this row, from the block.
  auto order = orderModel_;
  auto block = didSelectScambleBlock_;
  block(order);
}
