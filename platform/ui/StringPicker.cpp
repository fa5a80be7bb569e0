/*
 * Builds a modal sheet around a picker wheel and reports the outcome once. show creates the
 * picker, lets build lay out the shade, bar and wheel, and adds it to the key window. The picker
 * is itself the wheel's data source and delegate, answering from rows_. The two buttons and the
 * shade all end in finish, which takes the sheet down and then runs at most one of the two blocks.
 */
#include "platform/ui/StringPicker.h"

#include <algorithm>

#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Font.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"

namespace ui {

std::shared_ptr<StringPicker> StringPicker::show(const std::string& title,
                                                 std::vector<std::string> rows, int64_t initialRow,
                                                 Done done, Cancel cancel) {
  OS_ASSERT_MAIN_THREAD();
  Window* window = Application::shared().keyWindow();
  if (!window) return nullptr;
  auto picker =
      std::make_shared<StringPicker>(title, std::move(rows), std::move(done), std::move(cancel));
  // Building is a separate step after make_shared because it takes weak and shared handles to the
  // picker itself, which need an existing shared owner.
  picker->build(initialRow);
  window->addSubview(picker);
  return picker;
}

StringPicker::StringPicker(const std::string& title, std::vector<std::string> rows, Done done,
                           Cancel cancel)
    : rows_(std::move(rows)),
      doneBlock_(std::move(done)),
      cancelBlock_(std::move(cancel)),
      titleText_(title) {}

void StringPicker::build(int64_t initialRow) {
  const Rect screen = Screen::main().bounds();
  const double w = screen.width(), h = screen.height();
  setFrame({0, 0, w, h});
  // The shade and buttons belong to the picker, so their handlers hold it weakly; a strong capture
  // would form a cycle and keep it alive.
  auto weak = weakSelf<StringPicker>();

  // The shade stops where the sheet begins, so it does not lie under the bar or the wheel.
  shade_ = std::make_shared<View>(Rect{0, 0, w, h - kSheetHeight});
  shade_->setBackgroundColor(Color(0, 0, 0, 0.4));
  shade_->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer&) {
    if (auto picker = weak.lock()) picker->finish(false);
  }));
  addSubview(shade_);

  sheet_ = std::make_shared<View>(Rect{0, h - kSheetHeight, w, kSheetHeight});
  sheet_->setBackgroundColor(Color::whiteColor());
  addSubview(sheet_);

  auto makeButton = [&](const Rect& frame, const std::string& text, bool confirms) {
    auto button = std::make_shared<Button>(ButtonType::System, frame);
    button->setTitle(text);
    button->titleLabel().setFont(Font::systemFont(16));
    button->setTitleColor(Color::systemBlue());
    button->addAction(
        [weak, confirms](Control&) {
          if (auto picker = weak.lock()) picker->finish(confirms);
        },
        TouchUpInside);
    sheet_->addSubview(button);
    return button;
  };
  cancel_ = makeButton({8, 0, 60, kBarHeight}, "取消", false);
  done_ = makeButton({w - 68, 0, 60, kBarHeight}, "完成", true);

  // The title fills the gap between the buttons: with w = 390 it runs from 68 to 322, where the
  // done button starts.
  title_ = std::make_shared<Label>(Rect{68, 0, w - 136, kBarHeight});
  title_->setTextAlignment(TextAlignment::Center);
  title_->setFont(Font::boldSystemFont(16));
  title_->setText(titleText_);
  sheet_->addSubview(title_);

  picker_ = std::make_shared<PickerView>(Rect{0, kBarHeight, w, PickerView::kDefaultHeight});
  auto self = this->self<StringPicker>();
  picker_->setDataSource(std::static_pointer_cast<PickerViewDataSource>(self));
  picker_->setDelegate(std::static_pointer_cast<PickerViewDelegate>(self));
  sheet_->addSubview(picker_);
  // With 5 rows, an initialRow of 9 becomes 4. With no rows, size() - 1 wraps around and converts
  // to -1, which max lifts to 0, so the clamp's upper bound never falls below its lower one.
  picker_->selectRow(std::clamp<int64_t>(initialRow, 0, std::max<int64_t>(0, rows_.size() - 1)), 0);
}

void StringPicker::finish(bool confirmed) {
  OS_ASSERT_MAIN_THREAD();
  // A second tap, or a tap on the shade after a button, stops here, so the blocks cannot run
  // twice.
  if (finished_) return;
  finished_ = true;
  // Held until the blocks have run: one of them may drop the last other owner.
  auto keep = self<StringPicker>();
  // The sheet leaves the window before a block runs, so a block that shows another view does not
  // find this one still there.
  removeFromSuperview();
  if (confirmed) {
    // A row outside rows_ calls neither block; with an empty list that is the outcome of every
    // confirmation.
    const int64_t row = picker_->selectedRowInComponent(0);
    if (doneBlock_ && row >= 0 && row < static_cast<int64_t>(rows_.size()))
      doneBlock_(row, rows_[static_cast<size_t>(row)]);
  } else if (cancelBlock_) {
    cancelBlock_();
  }
}

int64_t StringPicker::numberOfComponentsInPickerView(PickerView&) {
  return 1;
}

int64_t StringPicker::numberOfRowsInComponent(PickerView&, int64_t) {
  return static_cast<int64_t>(rows_.size());
}

std::optional<std::string> StringPicker::titleForRow(PickerView&, int64_t row, int64_t) {
  if (row < 0 || row >= static_cast<int64_t>(rows_.size())) return std::nullopt;
  return rows_[static_cast<size_t>(row)];
}

}  // namespace ui
