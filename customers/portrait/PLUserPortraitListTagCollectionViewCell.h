#pragma once
// One tag chip: a small label inside the cell's content, 4 points from the top and bottom and 8
// from the sides, so that a collection whose cells size themselves gets the text's size plus
// these margins. Its users write the text and choose the label's and the content's colours.
// Main thread only.
#include <memory>
#include <string>

#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"

class PLUserPortraitListTagCollectionViewCell : public ui::CollectionViewCell {
 public:
  PLUserPortraitListTagCollectionViewCell();
  explicit PLUserPortraitListTagCollectionViewCell(const ui::Rect& frame);

  ui::Label& cellNameLab() const { return *cellNameLab_; }
  void setCellNameLab(std::shared_ptr<ui::Label> label) { cellNameLab_ = std::move(label); }

  // The tag in the colour, on the same colour at alpha 0.1.
  void showTag(const std::string& text, ui::Color colour);

 private:
  std::shared_ptr<ui::Label> cellNameLab_;
};
