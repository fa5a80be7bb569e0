/*
 * Shows one material by passing it from setModel to configure, which picks the content mode, the
 * picture and the warning mark from that model alone. The picture view is placed once during
 * construction, while the mark is added and removed as materials change. Calling configure
 * directly changes what is shown but not what model() returns.
 */
#include "online_check/PLInstrumentMeterialView.h"

#include "online_check/PLImageView.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"

PLInstrumentMeterialView::PLInstrumentMeterialView(const ui::Rect& frame) : ui::View(frame) {
  // During construction a virtual call runs this class's own version, so a subclass's override of
  // setupSubviews is not reached from here.
  setupSubviews();
}

void PLInstrumentMeterialView::setModel(std::optional<PLInspectMaterialModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(model);
  configure(model_);
}

const std::shared_ptr<ui::ImageView>& PLInstrumentMeterialView::imageView() {
  if (imageView_) return imageView_;
  imageView_ = std::make_shared<ui::ImageView>(ui::Image::named("phoneCamera"));
  imageView_->setContentMode(ui::ContentMode::Center);
  imageView_->layer().setCornerRadius(2);
  // An aspect-fill photo that is not square spills over the 50 x 50 frame; clipping cuts that off
  // and rounds the corners.
  imageView_->setClipsToBounds(true);
  return imageView_;
}

const std::shared_ptr<ui::ImageView>& PLInstrumentMeterialView::warningIcon() {
  if (!warningIcon_)
    warningIcon_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_warning"));
  return warningIcon_;
}

void PLInstrumentMeterialView::setupSubviews() {
  auto picture = imageView();
  addSubview(picture);
  picture->makeConstraints([&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{50, 50});
    make.left().bottom().equalTo(*this);
  });
}

void PLInstrumentMeterialView::configure(const std::optional<PLInspectMaterialModel>& model) {
  OS_ASSERT_MAIN_THREAD();
  auto picture = imageView();
  if (model) {
    picture->setContentMode(ui::ContentMode::ScaleAspectFill);
    PLImageView::pl_setMaterialImage(picture, *model, ui::Image::named("占位图"));
    if (model->approvalStatus == 2) {
      auto mark = warningIcon();
      if (mark->superview() != this) addSubview(mark);
      // The mark may have been placed before, so its constraints are replaced, not added to.
      mark->remakeConstraints([&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{16, 16});
        make.top().right().equalTo(*this);
      });
      // Leaves before the removal at the end, which is meant for the other cases: no material, or
      // a status other than 2.
      return;
    }
  } else {
    picture->setContentMode(ui::ContentMode::Center);
    // A load still running for the earlier material must not replace the camera icon.
    PLImageView::pl_setMaterialImage(picture, PLInspectMaterialModel{},
                                     ui::Image::named("phoneCamera"));
  }
  warningIcon()->removeFromSuperview();
}
