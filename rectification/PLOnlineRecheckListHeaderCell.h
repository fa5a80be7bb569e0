#pragma once
// The header row of a recheck list drawn as an image: the list title with the batch name, the
// floors, the construction company and the time the image is made. It only carries its labels;
// the drawing screen fills them. Interface file: the class name. Main thread only.
#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLOnlineRecheckListHeaderCell : public ui::TableViewCell {
 public:
  PLOnlineRecheckListHeaderCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLOnlineRecheckListHeaderCell() override;

  ui::Label& batchTitleLable() const { return *batchTitleLable_; }
  ui::Label& floorsLabel() const { return *floorsLabel_; }
  ui::Label& companyLabel() const { return *companyLabel_; }
  ui::Label& timeLabel() const { return *timeLabel_; }

 private:
  std::shared_ptr<ui::Label> batchTitleLable_;
  std::shared_ptr<ui::Label> floorsLabel_;
  std::shared_ptr<ui::Label> companyLabel_;
  std::shared_ptr<ui::Label> timeLabel_;
};
