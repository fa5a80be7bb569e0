#include "ui/base/PLPercentDrivenInteractiveTransition.h"

#include <algorithm>

#include "platform/os/MainQueue.h"
#include "platform/ui/Screen.h"

std::shared_ptr<PLPercentDrivenInteractiveTransition>
PLPercentDrivenInteractiveTransition::initWithVc(std::shared_ptr<ui::ViewController> vc) {
  OS_ASSERT_MAIN_THREAD();
  auto driver = std::make_shared<PLPercentDrivenInteractiveTransition>();
  driver->vc_ = std::move(vc);
  if (driver->vc_) {
    auto pan = std::make_shared<ui::ScreenEdgePanGestureRecognizer>();
    pan->edges = ui::EdgeLeft;
    // Weakly: the driver keeps the controller, whose view keeps the recogniser.
    std::weak_ptr<PLPercentDrivenInteractiveTransition> weak = driver;
    pan->addTarget([weak](ui::GestureRecognizer& recognizer) {
      if (auto d = weak.lock()) d->panGestureHander(recognizer);
    });
    driver->vc_->view()->addGestureRecognizer(pan);
  }
  return driver;
}

PLPercentDrivenInteractiveTransition::PLPercentDrivenInteractiveTransition() = default;

PLPercentDrivenInteractiveTransition::~PLPercentDrivenInteractiveTransition() = default;

void PLPercentDrivenInteractiveTransition::panGestureHander(ui::GestureRecognizer& recognizer) {
  OS_ASSERT_MAIN_THREAD();
  if (!vc_) return;
  auto keep = shared_from_this();
  const double width = ui::Screen::main().bounds().width();
  switch (recognizer.state()) {
    case ui::GestureState::Began:
      isInteracting_ = true;
      vc_->dismiss(true);
      break;
    case ui::GestureState::Changed: {
      // The dismissal has already put the view at its end, one width to the right, so this is
      // the finger's position over the width.
      const double x = recognizer.locationIn(vc_->view().get()).x;
      const double progress = std::clamp((width + x) / width, 0.0, 1.0);
      shouldComplete_ = progress > 0.5;
      updateInteractiveTransition(progress);
      break;
    }
    case ui::GestureState::Ended:
    case ui::GestureState::Cancelled:
      isInteracting_ = false;
      if (shouldComplete_ && recognizer.state() != ui::GestureState::Cancelled)
        finishInteractiveTransition();
      else
        cancelInteractiveTransition();
      break;
    default:
      break;
  }
}
