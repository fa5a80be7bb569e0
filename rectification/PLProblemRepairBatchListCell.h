#pragma once
// A one-line chooser row: a check mark, a text and a bottom rule, from the interface file of its
// name; reuse identifier: the class name. The owners set the mark's image, the text's left margin
// (labelLeftConst) and whether the rule shows. Main thread only.
#include <memory>

#include "platform/ui/Constraint.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/View.h"

class PLProblemRepairBatchListCell : public ui::TableViewCell {
 public:
  PLProblemRepairBatchListCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLProblemRepairBatchListCell() override;

  // A cell the table put aside under the class name, else a new one from the interface file.
  static std::shared_ptr<PLProblemRepairBatchListCell> dequeueOrLoad(ui::TableView& tableView);

  ui::ImageView& imgView() const { return *imgView_; }
  ui::Label& label() const { return *label_; }
  ui::View& line() const { return *line_; }
  const ui::ConstraintPtr& labelLeftConst() const { return labelLeftConst_; }

 private:
  std::shared_ptr<ui::ImageView> imgView_;
  std::shared_ptr<ui::Label> label_;
  std::shared_ptr<ui::View> line_;
  ui::ConstraintPtr labelLeftConst_;
};
