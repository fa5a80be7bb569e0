#pragma once
// One value of one line in the settlement-quote grid's value block (items 100 wide, as high as the
// line's row). Passive: the grid fills the label (see PLApproveQuoteCellFill.h).
// Made from the interface file of its name, which is also its reuse identifier; the outlet is
// weak, as the interface file's is. Main thread only.
#include <memory>

#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"

class PLApproveQuoteContentCell : public ui::CollectionViewCell {
 public:
  static constexpr const char* kNibName = "PLApproveQuoteContentCell";

  PLApproveQuoteContentCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLApproveQuoteContentCell() override;

  std::shared_ptr<ui::Label> label() const { return label_.lock(); }
  void setLabel(std::weak_ptr<ui::Label> label) { label_ = std::move(label); }

 private:
  std::weak_ptr<ui::Label> label_;
};
