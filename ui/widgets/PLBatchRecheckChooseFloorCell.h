#pragma once
// A chooser row: one text line with a check-mark button on the left and a second button on the
// right, from the interface file of its name; the owner sets the text and the check mark's
// selected state. Reuse identifier: the class name. Main thread only.
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "ui/widgets/PLRightAnimationButton.h"

class PLBatchRecheckChooseFloorCell : public ui::TableViewCell {
 public:
  PLBatchRecheckChooseFloorCell();
  ~PLBatchRecheckChooseFloorCell() override;

  // Defined with the interface file's registration, so that code using the class links both: a
  // screen that only dequeues the row by name and configures it must still find the file.
  ui::Label& label() const;
  PLRightAnimationButton& checkMarkButton() const;
  ui::Button& rightMarkButton() const;

 private:
  std::shared_ptr<ui::Label> label_;
  std::shared_ptr<PLRightAnimationButton> checkMarkButton_;
  std::shared_ptr<ui::Button> rightMarkButton_;
};
