#pragma once
// A form row whose value is chosen elsewhere: a bold title on the left, the value (or the prompt
// "请选择" in grey) on the right beside a forward arrow. A tap on the value area calls the owner's
// block while the arrow shows; a row with a hidden arrow is display-only. The row grows when the
// value needs several lines. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLUpdateCIFToSelectTableViewCell : public ui::TableViewCell {
 public:
  using ToSelectBlock = std::function<void()>;

  static constexpr double PLCIFToSelectNextToContentMargin = 5;
  static constexpr double PLCIFToSelectTitleToContentMargin = 10;

  explicit PLUpdateCIFToSelectTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");
  ~PLUpdateCIFToSelectTableViewCell() override;

  // Each setter refreshes the row at once.
  const std::string& title() const { return title_; }
  virtual void setTitle(const std::string& title);
  const std::string& content() const { return content_; }
  virtual void setContent(const std::string& content);
  bool isArrowHidden() const { return isArrowHidden_; }
  virtual void setIsArrowHidden(bool hidden);
  const ToSelectBlock& CIFToSelectBlock() const { return block_; }
  virtual void setCIFToSelectBlock(ToSelectBlock block) { block_ = std::move(block); }

  ui::Label& contentLabel() const { return *contentLabel_; }
  // Owners may hide or disable it, not replace it.
  ui::Button& contentButton() const { return *contentButton_; }
  ui::Label& titleLabel() const { return *titleLabel_; }
  ui::ImageView& imageViewNext() const { return *imageViewNext_; }

  // 16 above and below the value, at least 24 for it.
  double heightForWidth(double width) override;

 protected:
  virtual void setupUI();
  virtual void updateTitle();
  virtual void updateContent();
  virtual void updateArrow();
  virtual void shouldToSelectNow();
  // The title's width in the semibold 14 font on one 20-point line, at most the screen width
  // less 80.
  virtual double titleWidth(const std::string& text);

 private:
  // From the cell's right edge to the value's right edge.
  double contentRightInset() const;

  std::string title_;
  std::string content_;
  bool isArrowHidden_ = false;
  std::shared_ptr<ui::Label> contentLabel_;
  std::shared_ptr<ui::Button> contentButton_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::ImageView> imageViewNext_;
  ToSelectBlock block_;
  ui::ConstraintPtr titleWidthConstraint_;
  ui::ConstraintPtr contentRightConstraint_;
};
