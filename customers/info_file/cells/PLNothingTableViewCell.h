#pragma once
// A plain pale gap between groups of form rows; the row is exactly as high as the gap. Main
// thread only.
#include <memory>
#include <string>

#include "platform/ui/Constraint.h"
#include "platform/ui/TableViewCell.h"

class PLNothingTableViewCell : public ui::TableViewCell {
 public:
  explicit PLNothingTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                  std::string reuseIdentifier = "");
  ~PLNothingTableViewCell() override;

  double nothingHeight() const { return nothingHeight_; }
  // Takes effect at once; the table picks it up on its next layout of rows.
  virtual void setNothingHeight(double height);

  ui::View& noneView() const { return *noneView_; }

  void setSelected(bool selected, bool animated = false) override;

 protected:
  virtual void setupUI();
  virtual void updateNothingHeight();

 private:
  double nothingHeight_ = 10.0;
  std::shared_ptr<ui::View> noneView_;
  ui::ConstraintPtr heightConstraint_;
};
