#include "ui/base/PLNoContentInfromationView.h"

#include "foundation/media/PLColor.h"
#include "platform/os/Bundle.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

PLNoContentInfromationView::PLNoContentInfromationView(const ui::Rect& frame) : ui::View(frame) {
  setBackgroundColor(PLColorFromHex("#FFFFFF"));
  auto container = std::make_shared<ui::View>();
  container->setUserInteractionEnabled(true);
  addSubview(container);
  container->makeConstraints([&](ui::ConstraintMaker& make) {
    make.center().equalTo(*this);
    make.size().equalTo(ui::Size{200, 150});
  });

  noContentImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("no_taskList"));
  container->addSubview(noContentImgView_);
  noContentImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().centerX().equalTo(*container);
    make.size().equalTo(ui::Size{200, 115});
  });

  noContentRemark_ = std::make_shared<ui::Label>();
  noContentRemark_->setTextAlignment(ui::TextAlignment::Center);
  noContentRemark_->setFont(PLRegularFont(14));
  noContentRemark_->setNumberOfLines(2);
  noContentRemark_->setTextColor(PLColorFromRGBA(153, 153, 153, 1));
  container->addSubview(noContentRemark_);
  noContentRemark_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(noContentImgView_->bottomAnchor());
    make.left().equalTo(noContentImgView_->leftAnchor()).offset(16);
    make.right().equalTo(noContentImgView_->rightAnchor()).offset(-16);
  });

  container->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
      [this](ui::GestureRecognizer& recognizer) { tapClick(recognizer); }));
}

PLNoContentInfromationView::~PLNoContentInfromationView() = default;

void PLNoContentInfromationView::setClicked(std::function<void()> clicked) {
  OS_ASSERT_MAIN_THREAD();
  clicked_ = std::move(clicked);
  noContentRemark_->setText(PLLocalizedText("pl_nocontent_data_tip"));
  noContentImgView_->setImage(ui::Image::named("no_requestFailure"));
}

void PLNoContentInfromationView::tapClick(ui::GestureRecognizer& recognizer) {
  (void)recognizer;
  if (clicked_) {
    // A copy: the block may replace itself.
    auto block = clicked_;
    block();
  }
}
