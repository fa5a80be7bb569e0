#pragma once
// One filter tab of the dispatch screen's filter bar: its text centred, with the arrow the screen
// turns while the tab's pop-down is open just right of it. From the interface file of its name.
// Main thread only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLProblemSendOrderHeaderCell : public ui::TableViewCell {
 public:
  PLProblemSendOrderHeaderCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLProblemSendOrderHeaderCell() override;

  ui::Label& label() const { return *label_; }
  ui::ImageView& imgView() const { return *imgView_; }

 private:
  std::shared_ptr<ui::Label> label_;
  std::shared_ptr<ui::ImageView> imgView_;
};
