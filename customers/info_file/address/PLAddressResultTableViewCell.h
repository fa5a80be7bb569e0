#pragma once
// One entry of the chosen address path: a green dot on a vertical line that joins the rows, and
// the entry's name beside it. The owner colours the name and hides the line's ends. Cannot come
// from an interface file. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/View.h"

class PLAddressResultTableViewCell final : public ui::TableViewCell {
 public:
  explicit PLAddressResultTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");

  ui::Label& titleLabel() const { return *titleLabel_; }
  ui::View& lineTop() const { return *lineTop_; }
  ui::View& lineBottom() const { return *lineBottom_; }
  ui::ImageView& pointImage() const { return *pointImage_; }

 private:
  void setupSubviews();

  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::View> lineTop_;
  std::shared_ptr<ui::View> lineBottom_;
  std::shared_ptr<ui::ImageView> pointImage_;
};
