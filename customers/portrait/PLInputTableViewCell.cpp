/*
 * Shows a text area inside a table row and passes its events on to the row's owner. The
 * constructor creates the area, awakeFromNib connects a delegate whose functions lead back into
 * the cell, and the cell then calls heightCallBack or contentCallBack. Until awakeFromNib has run,
 * neither callback is reached from the text area.
 */
#include "customers/portrait/PLInputTableViewCell.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"

namespace {
ui::RegisterNib<PLInputTableViewCell> PLInputTableViewCellNib(PLInputTableViewCell::kNibName);
}  // namespace

PLInputTableViewCell::PLInputTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kNibName) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  inputTextView_ = std::make_shared<PLTextView>(ui::Rect(0, 0, 375, 80));
  contentView().addSubview(inputTextView_);
}

PLInputTableViewCell::~PLInputTableViewCell() = default;

void PLInputTableViewCell::awakeFromNib() {
  ui::TableViewCell::awakeFromNib();
  // The functions capture the bare cell pointer, so they may run only while the cell exists. The
  // member keeps the delegate alive after this method returns.
  textDelegate_ = std::make_shared<PLTextViewDelegate>();
  textDelegate_->plTextViewHeightChanged = [this](double height, long tag) {
    plTextViewHeightChanged(height, tag);
  };
  textDelegate_->plTextViewResignFirstResponderWithTag = [this](long tag) {
    plTextViewResignFirstResponderWithTag(tag);
  };
  inputTextView_->setPlTXDelegate(textDelegate_);
}

void PLInputTableViewCell::configTitle(const std::string& title, const std::string& middleTitle,
                                       const std::string& rightTitle,
                                       const std::string& placeHolder) {
  OS_ASSERT_MAIN_THREAD();
  inputTextView_->configLeftTitle(title, middleTitle, rightTitle, placeHolder, kLengthLimit, 0);
}

// The new height is stored in the frame before the owner is told, so an owner that measures the
// area in heightCallBack sees the new value. An unset callback is skipped.
void PLInputTableViewCell::plTextViewHeightChanged(double height, long) {
  ui::Rect frame = inputTextView_->frame();
  frame.size.height = height;
  inputTextView_->setFrame(frame);
  if (heightCallBack) heightCallBack();
}

void PLInputTableViewCell::plTextViewResignFirstResponderWithTag(long) {
  if (contentCallBack) contentCallBack(inputTextView_->remarks());
}

void PLInputTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  // The area keeps the height it asked for; the width follows the row.
  ui::Rect frame = inputTextView_->frame();
  frame.origin = ui::Point{0, 0};
  frame.size.width = contentView().bounds().size.width;
  inputTextView_->setFrame(frame);
  // The text gets 30 points less than the row: a 375 point row gives 345. The lower bound of 0
  // keeps a row narrower than 30 points, such as one not yet laid out, from giving a negative
  // width.
  inputTextView_->setTvWidth(std::max(0.0, frame.size.width - 30));
}
