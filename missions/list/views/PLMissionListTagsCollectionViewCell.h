#pragma once
// One tag chip of a mission row: an optional icon and a short text on a coloured background,
// clipped to a corner radius of 2. The icon sits 8 points from the left edge, 16 high; the text
// ends 8 points before the right edge and starts 25 points in while the icon shows, 8 while it is
// hidden. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/CollectionView.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

class PLMissionListTagsCollectionViewCell : public ui::CollectionViewCell {
 public:
  static constexpr double kHeight = 22;

  PLMissionListTagsCollectionViewCell();

  ui::ImageView& imageView() const { return *imageView_; }
  ui::Label& textLabel() const { return *textLabel_; }
  bool needImageViewHidden() const { return needImageViewHidden_; }
  // Hides the icon and moves the text's left edge to 8 points (25 while it shows).
  void setNeedImageViewHidden(bool hidden);

  // The size of a chip showing the text in the font, with or without an icon.
  static ui::Size sizeForText(const std::string& text, const ui::Font& font, bool withIcon);

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::ImageView> imageView_;
  std::shared_ptr<ui::Label> textLabel_;
  bool needImageViewHidden_ = false;
};
