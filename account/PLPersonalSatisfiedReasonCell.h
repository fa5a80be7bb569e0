#pragma once
// One reason chip of the satisfaction survey, from the interface file of its name (reuse
// identifier: the class name): the reason's text in a bordered pill over a tint view that takes
// the accent colour while the reason is chosen. Main thread only.
#include <memory>

#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLPersonalSatisfiedReasonCell : public ui::CollectionViewCell {
 public:
  PLPersonalSatisfiedReasonCell();

  ui::Label* lable() const { return lable_.get(); }
  ui::View* shadowView() const { return shadowView_.get(); }

  // The chosen look (accent border, text and tint) or the plain one.
  void setChosen(bool chosen);

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::View> shadowView_;
  std::shared_ptr<ui::Label> lable_;
};
