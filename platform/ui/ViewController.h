#pragma once
// A screen's controller: its view is made on first use (loadView, then viewDidLoad); appearance
// calls come in the platform's order (will appear, did appear, will disappear, did disappear),
// each once per transition, and are forwarded to child controllers; it presents and dismisses
// other controllers (full screen or over itself, with custom animators and interactive drivers);
// it holds its title, navigation item and tab item and answers orientation questions.
// Main thread only. Controllers live in std::shared_ptr.
//
// Presenting: a full-screen presentation takes the presenting controller's view out of the window
// when it completes and gives both controllers their appearance calls (presented will appear
// after presenting will disappear; presented did appear before presenting did disappear);
// "custom" and "over full screen" leave the presenting view in place without calls. Without an
// animator an animated presentation takes 0.3 s on the clock, a dismissal 0.3 s; not animated
// completes at once.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Device.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Transition.h"
#include "platform/ui/View.h"

namespace ui {

class NavigationController;
class TabBarController;
class StoryboardSegue;
class NavigationItem;
class TabBarItem;

enum class ModalPresentationStyle {
  FullScreen,
  PageSheet,
  FormSheet,
  CurrentContext,
  Custom,
  OverFullScreen,
  OverCurrentContext,
  Popover,
  Automatic
};
enum class ModalTransitionStyle { CoverVertical, FlipHorizontal, CrossDissolve, PartialCurl };

class ViewController : public Responder {
 public:
  ViewController();
  ~ViewController() override;

  // The view, loaded on first use.
  std::shared_ptr<View> view();
  View* viewIfLoaded() const { return view_.get(); }
  bool isViewLoaded() const { return view_ != nullptr; }
  void loadViewIfNeeded() { view(); }
  void setView(std::shared_ptr<View> view);
  // Makes the view; the default is a plain view of the screen's size.
  virtual void loadView();
  virtual void viewDidLoad() {}

  // Appearance.
  virtual void viewWillAppear(bool animated) { (void)animated; }
  virtual void viewDidAppear(bool animated) { (void)animated; }
  virtual void viewWillDisappear(bool animated) { (void)animated; }
  virtual void viewDidDisappear(bool animated) { (void)animated; }
  virtual void viewWillLayoutSubviews() {}
  virtual void viewDidLayoutSubviews() {}
  virtual void didReceiveMemoryWarning() {}
  // Starts and ends an appearance transition by hand (a custom container or animator does);
  // a call that would not change the state is ignored.
  void beginAppearanceTransition(bool appearing, bool animated);
  void endAppearanceTransition();
  // Whether this controller passes its appearance calls on to its children by itself.
  virtual bool shouldAutomaticallyForwardAppearanceMethods() const { return true; }
  bool isAppeared() const { return appearance_ == Appearance::Appeared; }
  bool isAppearing() const { return appearance_ == Appearance::Appearing; }
  bool isBeingPresented() const { return beingPresented_; }
  bool isBeingDismissed() const { return beingDismissed_; }
  bool isMovingToParentViewController() const { return movingToParent_; }
  bool isMovingFromParentViewController() const { return movingFromParent_; }
  // Set by containers while they move a child in or out.
  void setMovingToParent(bool on) { movingToParent_ = on; }
  void setMovingFromParent(bool on) { movingFromParent_ = on; }

  // Title and items.
  const std::string& title() const { return title_; }
  virtual void setTitle(const std::string& title);
  NavigationItem& navigationItem();
  std::shared_ptr<NavigationItem> navigationItemPtr();
  TabBarItem& tabBarItem();
  std::shared_ptr<TabBarItem> tabBarItemPtr();
  void setTabBarItem(std::shared_ptr<TabBarItem> item);
  bool hidesBottomBarWhenPushed() const { return hidesBottomBarWhenPushed_; }
  void setHidesBottomBarWhenPushed(bool on) { hidesBottomBarWhenPushed_ = on; }
  // Layout wishes towards the bars, recorded as set; the stand-in's layout does not read them.
  bool automaticallyAdjustsScrollViewInsets() const { return automaticallyAdjustsInsets_; }
  void setAutomaticallyAdjustsScrollViewInsets(bool on) { automaticallyAdjustsInsets_ = on; }
  // RectEdge flags (GestureRecognizer.h); all edges by default.
  unsigned edgesForExtendedLayout() const { return edgesForExtendedLayout_; }
  void setEdgesForExtendedLayout(unsigned edges) { edgesForExtendedLayout_ = edges; }
  bool extendedLayoutIncludesOpaqueBars() const { return extendedLayoutIncludesOpaqueBars_; }
  void setExtendedLayoutIncludesOpaqueBars(bool on) { extendedLayoutIncludesOpaqueBars_ = on; }

  // Containment.
  ViewController* parentViewController() const { return parent_; }
  const std::vector<std::shared_ptr<ViewController>>& childViewControllers() const {
    return children_;
  }
  // Calls the child's willMoveToParentViewController; the container calls didMove when done.
  void addChildViewController(std::shared_ptr<ViewController> child);
  // Calls didMoveToParentViewController(nullptr) after removal.
  void removeFromParentViewController();
  virtual void willMoveToParentViewController(ViewController* parent) { (void)parent; }
  virtual void didMoveToParentViewController(ViewController* parent) { (void)parent; }
  NavigationController* navigationController() const;
  TabBarController* tabBarController() const;
  // The child a container shows (the navigation top, the selected tab); none for plain screens.
  virtual ViewController* shownChildViewController() const { return nullptr; }
  // What a container's bars cover of a child's view (safe-area contribution).
  virtual EdgeInsets childInsets(const ViewController& child) const {
    (void)child;
    return {};
  }
  EdgeInsets containerInsets() const {
    return parent_ ? parent_->childInsets(*this) : EdgeInsets{};
  }
  EdgeInsets additionalSafeAreaInsets() const { return additionalSafeAreaInsets_; }
  void setAdditionalSafeAreaInsets(const EdgeInsets& insets);

  // Orientation and status bar.
  // A controller that does not answer these itself defers to screenHooks().answeringChild when
  // that names one, else gives the defaults (the status-bar style from the hooks when set).
  virtual bool shouldAutorotate() const;
  virtual unsigned supportedInterfaceOrientations() const;
  virtual InterfaceOrientation preferredInterfaceOrientationForPresentation() const;
  virtual StatusBarStyle preferredStatusBarStyle() const;
  virtual bool prefersStatusBarHidden() const { return false; }
  // Whether the home indicator may hide itself while this controller shows.
  virtual bool prefersHomeIndicatorAutoHidden() const { return false; }
  void setNeedsStatusBarAppearanceUpdate() {}
  // Asks the system to compare the device's orientation with what the shown controllers allow
  // again (Application::setNeedsOrientationUpdate, as after every appearance); the requests are
  // counted (reset with the process).
  static void attemptRotationToDeviceOrientation();
  static int rotationReevaluations();
  // How many controllers exist now, in every thread: tests that a long session leaves no screen
  // behind read it before and after.
  static long liveCount();

  // Presentation.
  virtual void present(std::shared_ptr<ViewController> controller, bool animated,
                       std::function<void()> completion = nullptr);
  // Dismisses the controller this one presented, else this one (or the ancestor that was
  // presented).
  virtual void dismiss(bool animated, std::function<void()> completion = nullptr);
  std::shared_ptr<ViewController> presentedViewController() const { return presented_; }
  ViewController* presentingViewController() const { return presenting_; }
  ModalPresentationStyle modalPresentationStyle() const { return presentationStyle_; }
  void setModalPresentationStyle(ModalPresentationStyle s) { presentationStyle_ = s; }
  ModalTransitionStyle modalTransitionStyle() const { return transitionStyle_; }
  void setModalTransitionStyle(ModalTransitionStyle s) { transitionStyle_ = s; }
  std::weak_ptr<ViewControllerTransitioningDelegate> transitioningDelegate() const {
    return transitioningDelegate_;
  }
  void setTransitioningDelegate(std::weak_ptr<ViewControllerTransitioningDelegate> d) {
    transitioningDelegate_ = std::move(d);
  }
  bool isModalInPresentation() const { return modalInPresentation_; }
  void setModalInPresentation(bool on) { modalInPresentation_ = on; }
  bool definesPresentationContext() const { return definesPresentationContext_; }
  void setDefinesPresentationContext(bool on) { definesPresentationContext_ = on; }

  // Storyboard segues (Storyboard.h): performs the segue registered under the identifier for
  // the scene this controller was made from, after prepareForSegue.
  void performSegueWithIdentifier(const std::string& identifier, os::Object* sender = nullptr);
  virtual void prepareForSegue(StoryboardSegue& segue, os::Object* sender) {
    (void)segue;
    (void)sender;
  }

  // Responder chain: the view's superview (a root controller's: the window).
  Responder* nextResponder() const override;

  // Behaviour the application gives every controller, its own screens and the platform's
  // containers alike, run inside each controller's steps whatever its overrides do. Main thread
  // only; cleared by a process reset.
  struct ScreenHooks {
    std::function<void(ViewController&)> didLoad;       // just before viewDidLoad
    std::function<void(ViewController&)> willAppear;    // just before viewWillAppear
    std::function<void(ViewController&)> didDisappear;  // just after viewDidDisappear
    // The controller that answers status-bar and rotation questions in this one's place.
    std::function<ViewController*(const ViewController&)> answeringChild;
    std::function<StatusBarStyle(const ViewController&)> defaultStatusBarStyle;
  };
  static void setScreenHooks(ScreenHooks hooks);
  static const ScreenHooks& screenHooks();
  // The window the view is in (nullptr when not shown).
  Window* viewWindow() const { return view_ ? view_->window() : nullptr; }

 protected:
  // The controller's own appearance state changes (containers forward to children).
  virtual void appearanceWillChange(bool appearing, bool animated);
  virtual void appearanceDidChange(bool appearing, bool animated);

 private:
  friend class View;
  friend class Window;
  enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };
  struct Presentation;
  // A child whose root view is put into (or taken out of) a plain parent's view while the parent
  // is on screen appears (or disappears) with that move, as the platform does; containers that
  // show one child at a time make these calls themselves. `movingRoot` is the subtree that moves.
  void rootViewWillMoveToWindow(const Window* newWindow, const View* movingRoot);
  void rootViewDidMoveToWindow();
  void finishPresentation(bool completed);
  void finishDismissal(bool completed);
  // The window drops this controller as its root: what it (or a child) presents leaves the window
  // with it at once, and a presentation or dismissal still running ends with nothing to put back.
  void takeDownPresentations();

  std::shared_ptr<View> view_;
  bool loadingView_ = false;
  Appearance appearance_ = Appearance::Disappeared;
  bool transitionAnimated_ = false;
  bool appearanceFollowsWindow_ = false;  // a transition begun by a window move, ended by it
  bool beingPresented_ = false;
  bool beingDismissed_ = false;
  bool movingToParent_ = false;
  bool movingFromParent_ = false;
  std::string title_;
  std::shared_ptr<NavigationItem> navigationItem_;
  std::shared_ptr<TabBarItem> tabBarItem_;
  bool hidesBottomBarWhenPushed_ = false;
  bool automaticallyAdjustsInsets_ = true;
  unsigned edgesForExtendedLayout_ = EdgeAll;
  bool extendedLayoutIncludesOpaqueBars_ = false;
  ViewController* parent_ = nullptr;
  std::vector<std::shared_ptr<ViewController>> children_;
  EdgeInsets additionalSafeAreaInsets_;
  std::shared_ptr<ViewController> presented_;
  ViewController* presenting_ = nullptr;
  std::shared_ptr<Presentation> presentation_;  // held by the presented controller
  ModalPresentationStyle presentationStyle_ = ModalPresentationStyle::FullScreen;
  ModalTransitionStyle transitionStyle_ = ModalTransitionStyle::CoverVertical;
  std::weak_ptr<ViewControllerTransitioningDelegate> transitioningDelegate_;
  bool modalInPresentation_ = false;
  bool definesPresentationContext_ = false;
};

using ViewControllerPtr = std::shared_ptr<ViewController>;

}  // namespace ui
