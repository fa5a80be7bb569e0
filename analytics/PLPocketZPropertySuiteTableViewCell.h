#pragma once
// One room with up to three of its owners: the room's name, then an owner icon beside the owner
// lines ("name | phone", at most three lines, wrapped at characters), over a grey band along the
// bottom. Its users write both labels. Built in code only. Main thread only.
#include <memory>
#include <string>

#include "analytics/PLHomePocketZServerPropertyDetailModel.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLPocketZPropertySuiteTableViewCell : public ui::TableViewCell {
 public:
  explicit PLPocketZPropertySuiteTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");

  ui::Label& cellNameLab() const { return *cellNameLab_; }
  ui::Label& cellUserNameLab() const { return *cellUserNameLab_; }
  // The room's name and its owner lines; `endLastLine` ends the last line with a line feed too.
  void showRoom(const PLHomePocketZServerPropertyDetailModel& room, bool endLastLine);

 private:
  std::shared_ptr<ui::Label> cellNameLab_;
  std::shared_ptr<ui::Label> cellUserNameLab_;
};
