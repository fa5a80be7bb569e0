#pragma once
// The card of the task platform list: a picture filling the card with a bold white title and a
// white subtitle below it. The card sits inset in its row, 12 points in from the sides and 10 down
// from the top. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLUIListTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "PLUIListTableViewCell";

  PLUIListTableViewCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier);

  ui::Label& titleLab() const { return *titleLab_; }
  ui::Label& detailLab() const { return *detailLab_; }
  ui::ImageView& imgView() const { return *imgView_; }

  // The row's frame, inset to the card's.
  void setFrame(const ui::Rect& frame) override;
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::ImageView> imgView_;
  std::shared_ptr<ui::Label> titleLab_;
  std::shared_ptr<ui::Label> detailLab_;
};
