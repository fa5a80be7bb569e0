#include "order_centre/PLScambleCenterTableViewCell.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "foundation/text/PLStringDate.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "ui/style/PLConstants.h"

PLScambleCenterTableViewCell::PLScambleCenterTableViewCell(ui::TableViewCellStyle style,
                                                           const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  buildLayout();
}

void PLScambleCenterTableViewCell::buildLayout() {
  ui::View& content = contentView();
  const double w = PLScreenWidth();
  const ui::Color grey = PLRGBColor(153, 153, 153);

  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setFrame(ui::Rect(15, 15, w - 30, 22));
  titleLabel_->setFont(PLRegularFont(16));
  titleLabel_->setTextColor(PLRGBColor(51, 51, 51));
  content.addSubview(titleLabel_);

  bonusLabel_ = std::make_shared<ui::Label>();
  bonusLabel_->setFrame(ui::Rect(15, 42, w - 30, 17));
  bonusLabel_->setFont(PLRegularFont(12));
  bonusLabel_->setTextColor(PLRGBColor(255, 122, 0));
  content.addSubview(bonusLabel_);

  roomLabel_ = std::make_shared<ui::Label>();
  roomLabel_->setFrame(ui::Rect(15, 64, w - 30, 17));
  roomLabel_->setFont(PLRegularFont(12));
  roomLabel_->setTextColor(grey);
  content.addSubview(roomLabel_);

  visitTimeLabel_ = std::make_shared<ui::Label>();
  visitTimeLabel_->setFrame(ui::Rect(15, 86, w - 30, 17));
  visitTimeLabel_->setFont(PLRegularFont(12));
  visitTimeLabel_->setTextColor(grey);
  content.addSubview(visitTimeLabel_);

  grabButton_ = ui::Button::make(ui::ButtonType::Custom);
  grabButton_->setFrame(ui::Rect(w - 175, 108, 160, 30));
  grabButton_->titleLabel().setFont(PLRegularFont(13));
  grabButton_->setTitleColor(ui::Color::whiteColor(), ui::StateNormal);
  grabButton_->setBackgroundColor(PLThemeGreenColor());
  grabButton_->layer().setCornerRadius(15);
  // The button lives inside the cell: the action never outlives it.
  grabButton_->addAction(
      [this](ui::Control&) {
        if (orderModel_ && didSelectScambleBlock_) didSelectScambleBlock_(orderModel_);
      },
      ui::TouchUpInside);
  content.addSubview(grabButton_);
}

std::string PLScambleCenterTableViewCell::grabTitle(const PLOrderCenterListResultModel& order) {
  const std::int64_t shown = std::llabs(std::min(order.orderRemainTime, order.singleTime));
  return "剩余" + PLString::formatCountDownTimeInterval(std::to_string(shown)) + " | 抢单";
}

void PLScambleCenterTableViewCell::setOrderModel(
    std::shared_ptr<PLOrderCenterListResultModel> order) {
  OS_ASSERT_MAIN_THREAD();
  orderModel_ = std::move(order);
  if (!orderModel_) return;
  const auto& o = *orderModel_;
  titleLabel_->setText(o.orderTitle.value_or(""));
  bonusLabel_->setText(o.appraisalMoney >= 1 ? os::format("好评收益%g元", o.appraisalMoney / 100)
                                             : std::string());
  const bool hasRoom = o.roomList && !o.roomList->empty();
  roomLabel_->setText(hasRoom ? o.roomList->front().roomName.value_or("") : std::string());
  visitTimeLabel_->setText(
      o.expectVisitTimeStamp > 0
          ? "期待上门时间：" + PLString::timeWithTimeIntervalString(
                                   std::to_string(o.expectVisitTimeStamp), "yyyy-MM-dd HH:mm:ss")
          : std::string());
  grabButton_->setTitle(grabTitle(o), ui::StateNormal);
}
