/*
 * Lays out a text view and a 30-point button side by side and turns edits of the text into height
 * reports. The constructor builds the views and constraints; awakeFromNib then makes the cell the
 * text view's delegate, and edits reach the cell from there on. The edit callbacks measure the
 * text through heightsOf and pass the result to report, which calls the height block. They share
 * oldHeight_, the height the next edit is compared with, and isRefresh_, which tells the end of
 * editing that typing already changed the height.
 */
#include "foundation/device/PLBlackContentTableViewCell.h"

#include <cmath>

#include "foundation/text/PLStringLayout.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"

namespace {

constexpr const char* kName = "PLBlackContentTableViewCell";

ui::RegisterNib<PLBlackContentTableViewCell> PLBlackContentTableViewCellNib(kName);

ui::Font phraseFont() {
  return ui::Font::named("PingFangSC-Regular", 14);
}

// A row keeps 17 points above and below the text, and is never lower than 54.
double rowFor(double textHeight) {
  // Only a measured height below 5 gets the flat 54; otherwise the margins are added, so 20 gives
  // 54 and 40 gives 74.
  return textHeight < 5 ? 54 : textHeight + 34;
}

}  // namespace

PLBlackContentTableViewCell::PLBlackContentTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kName) {
  auto text = std::make_shared<ui::TextView>();
  auto button = ui::Button::make();
  contentView().addSubview(text);
  contentView().addSubview(button);
  ui::View& content = contentView();
  // The 60 points are the button's 30 with 15 on either side of it. The constraint is kept in a
  // member so that its constant can be changed later.
  contentTextViewRightConst_ = text->trailingAnchor().equalTo(content.trailingAnchor(), -60);
  ui::LayoutConstraint::activate({
      text->leadingAnchor().equalTo(content.leadingAnchor(), 15),
      text->topAnchor().equalTo(content.topAnchor(), 17),
      text->bottomAnchor().equalTo(content.bottomAnchor(), -17),
      contentTextViewRightConst_,
      button->trailingAnchor().equalTo(content.trailingAnchor(), -15),
      button->centerYAnchor().equalTo(content.centerYAnchor()),
      button->widthAnchor().equalToConstant(30),
      button->heightAnchor().equalToConstant(30),
  });
  button->addTarget(
      this, [this](ui::Control& sender) { deleteClicked(static_cast<ui::Button&>(sender)); },
      ui::TouchUpInside);
  contentTextView_ = text;
  deleteButton_ = button;
}

void PLBlackContentTableViewCell::awakeFromNib() {
  OS_ASSERT_MAIN_THREAD();
  ui::TableViewCell::awakeFromNib();
  auto text = contentTextView_.lock();
  if (!text) return;
  // With no padding or insets the text fills the view's whole width, which the widths measured in
  // heightsOf rely on.
  text->textContainer().lineFragmentPadding = 0;
  text->textContainerDidChange();
  text->setTextContainerInset({0, 0, 0, 0});
  text->setDelegate(weakSelf<PLBlackContentTableViewCell>());
  text->setFont(phraseFont());
}

void PLBlackContentTableViewCell::deleteClicked(ui::Button&) {
  OS_ASSERT_MAIN_THREAD();
  if (deleteBlock_) deleteBlock_();
}

PLBlackContentTableViewCell::Heights PLBlackContentTableViewCell::heightsOf(
    const std::string& text) {
  const double screen = ui::Screen::main().bounds().width();
  // The 75 is the left margin of 15 plus the 60 on the right, the 30 is 15 on both sides: a
  // 375-point screen measures at 300 and 345. The screen's width stands in for the row's, so the
  // row must span the screen.
  return {rowFor(PLString::calculateHeightWithText(text, phraseFont(), screen - 75)),
          rowFor(PLString::calculateHeightWithText(text, phraseFont(), screen - 30))};
}

void PLBlackContentTableViewCell::report(const Heights& heights, ui::TextView& textView,
                                         bool changed) {
  // An unchanged report repeats the stored heights, not the measured ones. Callers check
  // heightBlock_ first, because calling an empty std::function throws.
  if (changed) {
    oldHeight_ = heights.row;
    normalHeight_ = heights.normal;
  }
  heightBlock_(oldHeight_, normalHeight_, indexPath_, textView.selectedRange(), textView.text(),
               changed);
}

void PLBlackContentTableViewCell::textViewDidChange(ui::TextView& textView) {
  OS_ASSERT_MAIN_THREAD();
  if (textView.text().empty()) return;
  const Heights heights = heightsOf(textView.text());
  // oldHeight_ moves only with a report, so small steps add up: from 54, a row of 58 is passed
  // over, but a following 60 differs by 6 and is reported.
  if (std::abs(heights.row - oldHeight_) <= 5) return;
  isRefresh_ = true;
  if (heightBlock_) report(heights, textView, true);
}

void PLBlackContentTableViewCell::textViewDidEndEditing(ui::TextView& textView) {
  OS_ASSERT_MAIN_THREAD();
  // The flag is used up here: the session that set it ends without a second report, and the next
  // one starts afresh.
  if (isRefresh_) {
    isRefresh_ = false;
    return;
  }
  const Heights heights = heightsOf(textView.text());
  // Without a height change the block still runs, with false as its last argument, so the final
  // text and selection arrive.
  if (heightBlock_) report(heights, textView, std::abs(heights.row - oldHeight_) > 5);
}

bool PLBlackContentTableViewCell::shouldChangeTextInRange(ui::TextView& textView, os::Range,
                                                          const std::string& replacement) {
  OS_ASSERT_MAIN_THREAD();
  // Only a lone line break counts as return; pasted text such as "a\nb" is accepted with its
  // break.
  if (replacement != "\n") return true;
  textView.resignFirstResponder();
  return false;
}
