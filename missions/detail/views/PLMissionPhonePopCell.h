#pragma once
// A row of the phone-call pop-up: a room's full name and owner, or one phone number. Made from
// the interface file of its name. Main thread only.
#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLMissionPhonePopCell final : public ui::TableViewCell {
 public:
  PLMissionPhonePopCell();
  ~PLMissionPhonePopCell() override;

  ui::Label& phoneNumberLbael() const { return *phoneNumberLbael_; }
  ui::Label& roomFulllNameLable() const { return *roomFulllNameLable_; }
  ui::Label& nameLable() const { return *nameLable_; }

 private:
  std::shared_ptr<ui::Label> phoneNumberLbael_, roomFulllNameLable_, nameLable_;
};
