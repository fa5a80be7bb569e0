#pragma once
// A row of three pictures, each with a mark under it; the marks are independent toggles. The row
// only shows what it is told (flags applied by updateTagButtons()) and reports every tap on a mark
// with the mark's position (0 left, 1 middle, 2 right) and its new state. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/TableViewCell.h"

class PLUpdateCIFBigTagMapSelectorTableViewCell : public ui::TableViewCell {
 public:
  using TagMapBlock = std::function<void(long tag, bool selected)>;

  explicit PLUpdateCIFBigTagMapSelectorTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");
  ~PLUpdateCIFBigTagMapSelectorTableViewCell() override;

  // Setting a flag stores it only; the marks follow on updateTagButtons() or a tap.
  bool left() const { return left_; }
  virtual void setLeft(bool on) { left_ = on; }
  bool middle() const { return middle_; }
  virtual void setMiddle(bool on) { middle_ = on; }
  bool right() const { return right_; }
  virtual void setRight(bool on) { right_ = on; }
  ui::Button& leftButton() const { return *leftButton_; }
  ui::Button& middleButton() const { return *middleButton_; }
  ui::Button& rightButton() const { return *rightButton_; }
  const TagMapBlock& CIFBigTagMapBlock() const { return block_; }
  virtual void setCIFBigTagMapBlock(TagMapBlock block) { block_ = std::move(block); }

  // Shows the three flags on the marks.
  virtual void updateTagButtons();

  // Fixed by the layout: 11 + picture 70 + 6 + mark 22 + 11.5.
  double heightForWidth(double width) override;

 protected:
  virtual void setupUI();
  virtual void clikeToChooseANewTagWithSender(ui::Button& sender);

 private:
  std::shared_ptr<ui::Button> makeMark(long tag);

  bool left_ = false;
  bool middle_ = false;
  bool right_ = false;
  std::shared_ptr<ui::Button> leftButton_;
  std::shared_ptr<ui::Button> middleButton_;
  std::shared_ptr<ui::Button> rightButton_;
  TagMapBlock block_;
};
