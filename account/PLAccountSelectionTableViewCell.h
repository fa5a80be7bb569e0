#pragma once
// One account of the account chooser: its login name and phone number beside an icon. From the
// interface file of its name; reuse identifier: the class name. Main thread only.
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLAccountSelectionTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLAccountSelectionTableViewCell";

  PLAccountSelectionTableViewCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLAccountSelectionTableViewCell() override;

  ui::Label& cellNameLab() const { return *cellNameLab_; }
  ui::Label& cellPhoneLab() const { return *cellPhoneLab_; }
  ui::Button& cellIconLab() const { return *cellIconLab_; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> cellNameLab_;
  std::shared_ptr<ui::Label> cellPhoneLab_;
  std::shared_ptr<ui::Button> cellIconLab_;
};
