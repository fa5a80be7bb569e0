#pragma once
// Dismisses a presented screen by a drag from its left edge, following the finger: released past
// half the screen width it completes, otherwise (or when the system cancels the drag) the screen
// slides back. Main thread only.
#include <memory>

#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Transition.h"
#include "platform/ui/ViewController.h"

class PLPercentDrivenInteractiveTransition : public ui::PercentDrivenInteractiveTransition {
 public:
  // Adds the left-edge drag to the controller's view.
  static std::shared_ptr<PLPercentDrivenInteractiveTransition> initWithVc(
      std::shared_ptr<ui::ViewController> vc);
  PLPercentDrivenInteractiveTransition();
  ~PLPercentDrivenInteractiveTransition() override;

  void panGestureHander(ui::GestureRecognizer& recognizer);

  std::shared_ptr<ui::ViewController> vc() const { return vc_; }
  void setVc(std::shared_ptr<ui::ViewController> vc) { vc_ = std::move(vc); }
  bool isInteracting() const { return isInteracting_; }
  void setIsInteracting(bool on) { isInteracting_ = on; }
  bool shouldComplete() const { return shouldComplete_; }
  void setShouldComplete(bool on) { shouldComplete_ = on; }

 private:
  std::shared_ptr<ui::ViewController> vc_;
  bool isInteracting_ = false;
  bool shouldComplete_ = false;
};
