#include "order_centre/PLHomeOrderCenterWeChatAlertView.h"

#include <numbers>

#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/style/PLConstants.h"

PLHomeOrderCenterWeChatAlertView::PLHomeOrderCenterWeChatAlertView(const ui::Rect& frame)
    : ui::View(frame),
      contentTextFeild_(std::make_shared<ui::TextField>()),
      bgView_(std::make_shared<ui::View>()),
      bgShapeLayer_(ui::ShapeLayer::make()),
      yPoint_(frame.y()) {
  setFrame(ui::Screen::main().bounds());

  bgView_->setBackgroundColor(PLRGBColor(60, 60, 60));
  addSubview(bgView_);

  contentTextFeild_->setFont(PLFont(PLFontNameType::regular, 12));
  contentTextFeild_->setTextColor(ui::Color::whiteColor());
  contentTextFeild_->setText("微信回访满意度");
  // Display only: a touch on it belongs to the alert, which closes.
  contentTextFeild_->setEnabled(false);
  contentTextFeild_->setUserInteractionEnabled(false);
  bgView_->addSubview(contentTextFeild_);
  contentTextFeild_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*bgView_).offset(13);
    make.left().equalTo(*bgView_).offset(8);
  });
  // The bubble takes its size from the text: 13 above, 7 below, 8 at either side.
  bgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*this).offset(yPoint_);
    make.right().equalTo(*this).offset(-9);
    make.width().equalTo(contentTextFeild_->widthAnchor()).offset(16);
    make.height().equalTo(contentTextFeild_->heightAnchor()).offset(20);
  });
}

void PLHomeOrderCenterWeChatAlertView::show() {
  OS_ASSERT_MAIN_THREAD();
  ui::Window* window = ui::Application::shared().keyWindow();
  if (!window) return;
  window->addSubview(self<ui::View>());
}

void PLHomeOrderCenterWeChatAlertView::touchesBegan(const ui::Touches&, const ui::Event&) {
  // Kept alive until the removal has finished; the touch goes no further.
  auto keep = shared_from_this();
  removeFromSuperview();
}

void PLHomeOrderCenterWeChatAlertView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double w = bgView_->bounds().width();
  const double h = bgView_->bounds().height();
  constexpr double pi = std::numbers::pi;
  // A rounded body from y 4 down, with a tab 13 wide and 4 high whose base ends 12 before the
  // right edge.
  ui::BezierPath path;
  path.moveTo({1, 4});
  path.lineTo({w - 25, 4});
  path.lineTo({w - 19, 0});
  path.lineTo({w - 18, 0});
  path.lineTo({w - 12, 4});
  path.lineTo({w - 1, 4});
  path.addArc({w - 1, 5}, 1, -pi / 2, 0, true);
  path.lineTo({w, h - 1});
  path.addArc({w - 1, h - 1}, 1, 0, pi / 2, true);
  path.lineTo({1, h});
  path.addArc({1, h - 1}, 1, pi / 2, pi, true);
  path.lineTo({0, 5});
  path.addArc({1, 5}, 1, pi, 3 * pi / 2, true);
  path.close();
  bgShapeLayer_->path = std::move(path);
  bgView_->layer().setMask(bgShapeLayer_);
}
