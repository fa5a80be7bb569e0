/*
 * Builds the sheet just below the screen's lower edge, then moves it in and out by animating its
 * frame together with the backdrop's colour. A nested class feeds the wheel from the sheet's rows
 * and writes the chosen row back, so the two share the row array and the current index. Confirming
 * reads that index, calls the callback and goes on to the same closing path as cancelling.
 */
#include "manager_home/PLSinglePickerView.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

// Also the margin kept free on each side of the title, so the title cannot run under a button.
constexpr double kButtonWidth = 80;

}  // namespace

// The wheel's data source and delegate; the sheet owns it and outlives it.
class PLSinglePickerView::Wheel final : public ui::PickerViewDataSource,
                                        public ui::PickerViewDelegate {
 public:
  explicit Wheel(PLSinglePickerView& sheet) : sheet_(sheet) {}

  int64_t numberOfComponentsInPickerView(ui::PickerView&) override { return 1; }
  int64_t numberOfRowsInComponent(ui::PickerView&, int64_t) override {
    return static_cast<int64_t>(sheet_.dataArray_.size());
  }
  std::optional<double> rowHeightForComponent(ui::PickerView&, int64_t) override {
    return kRowHeight;
  }
  std::optional<ui::AttributedString> attributedTitleForRow(ui::PickerView&, int64_t row,
                                                            int64_t) override {
    // A row outside the array gets no title instead of reading past the end.
    if (row < 0 || row >= static_cast<int64_t>(sheet_.dataArray_.size())) return std::nullopt;
    ui::TextAttributes attributes;
    attributes.font = PLFont(PLFontNameType::regular, 18);
    return ui::AttributedString(sheet_.dataArray_[static_cast<size_t>(row)], attributes);
  }
  // The way a user's turn of the wheel reaches the sheet; confirming reports the value stored
  // here.
  void didSelectRow(ui::PickerView&, int64_t row, int64_t) override { sheet_.currentIndex_ = row; }

 private:
  PLSinglePickerView& sheet_;
};

PLSinglePickerView::PLSinglePickerView(const ui::Rect& frame) : ui::View(frame) {
  OS_ASSERT_MAIN_THREAD();
  const ui::Rect screen = ui::Screen::main().bounds();
  const double w = screen.width();
  pickerView_ = std::make_shared<ui::PickerView>(ui::Rect());
  // Starts with its top on the lower screen edge, out of sight. On a screen 812 high that is y =
  // 812, and show moves it up to 812 - 312 = 500.
  bgView_ = std::make_shared<ui::View>(ui::Rect(0, screen.height(), w, kSheetHeight));
  setFrame(screen);
  // Black with zero opacity, so that show has only the opacity to animate, up to 0.6.
  setBackgroundColor(PLRGBColor(0, 0, 0, 0));

  bgView_->setBackgroundColor(ui::Color::whiteColor());
  addSubview(bgView_);

  // The buttons are the sheet's own children: their actions cannot outlive it.
  auto cancel = std::make_shared<ui::Button>(ui::ButtonType::Custom,
                                             ui::Rect(0, 0, kButtonWidth, kBarHeight));
  cancel->setTitle("取消", ui::StateNormal);
  cancel->setTitleColor(PLPickerGrayColor(), ui::StateNormal);
  cancel->addTarget(
      this, [this](ui::Control&) { dismiss(); }, ui::TouchUpInside);
  bgView_->addSubview(cancel);

  auto confirm = std::make_shared<ui::Button>(
      ui::ButtonType::Custom, ui::Rect(w - kButtonWidth, 0, kButtonWidth, kBarHeight));
  confirm->setTitle(PLLocalizedText("pl_task_edite_sure"), ui::StateNormal);
  confirm->setTitleColor(PLThemeGreenColor(), ui::StateNormal);
  confirm->addTarget(
      this, [this](ui::Control&) { didSelectIndex(); }, ui::TouchUpInside);
  bgView_->addSubview(confirm);

  auto title = std::make_shared<ui::Label>();
  title->setFont(PLFont(PLFontNameType::semibold, 18));
  title->setTextAlignment(ui::TextAlignment::Center);
  title->setText(PLLocalizedText("pl_home_admin_time_sift_title"));
  const double titleHeight = title->sizeThatFits({w, 1e6}).height;
  // Centred in the bar: a title 25 high starts at (60 - 25) / 2 = 17.5. On a screen 375 wide it
  // gets 375 - 160 = 215; the lower bound of 0 covers screens narrower than two buttons.
  title->setFrame({kButtonWidth, (kBarHeight - titleHeight) / 2,
                   std::max(0.0, w - 2 * kButtonWidth), titleHeight});
  bgView_->addSubview(title);

  auto separator = std::make_shared<ui::View>(ui::Rect(0, kBarHeight, w, 0.5));
  separator->setBackgroundColor(PLLightGrayBackgroundColor());
  bgView_->addSubview(separator);

  // One object serves as both data source and delegate, and the member keeps it alive as long as
  // the sheet.
  wheel_ = std::make_shared<Wheel>(*this);
  pickerView_->setDataSource(wheel_);
  pickerView_->setDelegate(wheel_);
  // The wheel takes what the bar leaves: 312 - 60 = 252, a little over five rows of 45.
  pickerView_->setFrame({0, kBarHeight, w, kSheetHeight - kBarHeight});
  bgView_->addSubview(pickerView_);
}

// Wheel holds a plain reference to the sheet, so the picker is detached from it before the sheet's
// members are destroyed.
PLSinglePickerView::~PLSinglePickerView() {
  pickerView_->setDataSource({});
  pickerView_->setDelegate({});
}

void PLSinglePickerView::setDataArray(std::vector<std::string> rows) {
  OS_ASSERT_MAIN_THREAD();
  // The rows are replaced before the reload, because reloading asks Wheel for the new count and
  // titles. The current index is not set here, so a caller that wants another one sets it after
  // the rows.
  dataArray_ = std::move(rows);
  pickerView_->reloadAllComponents();
}

void PLSinglePickerView::setSelectIndex(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  pickerView_->selectRow(index, 0, false);
  // Stored directly, so the index is right whether or not the wheel reports a turn made by code.
  currentIndex_ = index;
}

// ---- showing and hiding ----

void PLSinglePickerView::show() {
  OS_ASSERT_MAIN_THREAD();
  if (ui::Window* window = ui::Application::shared().keyWindow())
    window->addSubview(self<ui::View>());
  const ui::Rect screen = ui::Screen::main().bounds();
  ui::View::animate(kAnimationDuration, [this, screen] {
    setBackgroundColor(PLRGBColor(0, 0, 0, 0.6));
    bgView_->setFrame({0, screen.height() - kSheetHeight, screen.width(), kSheetHeight});
  });
}

void PLSinglePickerView::dismiss() {
  OS_ASSERT_MAIN_THREAD();
  const ui::Rect screen = ui::Screen::main().bounds();
  // The window may be its only owner: keep it until it is off the window.
  auto keep = self<ui::View>();
  // The reverse of show. Removal waits for the completion block so that the slide is seen, and the
  // block ignores its flag, so the sheet comes off however the animation ended.
  ui::View::animate(
      kAnimationDuration,
      [this, screen] {
        setBackgroundColor(PLRGBColor(0, 0, 0, 0));
        bgView_->setFrame({0, screen.height(), screen.width(), kSheetHeight});
      },
      [keep](bool) { keep->removeFromSuperview(); });
}

void PLSinglePickerView::didSelectIndex() {
  OS_ASSERT_MAIN_THREAD();
  // Works on a copy, so the callback may replace or clear the stored one while it runs. If the
  // wheel was never turned, this reports the index set earlier, or 0.
  if (auto block = didSelectIndexValue_) block(currentIndex_);
  dismiss();
}
