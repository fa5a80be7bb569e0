#pragma once
// One choice of the address chooser: the entry's name on the left and a green tick on the right
// that the owner shows for the current choice. Cannot come from an interface file. Main thread
// only.
#include <memory>
#include <string>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLAddressListTableViewCell final : public ui::TableViewCell {
 public:
  explicit PLAddressListTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");

  ui::Label& titleLabel() const { return *titleLabel_; }
  ui::ImageView& imageMark() const { return *imageMark_; }

 private:
  void setupSubviews();

  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::ImageView> imageMark_;
};
