#pragma once
// A row of the filter option list: the option's text with a check mark on the left. From the
// interface file of its name; the list sets the text and the mark. Main thread only.
#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "ui/widgets/PLRightAnimationButton.h"

class PLProblemReapirSiftContentCell : public ui::TableViewCell {
 public:
  PLProblemReapirSiftContentCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLProblemReapirSiftContentCell() override;

  ui::Label& contentLb() const { return *contentLb_; }
  PLRightAnimationButton& selectButton() const { return *selectButton_; }

 private:
  std::shared_ptr<ui::Label> contentLb_;
  std::shared_ptr<PLRightAnimationButton> selectButton_;
};
