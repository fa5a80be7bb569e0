/*
 * Lays a title beside a text input and keeps the row's height in step with what the input reports.
 * The title's measured width drives both the label's constraint and the width given to the input,
 * so the title is to be set before the content. Input events arrive through a delegate object that
 * forwards them to this cell, and from here they go on to the owner's two blocks.
 */
#include "customers/info_file/cells/PLUpdateCIFTextViewTableViewCell.h"

#include "customers/info_file/cells/PLCIFCellStyle.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kTextCellInputInset = 16.5;

}  // namespace

PLUpdateCIFTextViewTableViewCell::PLUpdateCIFTextViewTableViewCell(ui::TableViewCellStyle style,
                                                                   std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  titleLabel_ = PLCIFCellStyle::titleLabel();
  contentTextView_ = std::make_shared<PLTextView>();
  // The delegate lives as long as the cell that owns the input.
  textDelegate_ = std::make_shared<PLTextViewDelegate>();
  // Both callbacks are in place before setupUI hands the delegate to the input, so a report made
  // during the setup finds its receiver.
  textDelegate_->plTextViewHeightChanged = [this](double height, long tag) {
    plTextViewHeightChanged(height, tag);
  };
  textDelegate_->plTextViewResignFirstResponderWithTag = [this](long tag) {
    plTextViewResignFirstResponderWithTag(tag);
  };
  setupUI();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
}

PLUpdateCIFTextViewTableViewCell::~PLUpdateCIFTextViewTableViewCell() = default;

void PLUpdateCIFTextViewTableViewCell::setTitle(const std::string& title) {
  title_ = title;
  updateTitle();
}

void PLUpdateCIFTextViewTableViewCell::setContent(const std::string& content) {
  content_ = content;
  updateContent();
}

void PLUpdateCIFTextViewTableViewCell::setupUI() {
  ui::View& content = contentView();
  content.addSubview(titleLabel_);
  titleLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(content);
    make.left().equalTo(content).offset(PLCommonMargin);
    // 70 is only a starting width; updateTitle replaces it through this kept constraint.
    titleWidthConstraint_ = make.width().equalTo(70).constraints().front();
  });

  content.addSubview(contentTextView_);
  contentTextView_->setShouldBeRight(true);
  // No inner title or button; total height 0 lets the input grow with its text.
  contentTextView_->configLeftTitle("", std::nullopt, "", "请输入", 50, 0);
  contentTextView_->setShouldLimitTextHidden(true);
  contentTextView_->setPlTXDelegate(textDelegate_);
  contentTextView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(kTextCellInputInset);
    make.bottom().equalTo(content).offset(-kTextCellInputInset);
    make.right().equalTo(content);
    make.left().equalTo(titleLabel_->rightAnchor());
  });

  auto bottomLine = PLCIFCellStyle::hairline();
  content.addSubview(bottomLine);
  bottomLine->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(content).inset(PLCommonMargin);
    make.bottom().equalTo(content);
    make.height().equalTo(0.5);
  });
}

void PLUpdateCIFTextViewTableViewCell::updateTitle() {
  // One width feeds both sides: the label takes it, and the input takes what the screen leaves
  // after it and three margins. The two must change together.
  const double width = titleWidth(title_);
  titleLabel_->setText(title_);
  titleWidthConstraint_->setConstant(width);
  contentTextView_->setTvWidth(PLScreenWidth() - 3 * PLCommonMargin - width);
}

void PLUpdateCIFTextViewTableViewCell::updateContent() {
  contentTextView_->setRemarks(content_);
}

double PLUpdateCIFTextViewTableViewCell::titleWidth(const std::string& text) {
  return PLCIFCellStyle::titleWidth(text);
}

void PLUpdateCIFTextViewTableViewCell::plTextViewHeightChanged(double height, long) {
  // Stored before the block runs, because the owner's remeasuring comes back to heightForWidth,
  // which reads it.
  inputHeight_ = height;
  ui::Rect frame = contentTextView_->frame();
  frame.size.height = height;
  contentTextView_->setFrame(frame);
  setNeedsLayout();
  if (heightBlock_) heightBlock_();
}

void PLUpdateCIFTextViewTableViewCell::plTextViewResignFirstResponderWithTag(long) {
  // An input with no text yields "", so emptying the field reaches the owner as an empty value.
  // content_ keeps what the owner last set, not what was typed.
  if (resultBlock_) resultBlock_(contentTextView_->remarks().value_or(""));
}

double PLUpdateCIFTextViewTableViewCell::heightForWidth(double) {
  // A reported height of 40 gives 16.5 + 40 + 16.5 = 73; before the first report the starting 80
  // gives 113.
  return kTextCellInputInset + inputHeight_ + kTextCellInputInset;
}
