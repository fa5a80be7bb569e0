#pragma once
// A screen presented as a sheet over the bottom of the screen, above a dimmed area: it slides up
// over presentDuration() when presented animated and back down over dismissDuration(); a tap on
// the dimmed area dismisses it, animated. A subclass gives its height and durations. It is its
// own transitioning delegate, with the custom style, so the screen below stays in place.
// Main thread only.
#include <memory>

#include "platform/ui/Color.h"
#include "platform/ui/Transition.h"
#include "platform/ui/ViewController.h"

namespace ui {

class BottomSheetViewController : public ViewController,
                                  public ViewControllerTransitioningDelegate {
 public:
  BottomSheetViewController();
  ~BottomSheetViewController() override;

  // Points; half the screen unless a subclass says otherwise.
  virtual double sheetHeight() const;
  virtual double presentDuration() const { return 0.25; }
  virtual double dismissDuration() const { return 0.25; }
  virtual Color dimmedColor() const { return Color(0, 0, 0, 0.4); }

  // The dimmed area above the sheet while shown, nullptr otherwise.
  View* dimmedView() const { return dimmed_.get(); }

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;

  std::shared_ptr<AnimatedTransitioning> animationControllerForPresented(
      ViewController& presented, ViewController& presenting, ViewController& source) override;
  std::shared_ptr<AnimatedTransitioning> animationControllerForDismissed(
      ViewController& dismissed) override;

 private:
  class Animator;
  friend class Animator;
  // The sheet's frame in the presentation's container, and the dimmed area above it.
  Rect sheetFrame(const View& container) const;
  void placeDimmedView(View& container);

  std::shared_ptr<View> dimmed_;
};

}  // namespace ui
