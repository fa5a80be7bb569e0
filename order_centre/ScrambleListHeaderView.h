#pragma once
// The signed-in engineer's own place above the grab ranking: a green gradient card with the head
// image, the name, the place and a reminder. The ranking screen fills the texts and the image;
// the card keeps what it was last given. Main thread only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"
#include "platform/ui/View.h"

class ScrambleListHeaderView : public ui::View {
 public:
  explicit ScrambleListHeaderView(const ui::Rect& frame);

  ui::GradientLayer& bgLayer() const { return *bgLayer_; }
  ui::ImageView& headerUserImageView() const { return *headerUserImageView_; }
  ui::Label& headerUserNameLab() const { return *headerUserNameLab_; }
  ui::Label& headerUserRankLab() const { return *headerUserRankLab_; }
  ui::Label& headerUserReminderLab() const { return *headerUserReminderLab_; }

  // Keeps the gradient at the card's full size.
  void layoutSubviews() override;

 private:
  void buildLayout();

  std::shared_ptr<ui::GradientLayer> bgLayer_;
  std::shared_ptr<ui::ImageView> headerUserImageView_;
  std::shared_ptr<ui::Label> headerUserNameLab_;
  std::shared_ptr<ui::Label> headerUserRankLab_;
  std::shared_ptr<ui::Label> headerUserReminderLab_;
};
