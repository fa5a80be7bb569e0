#pragma once
// A form row with a bold title on the left and a growing text input on the right (50 characters,
// placeholder "请输入", right-aligned, no counter). The cell is the input's delegate: it hands the
// final text to the result block when editing ends and calls the height block when the input
// needs another height, so the owner's table measures the row again. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "ui/text/PLTextView.h"

class PLUpdateCIFTextViewTableViewCell : public ui::TableViewCell {
 public:
  using ResultBlock = std::function<void(const std::string& text)>;
  using HeightBlock = std::function<void()>;

  explicit PLUpdateCIFTextViewTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");
  ~PLUpdateCIFTextViewTableViewCell() override;

  const std::string& title() const { return title_; }
  virtual void setTitle(const std::string& title);
  const std::string& content() const { return content_; }
  // The input may report a new height at once: the height block runs before this returns.
  virtual void setContent(const std::string& content);
  const ResultBlock& CIFTextViewResultBlock() const { return resultBlock_; }
  virtual void setCIFTextViewResultBlock(ResultBlock block) { resultBlock_ = std::move(block); }
  const HeightBlock& CIFTextViewHeightBlock() const { return heightBlock_; }
  virtual void setCIFTextViewHeightBlock(HeightBlock block) { heightBlock_ = std::move(block); }

  ui::Label& titleLabel() const { return *titleLabel_; }
  PLTextView& contentTextView() const { return *contentTextView_; }

  // The input's callbacks; the tag is ignored.
  void plTextViewHeightChanged(double height, long tag);
  void plTextViewResignFirstResponderWithTag(long tag);

  // 16.5 above and below the input's last reported height.
  double heightForWidth(double width) override;

 protected:
  virtual void setupUI();
  virtual void updateTitle();
  virtual void updateContent();
  // The title's width in the semibold 14 font on one 20-point line, at most the screen width
  // less 80.
  virtual double titleWidth(const std::string& text);

 private:
  std::string title_;
  std::string content_;
  ResultBlock resultBlock_;
  HeightBlock heightBlock_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<PLTextView> contentTextView_;
  std::shared_ptr<PLTextViewDelegate> textDelegate_;
  ui::ConstraintPtr titleWidthConstraint_;
  // What the input starts from before it reports a height.
  double inputHeight_ = 80;
};
