#pragma once
// A choice row of the filters: a title on the left, the chosen value (or a placeholder) and a
// disclosure arrow on the right. From the interface file of its name (reuse identifier: the class
// name); its owner fills the labels. Main thread only.
#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLDetailDisclosureTableViewCell : public ui::TableViewCell {
 public:
  PLDetailDisclosureTableViewCell();
  ~PLDetailDisclosureTableViewCell() override;

  ui::Label& titleLabel() const { return *titleLabel_; }
  ui::Label& detailLabel() const { return *detailLabel_; }

 private:
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Label> detailLabel_;
};
