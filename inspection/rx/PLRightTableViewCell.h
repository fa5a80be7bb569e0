#pragma once
// A check item of the discipline and item choice: a multi-line label and, while selected, a green
// tick at its right. Main thread only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLRightTableViewCell final : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLRightTableViewCell";

  PLRightTableViewCell();

  ui::Label& lab() const { return *lab_; }
  ui::ImageView& img() const { return *img_; }
  void setSelected(bool selected, bool animated = false) override;

 private:
  std::shared_ptr<ui::Label> lab_;
  std::shared_ptr<ui::ImageView> img_;
};
