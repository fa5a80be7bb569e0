#include "online_check/PLUploadingView.h"

#include <cmath>

#include "foundation/media/PLColor.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/ImageView.h"
#include "ui/style/PLConstants.h"

namespace {
std::string percentText(double progress) {
  // Beyond what a whole number can hold the text would be meaningless; such a progress is as
  // wrong as one that is not a number.
  if (!std::isfinite(progress) || std::fabs(progress) > 1e15) return "0%";
  return os::format("%.0f%%", std::trunc(progress * 100) + 0.0);
}
}  // namespace

PLUploadingView::PLUploadingView(const ui::Rect& frame) : PLCircleProgressView(frame) {
  setupSubviews();
}

void PLUploadingView::setupSubviews() {
  setLineWidth(10);
  auto background = std::make_shared<ui::ImageView>(ui::Image::named("loading_bg"));
  addSubview(background);
  background->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });
  percentLabel_->setFont(PLFont(PLFontNameType::dinCondensedC, 32));
  percentLabel_->setTextColor(PLColorFromHex(std::string("#000000")));
  percentLabel_->setText(percentText(progress()));
  background->addSubview(percentLabel_);
  percentLabel_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.center().equalTo(*background); });
}

void PLUploadingView::progressDidChange() {
  OS_ASSERT_MAIN_THREAD();
  percentLabel_->setText(percentText(progress()));
}
