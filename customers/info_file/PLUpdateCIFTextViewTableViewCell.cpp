/*
 * Wires a title label and an editable text area into one row and passes the area's events on to
 * the owner through two optional blocks. The constructor connects the text view to a delegate the
 * row holds; its callbacks store the new height or text first and then call the block. Text set
 * from outside goes through setContent, while typed text reaches content() only when editing ends.
 */
#include "customers/info_file/PLUpdateCIFTextViewTableViewCell.h"

#include <algorithm>

#include "platform/os/MainQueue.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr double kCIFTextTitleWidth = 120;
}  // namespace

PLUpdateCIFTextViewTableViewCell::PLUpdateCIFTextViewTableViewCell(ui::TableViewCellStyle style,
                                                                   std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setFont(PLFont(PLFontNameType::semibold, 14));
  contentView().addSubview(titleLabel_);

  contentTextView_ = std::make_shared<PLTextView>();
  contentTextView_->configLeftTitle(std::nullopt, std::nullopt, std::nullopt, std::string(""), 200,
                                    0);
  contentTextView_->setShouldBeRight(true);
  contentTextView_->setShouldLimitTextHidden(true);
  contentTextView_->setEditAble(true);
  contentView().addSubview(contentTextView_);

  textDelegate_ = std::make_shared<PLTextViewDelegate>();
  textDelegate_->plTextViewHeightChanged = [this](double height, long) {
    // Never below the row height: a request for 40 gives 56, one for 90 gives 90. It is stored
    // before the block runs, so an owner can read neededHeight() inside it.
    neededHeight_ = std::max(kRowHeight, height);
    if (CIFTextViewHeightBlock) CIFTextViewHeightBlock();
  };
  textDelegate_->plTextViewResignFirstResponderWithTag = [this](long) {
    content_ = contentTextView_->remarks();
    if (CIFTextViewResultBlock) CIFTextViewResultBlock(content_);
  };
  contentTextView_->setPlTXDelegate(textDelegate_);
}

PLUpdateCIFTextViewTableViewCell::~PLUpdateCIFTextViewTableViewCell() = default;

void PLUpdateCIFTextViewTableViewCell::setTitle(std::string title) {
  OS_ASSERT_MAIN_THREAD();
  title_ = std::move(title);
  titleLabel_->setText(title_);
}

void PLUpdateCIFTextViewTableViewCell::setContent(std::optional<std::string> content) {
  OS_ASSERT_MAIN_THREAD();
  content_ = std::move(content);
  contentTextView_->setRemarks(content_);
}

void PLUpdateCIFTextViewTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect bounds = contentView().bounds();
  titleLabel_->setFrame(ui::Rect(15, 18, kCIFTextTitleWidth, 20));
  // The text area pads itself by 15 on each side.
  const double left = kCIFTextTitleWidth;
  // In a 320 wide row the area's frame takes 200 and its text 170; the clamps stop a narrow row
  // from giving negative widths.
  contentTextView_->setTvWidth(std::max(0.0, bounds.size.width - left - 30));
  contentTextView_->setFrame(
      ui::Rect(left, 0, std::max(0.0, bounds.size.width - left), bounds.size.height));
}
