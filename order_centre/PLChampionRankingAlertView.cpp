#include "order_centre/PLChampionRankingAlertView.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/style/PLConstants.h"

PLChampionRankingAlertView::PLChampionRankingAlertView(const ui::Rect& frame) : ui::View(frame) {
  setFrame(ui::Screen::main().bounds());
  setBackgroundColor(PLRGBColor(0, 0, 0, 0.65));

  bgImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("pl_wechat_bg_dragtiger_1"));
  bgImgView_->setClipsToBounds(true);
  addSubview(bgImgView_);
  const double cardWidth = bounds().width() - 2 * 47;
  bgImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.center().equalTo(*this);
    make.width().equalTo(cardWidth);
    make.height().equalTo(cardWidth * 1.27);
  });

  alertInfoLab_ = std::make_shared<ui::Label>();
  alertInfoLab_->setNumberOfLines(2);
  alertInfoLab_->setTextColor(ui::Color::whiteColor());
  alertInfoLab_->setFont(PLRegularFont(14));
  addSubview(alertInfoLab_);
  alertInfoLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.bottom().equalTo(*bgImgView_).offset(-45);
    make.left().right().equalTo(*bgImgView_).inset(33);
  });
}

void PLChampionRankingAlertView::show() {
  OS_ASSERT_MAIN_THREAD();
  ui::Window* window = ui::Application::shared().keyWindow();
  if (!window) return;
  window->addSubview(self<ui::View>());
}

void PLChampionRankingAlertView::touchesBegan(const ui::Touches&, const ui::Event&) {
  // Kept alive until the removal has finished.
  auto keep = shared_from_this();
  removeFromSuperview();
}
