#include "shell/tabs/PLCustomTabBar.h"

#include <cstdlib>

#include "platform/os/MainQueue.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layer.h"
#include "platform/ui/Screen.h"

namespace {
std::shared_ptr<ui::Image> emptyImage() {
  return std::make_shared<ui::Image>(0, 0, 1.0, std::vector<std::uint8_t>());
}
}  // namespace

PLCustomTabBar::PLCustomTabBar(const ui::Rect& frame) {
  OS_ASSERT_MAIN_THREAD();
  ui::TabBar::setFrame(frame);
  setTranslucent(false);
  setTintColor(ui::Color::whiteColor());
  setBarTintColor(ui::Color::whiteColor());
  setBackgroundColor(ui::Color::whiteColor());
  layer().setShadowColor(ui::Color::black());
  layer().setShadowOpacity(0.07);
  layer().setShadowRadius(10);
  layer().setShadowOffset({0.5, -10});  // the shadow falls above the bar
  setShadowImage(emptyImage());
  setBackgroundImage(emptyImage());
  // From system 13 on the platform draws a line above the bar; a white strip covers it.
  if (std::atoi(ui::Device::current().systemVersion.c_str()) >= 13) {
    topLineCover_ =
        std::make_shared<ui::View>(ui::Rect(0, -1, ui::Screen::main().bounds().width(), 1));
    topLineCover_->setBackgroundColor(ui::Color::whiteColor());
    addSubview(topLineCover_);
  }
}

void PLCustomTabBar::setFrame(const ui::Rect& frame) {
  ui::Rect f = frame;
  if (ui::View* container = superview()) {
    const double bottom = container->bounds().height();
    if (f.maxY() != bottom) f.origin.y = bottom - f.height();
  }
  ui::TabBar::setFrame(f);
}
