/*
 * Builds the whole sheet in `create`, with the panel parked just below the screen, so `show` and
 * `hiddenItem` only have to slide its frame and fade the backdrop. The wheel comes from
 * `picker()`, which makes it on first use and which the limit and mode setters also go through.
 * Both title-row buttons end in `buttonClicked`, which tells them apart by tag and closes the
 * sheet either way.
 */
#include "workbench/report_forms/PLHomeFormSiftTimePickerView.h"

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/pickers/PLDateFormatType.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kPattern = "yyyy-MM-dd";
constexpr double kRowHeight = 60;
constexpr double kButtonWidth = 80;

}  // namespace

// `build` runs after `make_shared` because it needs a weak pointer to the view itself, which a
// constructor can't supply. A view made by the constructor alone has no panel or title, so create
// it here before calling `show` or `panel()`.
std::shared_ptr<PLHomeFormSiftTimePickerView> PLHomeFormSiftTimePickerView::create(
    const ui::Rect& frame, const std::string& titleName) {
  OS_ASSERT_MAIN_THREAD();
  auto view = std::make_shared<PLHomeFormSiftTimePickerView>(frame);
  view->build(titleName);
  return view;
}

PLHomeFormSiftTimePickerView::PLHomeFormSiftTimePickerView(const ui::Rect& frame)
    : ui::View(frame) {}

void PLHomeFormSiftTimePickerView::build(const std::string& titleName) {
  const ui::Rect screen = ui::Screen::main().bounds();
  const double w = screen.width();
  // The screen's bounds replace the frame passed to `create`, so the backdrop covers everything.
  setFrame(screen);
  setBackgroundColor(ui::Color::clear());

  // The panel starts with its top at the screen's bottom edge: on a screen 800 high it waits at y
  // 800, and `show` lifts it to 500.
  panel_ = std::make_shared<ui::View>(ui::Rect{0, screen.height(), w, kPanelHeight});
  panel_->setBackgroundColor(ui::Color::whiteColor());
  addSubview(panel_);

  titleLabel_ = std::make_shared<ui::Label>(ui::Rect{0, 0, w, kRowHeight});
  titleLabel_->setTextAlignment(ui::TextAlignment::Center);
  titleLabel_->setFont(PLSemiboldFont(18));
  titleLabel_->setTextColor(PLColorFromHex(PLBlackHex));
  titleLabel_->setText(titleName);
  panel_->addSubview(titleLabel_);

  // The view owns the panel and the panel its buttons, so a strong capture in the actions would
  // keep the sheet alive for ever.
  std::weak_ptr<PLHomeFormSiftTimePickerView> weak = self<PLHomeFormSiftTimePickerView>();
  auto makeButton = [&](const char* colorHex, long tag, const std::string& text, double x) {
    auto button = PLButton::createButtonByBackgroundColor(
        std::nullopt, PLColorFromHex(colorHex), PLRegularFont(16), 1, ui::TextAlignment::Center,
        tag, std::nullopt, std::nullopt, text);
    button->setFrame({x, 0, kButtonWidth, kRowHeight});
    button->addAction(
        [weak](ui::Control& sender) {
          if (auto view = weak.lock()) view->buttonClicked(sender);
        },
        ui::TouchUpInside);
    panel_->addSubview(button);
  };
  makeButton(PLGray999Hex, kCancelTag, "取消", 0);
  makeButton(PLMainGreenHex, kConfirmTag, PLLocalizedText("pl_task_edite_sure"), w - kButtonWidth);

  auto line = std::make_shared<ui::View>(ui::Rect{0, kRowHeight, w, 0.5});
  line->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  panel_->addSubview(line);

  // Calling `picker()` creates the wheel, so `picker_` is set when it is added below. It fills
  // what the title row and line leave: 300 - 60 - 0.5 = 239.5.
  auto& wheel = picker();
  wheel.setFrame({0, kRowHeight + 0.5, w, kPanelHeight - kRowHeight - 0.5});
  panel_->addSubview(picker_);
}

ui::DatePicker& PLHomeFormSiftTimePickerView::picker() {
  OS_ASSERT_MAIN_THREAD();
  if (picker_) return *picker_;
  picker_ = std::make_shared<ui::DatePicker>();
  picker_->setDatePickerMode(ui::DatePickerMode::Date);
  picker_->setLocale("zh");
  picker_->setMaximumDate(PLDate::parse("2037-12-31", kPattern));
  picker_->setDate(os::Clock::now());
  return *picker_;
}

void PLHomeFormSiftTimePickerView::setPickerMaxTime(std::optional<double> date) {
  picker().setMaximumDate(date);
}

void PLHomeFormSiftTimePickerView::setPickerMinTime(std::optional<double> date) {
  picker().setMinimumDate(date);
}

void PLHomeFormSiftTimePickerView::setPickerModel(ui::DatePickerMode mode) {
  picker().setDatePickerMode(mode);
}

void PLHomeFormSiftTimePickerView::show() {
  OS_ASSERT_MAIN_THREAD();
  ui::Window* window = ui::Application::shared().keyWindow();
  // Without a key window the call does nothing and the sheet stays unattached.
  if (!window) return;
  window->addSubview(self<ui::View>());
  const ui::Rect screen = ui::Screen::main().bounds();
  ui::View::animate(0.2, [this, screen] {
    setBackgroundColor(ui::Color(0, 0, 0, 0.5));
    panel_->setFrame({0, screen.height() - kPanelHeight, screen.width(), kPanelHeight});
  });
}

void PLHomeFormSiftTimePickerView::hiddenItem() {
  OS_ASSERT_MAIN_THREAD();
  const ui::Rect screen = ui::Screen::main().bounds();
  // The completion holds this reference, so the sheet survives until the panel is down even if its
  // opener lets go of it meanwhile.
  auto keep = self<ui::View>();
  ui::View::animate(
      0.28,
      [this, screen] {
        setBackgroundColor(ui::Color::clear());
        panel_->setFrame({0, screen.height(), screen.width(), kPanelHeight});
      },
      [keep](bool) { keep->removeFromSuperview(); });
}

void PLHomeFormSiftTimePickerView::buttonClicked(const ui::Control& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (sender.tag() == kConfirmTag && didSureSelect_) {
    // The copy keeps the callable alive while it runs, even if it sets a new block on this sheet.
    // It runs before the sheet starts to close.
    auto block = didSureSelect_;
    block(PLDate::format(picker().date(), kPattern));
  }
  hiddenItem();
}
