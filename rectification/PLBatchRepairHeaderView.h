#pragma once
// The section header of the batch-rectify pop-up: a building's name. A table cell from the
// interface file of its name, reused under the class name. Main thread only.
#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLBatchRepairHeaderView : public ui::TableViewCell {
 public:
  PLBatchRepairHeaderView();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLBatchRepairHeaderView() override;

  ui::Label& titleLabel() const { return *titleLabel_; }

 private:
  std::shared_ptr<ui::Label> titleLabel_;
};
