#pragma once
// A row with one black title, from the interface file of its name. Reuse identifier: the class
// name. Main thread only.
#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLBlackTitleTableViewCell : public ui::TableViewCell {
 public:
  PLBlackTitleTableViewCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLBlackTitleTableViewCell() override;

  ui::Label& blackTitle() const { return *blackTitle_; }

 private:
  std::shared_ptr<ui::Label> blackTitle_;
};
