#pragma once
// A row that is only a light hairline 15 points in from the left and the top. Built in code only.
// Main thread only.
#include <string>

#include "platform/ui/TableViewCell.h"

class PLUserPortraitPreviewLineTableViewCell : public ui::TableViewCell {
 public:
  explicit PLUserPortraitPreviewLineTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");
};
