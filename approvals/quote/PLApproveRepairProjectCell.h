#pragma once
// A row of the settlement-quote grid's fixed left column: the standard / non-standard mark, the
// item name and the quoted quantity with its unit. Passive: the grid fills the outlets (see
// PLApproveQuoteCellFill.h). Made from the interface file of its name, which is also its reuse
// identifier; the outlets are weak, as the interface file's are. Main thread only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLApproveRepairProjectCell : public ui::TableViewCell {
 public:
  static constexpr const char* kNibName = "PLApproveRepairProjectCell";

  PLApproveRepairProjectCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLApproveRepairProjectCell() override;

  std::shared_ptr<ui::ImageView> imgView() const { return imgView_.lock(); }
  void setImgView(std::weak_ptr<ui::ImageView> view) { imgView_ = std::move(view); }
  std::shared_ptr<ui::Label> nameLabel() const { return nameLabel_.lock(); }
  void setNameLabel(std::weak_ptr<ui::Label> label) { nameLabel_ = std::move(label); }
  std::shared_ptr<ui::Label> numLabel() const { return numLabel_.lock(); }
  void setNumLabel(std::weak_ptr<ui::Label> label) { numLabel_ = std::move(label); }

 private:
  std::weak_ptr<ui::ImageView> imgView_;
  std::weak_ptr<ui::Label> nameLabel_;
  std::weak_ptr<ui::Label> numLabel_;
};
