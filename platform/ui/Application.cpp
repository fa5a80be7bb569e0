/*
 * Tracks windows, key window, first responder and delegate through weak references, and turns
 * system events into calls on the delegate's slots. Because nothing tracked is owned here, methods
 * lock a reference at the moment of use and treat a dead one as absent. Life-cycle methods record
 * the new state first and call the delegate second. Orientation requests are gathered into one
 * main-queue update, which combines the window's mask, the ruling controller's mask and the
 * device's position.
 */
#include "platform/ui/Application.h"

#include <algorithm>

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/ui/Device.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

namespace ui {

Application& Application::shared() { return os::Singleton<Application>::get(); }

Application::Application() = default;

// Returns strong references, so the windows stay alive while the caller walks the list, even if a
// callback adds or drops one.
std::vector<std::shared_ptr<Window>> Application::windows() const {
  std::vector<std::shared_ptr<Window>> out;
  for (auto& w : windows_)
    if (auto p = w.lock()) out.push_back(p);
  // The sort must be stable: windows of equal level keep the order they were added in. A, B and C
  // with levels 0, 1 and 0 come out as A, C, B.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->windowLevel() < b->windowLevel(); });
  return out;
}

Window* Application::keyWindow() const { return key_.lock().get(); }
std::shared_ptr<Window> Application::keyWindowPtr() const { return key_.lock(); }

std::shared_ptr<Window> Application::mainWindow() const {
  if (auto delegate = delegate_.lock())
    if (auto window = delegate->window()) return window;
  return keyWindowPtr();
}

std::shared_ptr<Window> Application::windowAt(Point p) const {
  OS_ASSERT_MAIN_THREAD();
  auto all = windows();
  // The list runs back to front, so walking it in reverse meets the front-most window first.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (!(*it)->isHidden() && (*it)->hitTest((*it)->pointFromScreen(p), nullptr)) return *it;
  return nullptr;
}

void Application::addWindow(const std::shared_ptr<Window>& window) {
  OS_ASSERT_MAIN_THREAD();
  // windows() merely skips dead entries; this is where they leave the list.
  windows_.erase(std::remove_if(windows_.begin(), windows_.end(), [](const auto& w) { return w.expired(); }), windows_.end());
  // A window added again keeps its place and is not brought forward among its level. A null window
  // matches nothing here and leaves an empty entry, which windows() skips and the next call
  // removes.
  for (auto& w : windows_)
    if (w.lock() == window) return;
  windows_.push_back(window);
}

// Passing null clears the key window. Making a window key does not reorder the list.
void Application::setKeyWindow(const std::shared_ptr<Window>& window) {
  OS_ASSERT_MAIN_THREAD();
  addWindow(window);
  key_ = window;
}

void Application::screenDidChange(const Rect& oldBounds) {
  OS_ASSERT_MAIN_THREAD();
  Rect b = Screen::main().bounds();
  for (auto& w : windows()) {
    // A window that filled the screen fills it again; a smaller one (a floating badge) keeps its
    // place.
    if (w->frame() == oldBounds) w->setFrame(b);
    // Marked for every window, so that one whose frame did not change is laid out too.
    w->setNeedsLayout();
    w->layoutIfNeeded();
  }
}

namespace {

// Bit n stands for the enumerator with value n, so value 3 gives 8. The masks from the delegate
// and the controllers have to use the same numbering.
unsigned orientationBit(InterfaceOrientation o) {
  return 1u << static_cast<unsigned>(o);
}

// The controller whose answers rule the window: the last one presented over its root.
ViewController* rulingController(Window& window) {
  // Follows the chain to the controller that presents nothing itself. A window without a root
  // gives null, and the caller then leaves the orientation alone.
  ViewController* c = window.rootViewController().get();
  while (c && c->presentedViewController()) c = c->presentedViewController().get();
  return c;
}

// Shared by the requester and the queued block; true from the request until that block starts.
struct OrientationUpdate {
  bool scheduled = false;
};

}  // namespace

void Application::updateInterfaceOrientation() {
  OS_ASSERT_MAIN_THREAD();
  auto window = keyWindowPtr();
  ViewController* top = window ? rulingController(*window) : nullptr;
  if (!top) return;
  // An orientation has to be in both masks. When they have none in common, the screen stays as it
  // is.
  const unsigned allowed =
      supportedInterfaceOrientationsForWindow(window.get()) & top->supportedInterfaceOrientations();
  if (!allowed) return;
  Screen& screen = Screen::main();
  const InterfaceOrientation device = Device::current().orientation;
  InterfaceOrientation to = screen.interfaceOrientation();
  // Unknown is ruled out before its bit is tested, since it is no orientation the screen could
  // turn to.
  if (top->shouldAutorotate() && device != InterfaceOrientation::Unknown &&
      (allowed & orientationBit(device))) {
    to = device;
  } else if (!(allowed & orientationBit(to))) {
    // Reached when the current orientation is no longer allowed, even if the controller does not
    // autorotate. With the screen in landscape left and only portrait allowed, the loop stops at
    // its first entry. Upside down comes last, so it is taken only when nothing else is allowed.
    for (InterfaceOrientation o :
         {InterfaceOrientation::Portrait, InterfaceOrientation::LandscapeRight,
          InterfaceOrientation::LandscapeLeft, InterfaceOrientation::PortraitUpsideDown})
      if (allowed & orientationBit(o)) {
        to = o;
        break;
      }
  }
  screen.setInterfaceOrientation(to);
}

void Application::setNeedsOrientationUpdate() {
  OS_ASSERT_MAIN_THREAD();
  auto& update = os::Singleton<OrientationUpdate>::get();
  if (update.scheduled) return;
  update.scheduled = true;
  os::MainQueue::async([] {
    // Cleared before the update runs, so a request made during the update queues another one
    // instead of being lost.
    os::Singleton<OrientationUpdate>::get().scheduled = false;
    Application::shared().updateInterfaceOrientation();
  });
}

Responder* Application::firstResponder() const { return first_.lock().get(); }

void Application::setFirstResponder(Responder* responder) {
  OS_ASSERT_MAIN_THREAD();
  if (!responder) {
    first_.reset();
    return;
  }
  // The responder must be owned by a shared_ptr; otherwise the lock gives null and there is no
  // first responder afterwards.
  first_ = std::static_pointer_cast<Responder>(responder->weak_from_this().lock());
}

void Application::sendShake() {
  OS_ASSERT_MAIN_THREAD();
  Responder* target = firstResponder();
  if (!target) {
    if (Window* w = keyWindow()) target = w;
  }
  if (!target) return;
  // Holds the target across both calls, as motionBegan may drop the last other reference to it.
  auto keep = target->weak_from_this().lock();
  target->motionBegan(MotionType::Shake);
  target->motionEnded(MotionType::Shake);
}

// Ends the responder chain: an event that gets this far goes no further.
Responder* Application::nextResponder() const { return nullptr; }

Rect Application::statusBarFrame() const {
  if (statusBarHidden_) return Rect();
  const Screen& s = Screen::main();
  // In portrait the bar is at least 20 high: a top inset of 44 gives 44, an inset of 0 gives 20.
  // In landscape the height is 0, though the width is still the screen's.
  double h = s.isPortrait() ? std::max(s.safeAreaInsets().top, 20.0) : 0;
  return Rect(0, 0, s.bounds().width(), h);
}

bool Application::canOpenURL(const std::string& url) const {
  if (opener_) return opener_(url);
  // Without an opener, some text must stand before the first colon: "tel:1" passes, while ":1" and
  // "tel" do not.
  auto colon = url.find(':');
  return colon != std::string::npos && colon > 0;
}

void Application::openURL(const std::string& url, const os::Value&, std::function<void(bool)> completion) {
  OS_ASSERT_MAIN_THREAD();
  // Recorded before the answer is known, so refused URLs are listed too.
  opened_.push_back(url);
  bool ok = canOpenURL(url);
  // The answer is settled now but delivered later, so the completion never runs inside openURL,
  // and changing the opener in between does not alter it.
  if (completion) os::MainQueue::async([completion = std::move(completion), ok] { completion(ok); });
}

// ---- life-cycle events ----
// The delegate is held for the length of each call, so a slot may replace it safely.

bool Application::deliverLaunch(const LaunchOptions& options) {
  OS_ASSERT_MAIN_THREAD();
  bool answer = true;
  state_ = ApplicationState::Inactive;  // launching: not active until it has finished
  if (auto d = delegate_.lock()) {
    // The answer of this slot is ignored; only the one from did finish is returned.
    if (d->willFinishLaunchingWithOptions) d->willFinishLaunchingWithOptions(*this, options);
    if (d->didFinishLaunchingWithOptions) answer = d->didFinishLaunchingWithOptions(*this, options);
  }
  // Looks the delegate up afresh, so one installed during the launch is the one told that the
  // application is active.
  deliverDidBecomeActive();
  return answer;
}

void Application::deliverWillResignActive() {
  OS_ASSERT_MAIN_THREAD();
  // Set before the slot is called, so a delegate that reads applicationState sees the new state.
  // It changes without a delegate as well. The other state-changing deliveries keep this order.
  state_ = ApplicationState::Inactive;
  if (auto d = delegate_.lock(); d && d->applicationWillResignActive)
    d->applicationWillResignActive(*this);
}

void Application::deliverDidEnterBackground() {
  OS_ASSERT_MAIN_THREAD();
  state_ = ApplicationState::Background;
  if (auto d = delegate_.lock(); d && d->applicationDidEnterBackground)
    d->applicationDidEnterBackground(*this);
}

void Application::deliverWillEnterForeground() {
  OS_ASSERT_MAIN_THREAD();
  state_ = ApplicationState::Inactive;
  if (auto d = delegate_.lock(); d && d->applicationWillEnterForeground)
    d->applicationWillEnterForeground(*this);
}

void Application::deliverDidBecomeActive() {
  OS_ASSERT_MAIN_THREAD();
  state_ = ApplicationState::Active;
  if (auto d = delegate_.lock(); d && d->applicationDidBecomeActive)
    d->applicationDidBecomeActive(*this);
}

void Application::deliverWillTerminate() {
  OS_ASSERT_MAIN_THREAD();
  if (auto d = delegate_.lock(); d && d->applicationWillTerminate)
    d->applicationWillTerminate(*this);
}

void Application::deliverMemoryWarning() {
  OS_ASSERT_MAIN_THREAD();
  if (auto d = delegate_.lock(); d && d->applicationDidReceiveMemoryWarning)
    d->applicationDidReceiveMemoryWarning(*this);
}

void Application::deliverRemoteNotification(const os::Value& userInfo) {
  OS_ASSERT_MAIN_THREAD();
  if (auto d = delegate_.lock(); d && d->didReceiveRemoteNotification)
    d->didReceiveRemoteNotification(*this, userInfo);
}

void Application::deliverRemoteNotification(
    const os::Value& userInfo, std::function<void(BackgroundFetchResult)> completionHandler) {
  OS_ASSERT_MAIN_THREAD();
  // The handler is handed over to the slot, which decides when to call it; nothing here calls it.
  if (auto d = delegate_.lock(); d && d->didReceiveRemoteNotificationFetchCompletionHandler)
    d->didReceiveRemoteNotificationFetchCompletionHandler(*this, userInfo,
                                                          std::move(completionHandler));
}

void Application::deliverLocalNotification(const LocalNotification& notification) {
  OS_ASSERT_MAIN_THREAD();
  if (auto d = delegate_.lock(); d && d->didReceiveLocalNotification)
    d->didReceiveLocalNotification(*this, notification);
}

void Application::deliverDeviceToken(const os::Data& deviceToken) {
  OS_ASSERT_MAIN_THREAD();
  if (auto d = delegate_.lock(); d && d->didRegisterForRemoteNotificationsWithDeviceToken)
    d->didRegisterForRemoteNotificationsWithDeviceToken(*this, deviceToken);
}

void Application::deliverRegistrationFailure(const std::string& error) {
  OS_ASSERT_MAIN_THREAD();
  if (auto d = delegate_.lock(); d && d->didFailToRegisterForRemoteNotificationsWithError)
    d->didFailToRegisterForRemoteNotificationsWithError(*this, error);
}

bool Application::deliverHandleOpenURL(const std::optional<std::string>& url) {
  OS_ASSERT_MAIN_THREAD();
  if (auto d = delegate_.lock(); d && d->handleOpenURL) return d->handleOpenURL(*this, url);
  return false;
}

bool Application::deliverOpenURL(const std::optional<std::string>& url, const os::Value& options) {
  OS_ASSERT_MAIN_THREAD();
  if (auto d = delegate_.lock(); d && d->openURLOptions)
    return d->openURLOptions(*this, url, options);
  return false;
}

void Application::deliverShortcutAction(const std::optional<ShortcutItem>& item,
                                        std::function<void(bool)> completionHandler) {
  OS_ASSERT_MAIN_THREAD();
  if (auto d = delegate_.lock(); d && d->performActionForShortcutItem)
    d->performActionForShortcutItem(*this, item, std::move(completionHandler));
}

void Application::deliverBackgroundURLSessionEvents(const std::string& identifier,
                                                    std::function<void()> completionHandler) {
  OS_ASSERT_MAIN_THREAD();
  if (auto d = delegate_.lock(); d && d->handleEventsForBackgroundURLSession)
    d->handleEventsForBackgroundURLSession(*this, identifier, std::move(completionHandler));
}

bool Application::deliverUserActivity(const UserActivity& activity,
                                      ApplicationDelegate::RestorationHandler restorationHandler) {
  OS_ASSERT_MAIN_THREAD();
  if (auto d = delegate_.lock(); d && d->continueUserActivity)
    return d->continueUserActivity(*this, activity, std::move(restorationHandler));
  return false;
}

// The window may be null: the delegate is still asked, and without its answer the default mask
// applies.
unsigned Application::supportedInterfaceOrientationsForWindow(Window* window) {
  OS_ASSERT_MAIN_THREAD();
  if (auto d = delegate_.lock(); d && d->supportedInterfaceOrientationsForWindow)
    return d->supportedInterfaceOrientationsForWindow(*this, window);
  if (window && window->rootViewController())
    return window->rootViewController()->supportedInterfaceOrientations();
  return OrientationMaskAllButUpsideDown;
}

// A repeated call replaces the recorded code, while wasTerminated stays true.
void Application::terminate(int code) {
  OS_ASSERT_MAIN_THREAD();
  terminated_ = true;
  terminationCode_ = code;
}

// One instance serves the whole process, so changeCount counts the writes of all callers together.
Pasteboard& Pasteboard::general() { return os::Singleton<Pasteboard>::get(); }

}  // namespace ui
