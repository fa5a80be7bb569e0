#pragma once
// The portrait's customer interaction card: three tiles (article likes, event sign-ups, event
// comments) in three quarters of the card, each with its picture, title and a value label that
// the owner writes through its tag (1, 2, 3). The fourth quarter stays empty. Main thread only.
#include <string>

#include "platform/ui/TableViewCell.h"

class PLUserportraitListCustomerInteractionTableViewCell : public ui::TableViewCell {
 public:
  explicit PLUserportraitListCustomerInteractionTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");
};
