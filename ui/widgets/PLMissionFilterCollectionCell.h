#pragma once
// One option of the option grid, from the interface file of its name (reuse identifier: the class
// name): a button showing the option's text and a background shown while the option is chosen.
// The button leaves touches to the grid, which chooses on an item tap. Main thread only.
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"

class PLMissionFilterCollectionCell : public ui::CollectionViewCell {
 public:
  PLMissionFilterCollectionCell();

  ui::Button& contentButton() const { return *contentButton_; }
  ui::View& backView() const { return *backView_; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::View> backView_;
  std::shared_ptr<ui::Button> contentButton_;
};
