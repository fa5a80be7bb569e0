#pragma once
// One column title of the settlement-quote grid's header row (items 100 x 40). Passive: the grid
// fills the label (see PLApproveQuoteCellFill.h). Made from the interface file of its name, which
// is also its reuse identifier; the outlet is weak, as the interface file's is. Main thread only.
#include <memory>

#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"

class PLApproveQuoteHeaderCell : public ui::CollectionViewCell {
 public:
  static constexpr const char* kNibName = "PLApproveQuoteHeaderCell";

  PLApproveQuoteHeaderCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLApproveQuoteHeaderCell() override;

  std::shared_ptr<ui::Label> label() const { return label_.lock(); }
  void setLabel(std::weak_ptr<ui::Label> label) { label_ = std::move(label); }

 private:
  std::weak_ptr<ui::Label> label_;
};
