#include "ui/pickers/PLTimeSelectorPopView.h"

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "platform/os/Bundle.h"
#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "ui/pickers/PLDateFormatType.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLLabelFactory.h"

namespace {

constexpr const char* kPattern = "yyyy-MM-dd";

}  // namespace

std::shared_ptr<PLTimeSelectorPopView> PLTimeSelectorPopView::create(
    const ui::Rect& frame, const std::string& title, const std::optional<std::string>& startTime,
    const std::optional<std::string>& endTime, ClickedBlock clickedAction) {
  OS_ASSERT_MAIN_THREAD();
  auto view = std::make_shared<PLTimeSelectorPopView>(frame);
  view->clickedBlock_ = std::move(clickedAction);
  view->title_ = title;
  view->dateResult_ = PLDate::format(os::Clock::now(), kPattern);
  view->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  view->initSubView();
  view->setDatePickerWithStartTime(startTime, endTime);
  return view;
}

PLTimeSelectorPopView::PLTimeSelectorPopView(const ui::Rect& frame) : ui::View(frame) {}

void PLTimeSelectorPopView::initSubView() {
  std::weak_ptr<PLTimeSelectorPopView> weak =
      std::static_pointer_cast<PLTimeSelectorPopView>(shared_from_this());

  titleView_ = std::make_shared<ui::View>();
  titleView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  addSubview(titleView_);
  titleView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*this);
    make.height().equalTo(60.5);
  });

  auto titleLabel = PLLabelFactory::createLabelByTextAlignment(
      ui::TextAlignment::Center, PLSemiboldFont(18), PLColorFromHex(PLBlackHex), title_);
  titleView_->addSubview(titleLabel);
  titleLabel->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.center().equalTo(*titleView_); });

  auto makeButton = [&](const char* colorHex, int64_t tag, const std::string& text) {
    auto button = PLButton::createButtonByBackgroundColor(
        PLColorFromHex(PLWhiteHex), PLColorFromHex(colorHex), PLRegularFont(16), 1,
        ui::TextAlignment::Center, tag, std::nullopt, std::nullopt, text);
    button->addTarget(
        this,
        [weak](ui::Control& control) {
          if (auto view = weak.lock()) view->clickedAction(static_cast<ui::Button&>(control));
        },
        ui::TouchUpInside);
    titleView_->addSubview(button);
    return button;
  };
  auto cancel = makeButton(PLGray999Hex, 0, "取消");
  cancel->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(*titleView_);
    make.left().equalTo(*titleView_).offset(15);
  });
  auto confirm =
      makeButton(PLMainGreenHex, 1, os::Bundle::main().localizedString("pl_task_edite_sure"));
  confirm->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(*titleView_);
    make.right().equalTo(*titleView_).offset(-15);
  });

  auto separator = std::make_shared<ui::View>();
  separator->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  titleView_->addSubview(separator);
  separator->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*titleView_);
    make.height().equalTo(0.5);
  });

  picker_ = std::make_shared<ui::DatePicker>();
  picker_->setDatePickerMode(ui::DatePickerMode::Date);
  picker_->setPreferredDatePickerStyle(ui::DatePickerStyle::Wheels);
  picker_->setLocale("zh");
  picker_->setMaximumDate(PLDate::parse("2037-12-31", kPattern));
  picker_->addTarget(
      this,
      [weak](ui::Control&) {
        if (auto view = weak.lock()) view->dateChanged();
      },
      ui::ValueChanged);
  addSubview(picker_);
  picker_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*this);
    make.top().equalTo(titleView_->bottomAnchor());
  });
}

void PLTimeSelectorPopView::setDatePickerWithStartTime(const std::optional<std::string>& startTime,
                                                       const std::optional<std::string>& endTime) {
  OS_ASSERT_MAIN_THREAD();
  if (startTime) picker_->setMinimumDate(PLDate::parse(*startTime, kPattern));
  if (endTime) picker_->setMaximumDate(PLDate::parse(*endTime, kPattern));
  // The wheel shows now, or the nearest limit when now lies outside them.
  picker_->setDate(os::Clock::now());
  dateResult_ = PLDate::format(picker_->date(), kPattern);
}

void PLTimeSelectorPopView::dateChanged() {
  OS_ASSERT_MAIN_THREAD();
  dateResult_ = PLDate::format(picker_->date(), kPattern);
}

void PLTimeSelectorPopView::clickedAction(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (!clickedBlock_) return;
  const int64_t tag = sender.tag();
  auto block = clickedBlock_;  // the block may dismiss and release this view
  block(tag == 1 ? std::optional<std::string>(dateResult_) : std::nullopt, tag);
}
