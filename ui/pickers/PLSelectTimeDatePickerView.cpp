#include "ui/pickers/PLSelectTimeDatePickerView.h"

#include <array>
#include <cstdio>

#include "foundation/text/PLString.h"
#include "platform/os/Bundle.h"
#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Font.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/base/PLToast.h"
#include "ui/pickers/PLDateFormatType.h"
#include "ui/style/PLConstants.h"

namespace {

enum Wheel : int64_t { kYear, kMonth, kDay, kHour, kMinute, kSecond };

struct ModeInfo {
  const char* stringPattern;
  const char* comparisonPattern;
};

constexpr std::array<ModeInfo, 6> kModes = {{
    {"%ld-%.2ld-%.2ld %.2ld:%.2ld:%.2ld", "yyyy-MM-dd HH:mm:ss"},
    {"%ld-%.2ld-%.2ld %.2ld:%.2ld", "yyyy-MM-dd HH:mm"},
    {"%ld-%.2ld-%.2ld %.2ld", "yyyy-MM-dd HH"},
    {"%ld-%.2ld-%.2ld", "yyyy-MM-dd"},
    {"%ld-%.2ld", "yyyy-MM"},
    {"%ld", "yyyy"},
}};

struct Comparison {
  bool earlier, equal, later;
  const char* message;
};

constexpr std::array<Comparison, 5> kComparisons = {{
    {true, false, false, "须小于当前时间"},
    {true, true, false, "须小于等于当前时间"},
    {false, true, false, "须等于当前时间"},
    {false, false, true, "须大于当前时间"},
    {false, true, true, "须大于等于当前时间"},
}};

constexpr std::array<const char*, 6> kRowTexts = {"%ld年", "%ld月", "%ld日",
                                                  "%ld时", "%ld分", "%ld秒"};

}  // namespace

std::shared_ptr<PLSelectTimeDatePickerView> PLSelectTimeDatePickerView::create(
    const ui::Rect& frame, const std::string& title, int64_t mode) {
  OS_ASSERT_MAIN_THREAD();
  (void)frame;
  auto view = std::make_shared<PLSelectTimeDatePickerView>(title, mode);
  view->build();
  return view;
}

std::shared_ptr<PLSelectTimeDatePickerView> PLSelectTimeDatePickerView::create(
    const ui::Rect& frame) {
  return create(frame, "", 0);
}

PLSelectTimeDatePickerView::PLSelectTimeDatePickerView(const std::string& title, int64_t mode)
    : pickerViewMode_(mode), titleNameStr_(title) {}

void PLSelectTimeDatePickerView::build() {
  const ui::Rect screen = ui::Screen::main().bounds();
  const double w = screen.width(), h = screen.height();
  setFrame({0, 0, w, h});
  auto self = std::static_pointer_cast<PLSelectTimeDatePickerView>(shared_from_this());
  std::weak_ptr<PLSelectTimeDatePickerView> weak = self;

  backGroundView_ = std::make_shared<ui::View>(ui::Rect{0, 0, w, h});
  backGroundView_->setBackgroundColor(ui::Color::black());
  backGroundView_->setAlpha(0);
  backGroundView_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto view = weak.lock()) view->cancelButtonClick();
      }));
  addSubview(backGroundView_);

  bgView_ = std::make_shared<ui::View>(ui::Rect{0, h, w, kSheetHeight});
  bgView_->setBackgroundColor(ui::Color::whiteColor());
  addSubview(bgView_);

  auto toolBar = std::make_shared<ui::View>(ui::Rect{0, 0, w, 60});
  toolBar->setBackgroundColor(ui::Color::whiteColor());
  auto line = std::make_shared<ui::View>(ui::Rect{0, 59.5, w, 0.5});
  line->setBackgroundColor(PLRGBColor(230, 230, 230));
  toolBar->addSubview(line);
  bgView_->addSubview(toolBar);

  auto makeButton = [&](const ui::Rect& frame, const std::string& title, ui::Color color,
                        void (PLSelectTimeDatePickerView::*action)()) {
    auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom, frame);
    button->setTitle(title, ui::StateNormal);
    button->titleLabel().setFont(ui::Font::systemFont(16));
    button->setTitleColor(color, ui::StateNormal);
    button->setBackgroundColor(ui::Color::clear());
    button->addTarget(
        this,
        [weak, action](ui::Control&) {
          if (auto view = weak.lock()) ((*view).*action)();
        },
        ui::TouchUpInside);
    toolBar->addSubview(button);
    return button;
  };
  cancelButton_ = makeButton({12, 0, 60, 60}, "取消", PLRGBColor(153, 153, 153),
                             &PLSelectTimeDatePickerView::cancelButtonClick);
  chooseButton_ =
      makeButton({w - 72, 0, 60, 60}, os::Bundle::main().localizedString("pl_task_edite_sure"),
                 PLRGBColor(0, 186, 145), &PLSelectTimeDatePickerView::configButtonClick);

  titleNameLab_ = std::make_shared<ui::Label>(ui::Rect{72, 0, w - 144, 60});
  titleNameLab_->setTextAlignment(ui::TextAlignment::Center);
  titleNameLab_->setText(titleNameStr_);
  bgView_->addSubview(titleNameLab_);

  pickerView_ = std::make_shared<ui::PickerView>(ui::Rect{0, 60, w, kSheetHeight - 60});
  pickerView_->setBackgroundColor(ui::Color::whiteColor());
  pickerView_->setDataSource(std::shared_ptr<ui::PickerViewDataSource>(
      self, static_cast<ui::PickerViewDataSource*>(this)));
  pickerView_->setDelegate(
      std::shared_ptr<ui::PickerViewDelegate>(self, static_cast<ui::PickerViewDelegate*>(this)));
  bgView_->addSubview(pickerView_);

  const double now = os::Clock::now();
  startYear_ = std::stol(PLDate::format(now, "yyyy")) - 181;
  yearRange_ = 200;
  setCurrentDate(now);
}

void PLSelectTimeDatePickerView::setCurrentDate(double date) {
  OS_ASSERT_MAIN_THREAD();
  (void)date;
  long y = 0, mo = 1, d = 1, hh = 0, mi = 0, s = 0;
  std::sscanf(PLDate::format(os::Clock::now(), "yyyy M d H m s").c_str(), "%ld %ld %ld %ld %ld %ld",
              &y, &mo, &d, &hh, &mi, &s);
  selectedYear_ = y, selectedMonth_ = mo, selectedDay_ = d;
  selectedHour_ = hh, selectedMinute_ = mi, selectedSecond_ = s;
  dayRange_ = isAllDay(selectedYear_, selectedMonth_);
  if (!hasWheels()) return;
  const std::array<int64_t, 6> rows = {y - startYear_, mo - 1, d - 1, hh, mi, s};
  const int64_t wheels = 6 - pickerViewMode_;
  for (int64_t c = 0; c < wheels; ++c)
    pickerView_->selectRow(rows[static_cast<size_t>(c)], c, false);
  for (int64_t c = 0; c < wheels; ++c) didSelectRow(*pickerView_, rows[static_cast<size_t>(c)], c);
  pickerView_->reloadAllComponents();
}

int64_t PLSelectTimeDatePickerView::isAllDay(int64_t year, int64_t month) {
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    default:
      return 0;
  }
}

int64_t PLSelectTimeDatePickerView::numberOfComponentsInPickerView(ui::PickerView&) {
  return hasWheels() ? 6 - pickerViewMode_ : 0;
}

int64_t PLSelectTimeDatePickerView::numberOfRowsInComponent(ui::PickerView&, int64_t component) {
  switch (component) {
    case kYear:
      return yearRange_;
    case kMonth:
      return 12;
    case kDay:
      return dayRange_;
    case kHour:
      return 24;
    case kMinute:
    case kSecond:
      return 60;
    default:
      return 0;
  }
}

std::shared_ptr<ui::View> PLSelectTimeDatePickerView::viewForRow(
    ui::PickerView&, int64_t row, int64_t component, std::shared_ptr<ui::View> reusing) {
  auto label = std::dynamic_pointer_cast<ui::Label>(reusing);
  if (!label) label = std::make_shared<ui::Label>();
  if (component < kYear || component > kSecond) return label;
  const long value = component == kYear  ? static_cast<long>(startYear_ + row)
                     : component <= kDay ? static_cast<long>(row + 1)
                                         : static_cast<long>(row);
  char text[32];
  std::snprintf(text, sizeof text, kRowTexts[static_cast<size_t>(component)], value);
  label->setText(text);
  label->setFont(ui::Font::named("PingFangSC-Regular", 18));
  auto alignment = ui::TextAlignment::Center;
  if (pickerViewMode_ == 0 && component >= kHour) alignment = ui::TextAlignment::Right;
  if (pickerViewMode_ == 1 && component == kYear) alignment = ui::TextAlignment::Right;
  if (pickerViewMode_ == 1 && component == kMonth) alignment = ui::TextAlignment::Left;
  if (pickerViewMode_ == 2 && component == kHour) alignment = ui::TextAlignment::Right;
  label->setTextAlignment(alignment);
  return label;
}

std::optional<double> PLSelectTimeDatePickerView::widthForComponent(ui::PickerView& pickerView,
                                                                    int64_t component) {
  const double w = pickerView.bounds().width();
  switch (pickerViewMode_) {
    case 0:
      return component == kYear ? 80 : w / 6;
    case 1: {
      static constexpr std::array<double, 5> kWidths = {70, 38, 80, 80, 80};
      return component >= 0 && component < 5 ? kWidths[static_cast<size_t>(component)] : 0;
    }
    case 2:
      return (w - 40) / 4;
    case 3:
      return component == kYear ? 65 : 40;
    case 4:
      return (w - 40) / 2;
    case 5:
      return w - 40;
    default:
      return std::nullopt;
  }
}

std::optional<double> PLSelectTimeDatePickerView::rowHeightForComponent(ui::PickerView&, int64_t) {
  return kRowHeight;
}

void PLSelectTimeDatePickerView::didSelectRow(ui::PickerView& pickerView, int64_t row,
                                              int64_t component) {
  OS_ASSERT_MAIN_THREAD();
  switch (component) {
    case kYear:
      selectedYear_ = startYear_ + row;
      break;
    case kMonth:
      selectedMonth_ = row + 1;
      break;
    case kDay:
      selectedDay_ = row + 1;
      break;
    case kHour:
      selectedHour_ = row;
      break;
    case kMinute:
      selectedMinute_ = row;
      break;
    case kSecond:
      selectedSecond_ = row;
      break;
    default:
      break;
  }
  if ((component == kYear || component == kMonth) && pickerViewMode_ >= 0 && pickerViewMode_ <= 3) {
    dayRange_ = isAllDay(selectedYear_, selectedMonth_);
    pickerView.reloadComponent(kDay);
    if (selectedDay_ > dayRange_) selectedDay_ = dayRange_;
  }
  updateString();
}

void PLSelectTimeDatePickerView::updateString() {
  if (!hasWheels()) return;
  const long v[6] = {static_cast<long>(selectedYear_),   static_cast<long>(selectedMonth_),
                     static_cast<long>(selectedDay_),    static_cast<long>(selectedHour_),
                     static_cast<long>(selectedMinute_), static_cast<long>(selectedSecond_)};
  char text[64];
  // Unused trailing arguments are ignored by the shorter patterns.
  std::snprintf(text, sizeof text, kModes[static_cast<size_t>(pickerViewMode_)].stringPattern, v[0],
                v[1], v[2], v[3], v[4], v[5]);
  string_ = text;
}

void PLSelectTimeDatePickerView::show() {
  OS_ASSERT_MAIN_THREAD();
  ui::Window* window = ui::Application::shared().keyWindow();
  if (!window) return;
  window->addSubview(self<ui::View>());
  const ui::Rect screen = ui::Screen::main().bounds();
  ui::View::animate(0.3, [this, screen] {
    setBackgroundColor(ui::Color::clear());
    bgView_->setFrame({0, screen.height() - kSheetHeight, screen.width(), kSheetHeight});
    backGroundView_->setAlpha(0.65);
  });
}

void PLSelectTimeDatePickerView::hiddenSelf() {
  OS_ASSERT_MAIN_THREAD();
  const ui::Rect screen = ui::Screen::main().bounds();
  auto keep = self<ui::View>();
  ui::View::animate(
      0.3,
      [this, screen] {
        setBackgroundColor(ui::Color::clear());
        bgView_->setFrame({0, screen.height(), screen.width(), kSheetHeight});
        backGroundView_->setAlpha(0);
      },
      [keep](bool) { keep->removeFromSuperview(); });
}

void PLSelectTimeDatePickerView::cancelButtonClick() {
  OS_ASSERT_MAIN_THREAD();
  endEditing(true);
  hiddenSelf();
}

void PLSelectTimeDatePickerView::configButtonClick() {
  OS_ASSERT_MAIN_THREAD();
  endEditing(true);
  auto accept = [this] {
    if (didSelectDate_) didSelectDate_(string_);
    hiddenSelf();
  };
  if (!shouldTimeBiggerThanNow_) return accept();
  if (!hasWheels() || dateCompMode_ < 0 ||
      dateCompMode_ >= static_cast<int64_t>(kComparisons.size()))
    return;
  const std::string reference = PLDate::format(
      compareDate_.value_or(os::Clock::now()),
      kModes[static_cast<size_t>(pickerViewMode_)].comparisonPattern, "Asia/Shanghai");
  const int order = string_.compare(reference);
  const Comparison& rule = kComparisons[static_cast<size_t>(dateCompMode_)];
  if ((order < 0 && rule.earlier) || (order == 0 && rule.equal) || (order > 0 && rule.later))
    return accept();
  PLToast::shareInstance().showMessage(
      PLString::isNilOrEmpty(noticeTitle_) ? std::string(rule.message) : *noticeTitle_);
}
