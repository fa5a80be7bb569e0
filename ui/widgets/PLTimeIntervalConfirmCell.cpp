#include "ui/widgets/PLTimeIntervalConfirmCell.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "ui/pickers/PLTimeSelectorPopView.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLTimeIntervalConfirmCell> PLTimeIntervalConfirmCellNib(
    "PLTimeIntervalConfirmCell");
}

PLTimeIntervalConfirmCell::PLTimeIntervalConfirmCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLTimeIntervalConfirmCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = contentView();

  nameLabel_ = std::make_shared<ui::Label>();
  nameLabel_->setFont(PLSemiboldFont(15));
  nameLabel_->setTextColor(PLColorFromHex(PLBlackHex));
  content.addSubview(nameLabel_);
  nameLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(15);
    make.left().equalTo(content).offset(15);
    make.right().equalTo(content).offset(-15);
  });

  auto makeSide = [&](int64_t tag, std::shared_ptr<ui::Label>& label,
                      std::shared_ptr<ui::Control>& control) {
    label = std::make_shared<ui::Label>();
    label->setFont(PLRegularFont(14));
    label->setTextColor(PLColorFromHex(PLGray666Hex));
    label->setTextAlignment(ui::TextAlignment::Center);
    label->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
    content.addSubview(label);
    control = std::make_shared<ui::Control>();
    control->setTag(tag);
    control->addTarget(
        this, [this](ui::Control& sender) { timeSelectorShow(sender); }, ui::TouchUpInside);
    content.addSubview(control);
  };
  makeSide(0, leftLabel_, leftControl_);
  makeSide(1, rightLabel_, rightControl_);
  leftLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(nameLabel_->bottomAnchor()).offset(12);
    make.left().equalTo(content).offset(15);
    make.right().equalTo(content.centerXAnchor()).offset(-10);
    make.height().equalTo(32);
  });
  rightLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().height().equalTo(*leftLabel_);
    make.left().equalTo(content.centerXAnchor()).offset(10);
    make.right().equalTo(content).offset(-15);
  });
  leftControl_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*leftLabel_); });
  rightControl_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*rightLabel_); });
}

PLTimeIntervalConfirmCell::~PLTimeIntervalConfirmCell() = default;

void PLTimeIntervalConfirmCell::timeSelectorShow(ui::Control& sender) {
  OS_ASSERT_MAIN_THREAD();
  const bool start = sender.tag() == 0;
  const int64_t side = start ? 0 : 1;
  std::optional<std::string> lower, upper;
  std::string title;
  if (start) {
    title = "选择开始时间";
    if (rightLabel_->text() != kEndPlaceholder) upper = rightLabel_->text();
  } else {
    title = "选择结束时间";
    if (leftLabel_->text() != kStartPlaceholder) lower = leftLabel_->text();
  }

  const ui::Rect screen = ui::Screen::main().bounds();
  std::weak_ptr<PLTimeIntervalConfirmCell> weak =
      std::static_pointer_cast<PLTimeIntervalConfirmCell>(shared_from_this());
  auto popView = PLTimeSelectorPopView::create(
      {0, screen.height() - 312, screen.width(), 312}, title, lower, upper,
      [weak, side](const std::optional<std::string>& date, int64_t tag) {
        auto cell = weak.lock();
        if (!cell) return;
        if (cell->presenter_) cell->presenter_->dismiss(0.2);
        if (tag != 1 || !date) return;
        (side == 0 ? cell->leftLabel_ : cell->rightLabel_)->setText(*date);
        if (cell->timeBlock_) cell->timeBlock_(*date, side);
      });

  presenter_ = ui::PopupPresenter::make(popView);
  presenter_->dismissOnMaskTouched = true;
  presenter_->layout = ui::PopupLayout::Bottom;
  presenter_->slideStyle = ui::PopupSlideStyle::FromBottom;
  presenter_->dismissOppositeDirection = false;
  presenter_->show(nullptr, 0.28, false);
}
