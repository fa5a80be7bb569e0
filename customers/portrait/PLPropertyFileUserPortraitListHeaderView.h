#pragma once
// The section header of the customer portrait's list: the section's title and, for the contact
// points, the green "查看更多触点" button at the right, hidden unless the list shows it. Built
// in code with a reuse identifier only. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLPropertyFileUserPortraitListHeaderView : public ui::TableViewHeaderFooterView {
 public:
  explicit PLPropertyFileUserPortraitListHeaderView(std::string reuseIdentifier = "");

  ui::Label& titleNameLab() const { return *titleNameLab_; }
  ui::Button& contentLab() const { return *contentLab_; }

 private:
  std::shared_ptr<ui::Label> titleNameLab_;
  std::shared_ptr<ui::Button> contentLab_;
};
