#include "online_check/MaterialCell.h"

#include "online_check/PLImageView.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"

MaterialCell::MaterialCell(const ui::Rect& frame) : ui::CollectionViewCell(frame) {
  auto cover = coverImageView();
  contentView().addSubview(cover);
  // The top-right corner stays free for the warning mark.
  cover->makeConstraints([&](ui::ConstraintMaker& make) {
    make.edges().equalTo(contentView()).insets(ui::EdgeInsets{10, 0, 0, 10});
  });
}

const std::shared_ptr<ui::ImageView>& MaterialCell::coverImageView() {
  if (coverImageView_) return coverImageView_;
  coverImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("占位图"));
  coverImageView_->setContentMode(ui::ContentMode::ScaleAspectFill);
  coverImageView_->layer().setCornerRadius(2);
  coverImageView_->setClipsToBounds(true);
  return coverImageView_;
}

const std::shared_ptr<ui::ImageView>& MaterialCell::playIcon() {
  if (playIcon_) return playIcon_;
  playIcon_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_play"));
  playIcon_->setContentMode(ui::ContentMode::ScaleAspectFill);
  return playIcon_;
}

const std::shared_ptr<ui::ImageView>& MaterialCell::warningIcon() {
  if (!warningIcon_)
    warningIcon_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_warning"));
  return warningIcon_;
}

void MaterialCell::configure(const PLInspectMaterialModel& material) {
  OS_ASSERT_MAIN_THREAD();
  auto& content = contentView();
  auto cover = coverImageView();
  if (material.materialsType == 1) {
    auto play = playIcon();
    if (play->superview() != &content) content.addSubview(play);
    play->remakeConstraints([&](ui::ConstraintMaker& make) {
      make.center().equalTo(*cover);
      make.size().equalTo(ui::Size{24, 24});
    });
  } else {
    playIcon()->removeFromSuperview();
  }
  PLImageView::pl_setMaterialImage(cover, material, ui::Image::named("占位图"));
  if (material.approvalStatus == 2) {
    auto mark = warningIcon();
    if (mark->superview() != &content) content.addSubview(mark);
    mark->remakeConstraints([&](ui::ConstraintMaker& make) {
      make.top().right().equalTo(content);
      make.size().equalTo(ui::Size{20, 20});
    });
  } else {
    warningIcon()->removeFromSuperview();
  }
}
