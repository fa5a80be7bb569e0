#pragma once
// A stack of screens with a navigation bar. Push and pop give the screens their appearance calls
// in the platform's order: the leaving screen's will-disappear, the coming one's will-appear,
// then (after the 0.35 s slide on the clock when animated, at once otherwise) the leaving one's
// did-disappear and the coming one's did-appear. The stack changes at once. A left-edge swipe
// (the interactive pop gesture) pops following the finger: released past half the width (or
// flicked) it completes, otherwise the screen slides back. A delegate may supply animators.
// A popped screen is let go once its transition ends: it lives on only where someone else holds
// it, as on a phone.
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/ViewController.h"

namespace ui {

enum class NavigationOperation { None, Push, Pop };

class NavigationController;

class NavigationControllerDelegate {
 public:
  virtual ~NavigationControllerDelegate() = default;
  virtual void willShowViewController(NavigationController& nav, ViewController& vc, bool animated) {
    (void)nav;
    (void)vc;
    (void)animated;
  }
  virtual void didShowViewController(NavigationController& nav, ViewController& vc, bool animated) {
    (void)nav;
    (void)vc;
    (void)animated;
  }
  virtual std::shared_ptr<AnimatedTransitioning> animationControllerForOperation(NavigationController& nav,
                                                                                 NavigationOperation operation,
                                                                                 ViewController& from,
                                                                                 ViewController& to) {
    (void)nav;
    (void)operation;
    (void)from;
    (void)to;
    return nullptr;
  }
  virtual std::shared_ptr<InteractiveTransitioning> interactionControllerFor(NavigationController& nav,
                                                                             AnimatedTransitioning& animator) {
    (void)nav;
    (void)animator;
    return nullptr;
  }
};

class NavigationController : public ViewController {
 public:
  static constexpr double kTransitionDuration = 0.35;
  explicit NavigationController(std::shared_ptr<ViewController> root = nullptr);
  ~NavigationController() override;

  const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return stack_; }
  virtual void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated);
  virtual void pushViewController(std::shared_ptr<ViewController> controller, bool animated);
  virtual std::shared_ptr<ViewController> popViewController(bool animated);
  virtual std::vector<std::shared_ptr<ViewController>> popToViewController(const ViewController* controller, bool animated);
  virtual std::vector<std::shared_ptr<ViewController>> popToRootViewController(bool animated);
  ViewController* topViewController() const { return stack_.empty() ? nullptr : stack_.back().get(); }
  // The top screen, or what it presents.
  ViewController* visibleViewController() const;

  NavigationBar& navigationBar() const { return *bar_; }
  bool isNavigationBarHidden() const { return barHidden_; }
  virtual void setNavigationBarHidden(bool hidden, bool animated = false);
  // The left-edge swipe that pops; its delegate may be replaced (or cleared) by screens.
  ScreenEdgePanGestureRecognizer& interactivePopGestureRecognizer() const { return *popGesture_; }
  std::shared_ptr<ScreenEdgePanGestureRecognizer> interactivePopGestureRecognizerPtr() const { return popGesture_; }
  std::weak_ptr<NavigationControllerDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<NavigationControllerDelegate> d) { delegate_ = std::move(d); }
  bool isTransitioning() const { return transitioning_ > 0; }

  void loadView() override;
  void viewWillLayoutSubviews() override;
  ViewController* shownChildViewController() const override { return topViewController(); }
  EdgeInsets childInsets(const ViewController& child) const override;
  bool shouldAutomaticallyForwardAppearanceMethods() const override { return false; }
  void setTitle(const std::string& title) override { ViewController::setTitle(title); }

 protected:
  void appearanceWillChange(bool appearing, bool animated) override;
  void appearanceDidChange(bool appearing, bool animated) override;

 private:
  class PopGestureDelegate;
  void transition(std::shared_ptr<ViewController> from, std::shared_ptr<ViewController> to, NavigationOperation op,
                  bool animated, std::shared_ptr<InteractiveTransitioning> interaction,
                  std::function<void(bool)> finished);
  void updateBar();
  Rect contentFrame() const;
  void handlePopGesture(GestureRecognizer& g);
  std::vector<std::shared_ptr<ViewController>> popTo(const ViewController* target, bool animated,
                                                     std::shared_ptr<InteractiveTransitioning> interaction);
  std::vector<std::shared_ptr<ViewController>> stack_;
  std::shared_ptr<NavigationBar> bar_;
  bool barHidden_ = false;
  std::shared_ptr<ScreenEdgePanGestureRecognizer> popGesture_;
  std::shared_ptr<PopGestureDelegate> popDelegate_;
  std::shared_ptr<PercentDrivenInteractiveTransition> popDriver_;
  std::weak_ptr<NavigationControllerDelegate> delegate_;
  int transitioning_ = 0;
};

using NavigationControllerPtr = std::shared_ptr<NavigationController>;

}  // namespace ui
