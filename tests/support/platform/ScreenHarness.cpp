/*
 * Drives the application's screens as a finger would and reads back what they show. Touch methods
 * such as tapAt pump the main queue, let virtual time run until the target rests, ask
 * blockedReason whether a touch would arrive, and only then send it; a refusal becomes a test
 * failure that names the cause. The list, picker, text and scrolling helpers build on these, and
 * the finders walk the visible views from front to back. They share `window`, which launch() may
 * replace, and the clock that advance() moves.
 */
#include "tests/support/platform/ScreenHarness.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/os/ClassRegistry.h"
#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Control.h"
#include "platform/ui/InteractionHold.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/KeyboardManager.h"
#include "platform/ui/KeyboardToolbar.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/Screen.h"

namespace {

std::string className(const ui::View& v) {
  int status = 0;
  // The demangled name is malloc'ed and belongs to the caller, hence the free below. On failure
  // the raw type name is used instead, and freeing null does nothing.
  char* name = abi::__cxa_demangle(typeid(v).name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : typeid(v).name();
  std::free(name);
  return out;
}

// The text a person reads on a view, if it shows one.
std::optional<std::string> textOf(const ui::View& v) {
  if (auto* b = dynamic_cast<const ui::Button*>(&v)) return b->currentTitle();
  // An empty field reads as its placeholder, as it does on screen, so the result alone does not
  // tell a placeholder from entered text.
  if (auto* f = dynamic_cast<const ui::TextField*>(&v))
    return f->text().empty() ? f->placeholder() : f->text();
  if (auto* l = dynamic_cast<const ui::Label*>(&v)) return l->text();
  return std::nullopt;
}

// Walks the presentation chain from the root and keeps the last alert it meets, so the one
// presented latest wins. An alert already being dismissed is passed over, which keeps tapAlert
// from pressing a button that is on its way out.
ui::AlertController* topAlert(ui::Window* window) {
  if (!window || !window->rootViewController()) return nullptr;
  ui::AlertController* found = nullptr;
  for (ui::ViewController* vc = window->rootViewController().get(); vc;
       vc = vc->presentedViewController().get())
    if (auto* a = dynamic_cast<ui::AlertController*>(vc); a && !a->isBeingDismissed()) found = a;
  return found;
}

// The application's delegate until launch() puts another in its place. It holds the window weakly,
// so it does not keep the window alive once finish() has let go of it.
class HarnessDelegate final : public ui::ApplicationDelegate {
 public:
  explicit HarnessDelegate(std::weak_ptr<ui::Window> window) : window_(std::move(window)) {}
  std::shared_ptr<ui::Window> window() const override { return window_.lock(); }

 private:
  std::weak_ptr<ui::Window> window_;
};

}  // namespace

// The screen gets its size first because the window takes the screen's bounds, here 375 by 812.
// sandboxRoot is initialized from process_, so process_ must be declared before it in the class.
ScreenHarness::ScreenHarness() : sandboxRoot(process_.sandboxRoot()) {
  ui::Screen::main().setSize({375, 812});
  window = std::make_shared<ui::Window>(ui::Screen::main().bounds());
  window->makeKeyAndVisible();
  appDelegate = std::make_shared<HarnessDelegate>(window);
  ui::Application::shared().setDelegate(appDelegate);
}

ScreenHarness::~ScreenHarness() {
  finish();
}

// The harness drops its window before ending the process state around it. The destructor calls
// this as well, so after an explicit call it runs a second time.
void ScreenHarness::finish() {
  window.reset();
  process_.end();
}

// ---- Life cycle ----

bool ScreenHarness::launch(const std::string& delegateClassName, const ui::LaunchOptions& options) {
  pump();
  auto delegate = std::dynamic_pointer_cast<ui::ApplicationDelegate>(
      os::ClassRegistry::shared().create(delegateClassName));
  // Null both for a name that yields no object and for a class that is not an application
  // delegate. The harness's own delegate and window are still in place at this point.
  if (!delegate) {
    ADD_FAILURE() << "launch: no application delegate class \"" << delegateClassName << "\"";
    return false;
  }
  // Hidden so that the harness's first window neither lies over the launched application's window
  // nor is searched by the finders, which skip hidden windows.
  window->setHidden(true);
  appDelegate = delegate;
  auto& application = ui::Application::shared();
  application.setDelegate(appDelegate);
  bool answer = application.deliverLaunch(options);
  pump();
  // drag, strokes and tapNow send their touches to `window`, so it must follow the delegate's
  // window. It is read after the pump because the delegate may create it during launch.
  if (auto shown = appDelegate->window()) window = shown;
  return answer;
}

void ScreenHarness::resignActive() {
  ui::Application::shared().deliverWillResignActive();
  pump();
}

void ScreenHarness::enterBackground() {
  auto& application = ui::Application::shared();
  // The resign step is sent only from the active state, so an application that is already inactive
  // does not get it a second time on its way to the background.
  if (application.applicationState() == ui::ApplicationState::Active)
    application.deliverWillResignActive();
  application.deliverDidEnterBackground();
  pump();
}

void ScreenHarness::enterForeground() {
  auto& application = ui::Application::shared();
  application.deliverWillEnterForeground();
  application.deliverDidBecomeActive();
  pump();
}

void ScreenHarness::terminateApplication() {
  ui::Application::shared().deliverWillTerminate();
  pump();
}

void ScreenHarness::memoryWarning() {
  ui::Application::shared().deliverMemoryWarning();
  pump();
}

bool ScreenHarness::openApplicationURL(const std::optional<std::string>& url,
                                       const os::Value& options) {
  bool answer = ui::Application::shared().deliverOpenURL(url, options);
  pump();
  return answer;
}

std::optional<bool> ScreenHarness::performShortcut(const std::optional<ui::ShortcutItem>& item) {
  // Shared with the completion handler, which may still be called after this method has returned.
  // An empty result means that the handler had not answered by the end of the pump.
  auto answer = std::make_shared<std::optional<bool>>();
  ui::Application::shared().deliverShortcutAction(item, [answer](bool ok) { *answer = ok; });
  pump();
  return *answer;
}

void ScreenHarness::setRoot(std::shared_ptr<ui::ViewController> controller) {
  window->setRootViewController(std::move(controller));
  pump();
}

// Alternates between the main queue and layout, since each can cause more of the other. It stops
// after a round in which the queue ran nothing; that round still lays out, and blocks posted by
// its layout wait for the next pump. The limit of 10 rounds keeps work that posts itself again and
// again from hanging the test.
void ScreenHarness::pump() {
  for (int i = 0; i < 10; ++i) {
    size_t ran = os::MainQueue::pump();
    bool laidOut = false;
    for (auto& w : ui::Application::shared().windows())
      if (!w->isHidden()) {
        w->layoutIfNeeded();
        laidOut = true;
      }
    (void)laidOut;
    if (ran == 0) break;
  }
}

// The first pump runs queued work at the old time; the second runs what the move of the clock has
// put on the main queue.
void ScreenHarness::advance(double seconds) {
  pump();
  os::Clock::advance(seconds);
  pump();
}

// ---- Touches ----

bool ScreenHarness::isVisible(const ui::View* view) const {
  if (!view || !view->window()) return false;
  // Each alpha is tested by itself and they are not multiplied: a view of 0.1 inside one of 0.05
  // passes, although together they make 0.005.
  for (const ui::View* v = view; v; v = v->superview())
    if (v->isHidden() || v->alpha() < 0.01) return false;
  // From here on in window coordinates. Each clipping ancestor cuts the rectangle, then the window
  // does, so a row scrolled out of its list is not visible although nothing hides it. Being
  // covered by another view does not count here; blockedReason answers that.
  ui::Rect r = view->convertRectTo(view->bounds(), nullptr);
  for (const ui::View* v = view->superview(); v; v = v->superview())
    if (v->clipsToBounds()) r = r.intersection(v->convertRectTo(v->bounds(), nullptr));
  r = r.intersection(view->window()->bounds());
  return !r.isNull() && r.width() > 0 && r.height() > 0;
}

// Accepts null, so failure messages can pass on whatever view they were given.
std::string ScreenHarness::describe(const ui::View* view) {
  if (!view) return "(no view)";
  std::string out = className(*view);
  if (auto text = textOf(*view); text && !text->empty()) out += " \"" + *text + "\"";
  if (view->window()) out += " at " + ui::toString(view->convertRectTo(view->bounds(), nullptr));
  return out;
}

// Takes a point in window coordinates and gives the first reason why a touch there would miss the
// view, or nothing when it would arrive. States such as hidden or disabled are tested before the
// hit test, because that would only name some other view and not the cause.
std::optional<std::string> ScreenHarness::blockedReason(const ui::View* view, ui::Point p) {
  if (!view) return "there is no view to touch";
  ui::Window* w = view->window();
  if (!w) return describe(view) + " is not in a window";
  for (const ui::View* v = view; v; v = v->superview()) {
    if (v->isHidden())
      return describe(view) + " is hidden" +
             (v == view ? "" : " (inside hidden " + describe(v) + ")");
    if (v->alpha() < 0.01)
      return describe(view) + " is transparent" +
             (v == view ? "" : " (inside " + describe(v) + ")");
  }
  // Starts at the superview: a view that takes no touches itself is not refused here but judged by
  // the last test below.
  for (const ui::View* v = view->superview(); v; v = v->superview())
    if (!v->isUserInteractionEnabled())
      return describe(view) + " is inside " + describe(v) + ", which takes no touches";
  if (auto* c = dynamic_cast<const ui::Control*>(view); c && !c->isEnabled())
    return describe(view) + " is disabled";
  if (!w->bounds().contains(p)) return describe(view) + " is off screen";
  // The screen gives a touch to the front-most window that takes it there.
  if (auto front = ui::Application::shared().windowAt(w->pointToScreen(p));
      front && front.get() != w) {
    if (front == ui::Keyboard::shared().window())
      return describe(view) + " is covered by the keyboard (its 完成 ends the editing)";
    return describe(view) + " is covered by the window " + describe(front.get());
  }
  ui::View* hit = w->hitTest(p, nullptr);
  if (!hit) return describe(view) + " is not reached by a touch at " + ui::toString(p);
  // The touch lands on the view or inside it; a view that takes no touches itself passes them
  // to what lies under it.
  if (hit->isDescendantOf(view)) return std::nullopt;
  // Example: a tap aimed at a label inside a button hits the button. The label lies within what
  // was hit, so the touch counts as having arrived.
  if (!view->isUserInteractionEnabled() && view->isDescendantOf(hit)) return std::nullopt;
  return describe(view) + " is covered by " + describe(hit);
}

namespace {

// The view a touch at the point would reach if nothing moved; `moving` tells whether it or a view
// on the way to it is animated without allowing touches.
const ui::View* reachedAtRest(const ui::View& v, ui::Point p, bool& moving) {
  if (v.isHidden() || !v.isUserInteractionEnabled() || v.alpha() < 0.01) return nullptr;
  if (!v.pointInside(p)) return nullptr;
  const auto& subviews = v.subviews();
  // Later subviews lie in front, so they are tried first, with the point converted into their own
  // coordinates. `moving` is set only while returning from a view that was hit, so an animation
  // elsewhere on the screen does not hold up the touch.
  for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
    if (const ui::View* hit = reachedAtRest(**it, (*it)->layer().pointFromSuperlayer(p), moving)) {
      if (ui::isAnimatingWithoutInteraction(v)) moving = true;
      return hit;
    }
  if (ui::isAnimatingWithoutInteraction(v)) moving = true;
  return &v;
}

}  // namespace

// Lets virtual time run until no general hold on interaction is in force and nothing on the way to
// the point is moving. The view under the point is looked up again at each step, because motion
// can bring another one there. At most 1000 steps of 0.01 are made, 10 seconds in all; after that
// a failure is recorded and the caller still goes on.
void ScreenHarness::waitUntilTouchable(ui::Point windowPoint) {
  pump();
  // Long enough for any transition or pop-up; a view that never rests fails the test here.
  constexpr double kStep = 0.01;
  constexpr int kMaxSteps = 1000;
  for (int i = 0; i < kMaxSteps; ++i) {
    bool moving = false;
    if (!ui::isIgnoringInteractionEvents() && window) reachedAtRest(*window, windowPoint, moving);
    if (!ui::isIgnoringInteractionEvents() && !moving) return;
    advance(kStep);
  }
  ADD_FAILURE() << "touch: what is at " << ui::toString(windowPoint) << " never came to rest";
}

// Touches at once, without waiting for rest and without asking blockedReason. It can therefore
// touch in the middle of a transition, and it reports nothing when the touch finds no taker.
void ScreenHarness::tapNow(ui::Point windowPoint) {
  pump();
  auto touch = window->touchDown(windowPoint);
  pump();
  window->touchUp(touch);
  pump();
}

// Works out where to aim and leaves the waiting, checking and touching to tapAt. The aim is the
// centre of the part that can be seen: a button 100 high of which only the top 30 show is tapped
// 15 below its top edge.
void ScreenHarness::tap(const ui::View* view) {
  pump();
  if (!view) {
    ADD_FAILURE() << "tap: there is no view to tap";
    return;
  }
  // A person puts the keyboard away (its 完成) to reach what it covers wholly.
  if (ui::Button* done = keyboardDoneCovering(view)) {
    auto keep = view->weak_from_this().lock();
    // This call goes only one level deeper: the button sits in the keyboard's own window, for
    // which keyboardDoneCovering answers null.
    tap(done);
    pump();
  }
  ui::Rect r = view->convertRectTo(view->bounds(), nullptr);
  for (const ui::View* v = view->superview(); v; v = v->superview())
    if (v->clipsToBounds()) r = r.intersection(v->convertRectTo(v->bounds(), nullptr));
  if (view->window()) r = r.intersection(view->window()->bounds());
  // A view outside any window passes this test on purpose of the condition's first half, and
  // blockedReason then names that cause.
  if (view->window() && (r.isNull() || r.width() <= 0 || r.height() <= 0)) {
    ADD_FAILURE() << "tap: " << describe(view) << " is off screen";
    return;
  }
  // A window in front (a floating badge) hides part of the view: a person taps the largest part
  // left beside it.
  if (ui::Window* own = view->window()) {
    const auto windows = ui::Application::shared().windows();  // back to front
    auto it = std::find_if(windows.begin(), windows.end(),
                           [own](const auto& w) { return w.get() == own; });
    // Begins at the view's own window, since those before it in the list lie behind and cannot
    // cover it.
    for (; it != windows.end(); ++it) {
      const auto& front = *it;
      if (front.get() == own || front->isHidden()) continue;
      const ui::Rect f = front->frame();
      // The frame is in screen coordinates, so its origin is brought into the view's window before
      // the two are compared.
      const ui::Rect cover(own->pointFromScreen(f.origin), f.size);
      if (!cover.intersects(r)) continue;
      // The strips above, below, left and right of the cover. With r 100 by 40 at the origin and a
      // cover over x 70 to 100 at full height, only the left strip has an area, 70 by 40, so the
      // tap goes to x 35, y 20.
      const ui::Rect beside[] = {
          {r.minX(), r.minY(), r.width(), cover.minY() - r.minY()},
          {r.minX(), cover.maxY(), r.width(), r.maxY() - cover.maxY()},
          {r.minX(), r.minY(), cover.minX() - r.minX(), r.height()},
          {cover.maxX(), r.minY(), r.maxX() - cover.maxX(), r.height()},
      };
      const ui::Rect* best = nullptr;
      for (const ui::Rect& part : beside)
        if (part.width() > 0 && part.height() > 0 &&
            (!best || part.width() * part.height() > best->width() * best->height()))
          best = &part;
      // With nothing left beside the cover r stays as it was, and the check in tapAt decides.
      // Otherwise the smaller r is what the next window in front is compared with.
      if (best) r = *best;
    }
  }
  tapAt(view, view->convertPointFrom(r.center(), nullptr));
}

// Gives the button only when the keyboard contains the whole visible part of the view. A view that
// sticks out even a little gets null, and tap() then looks for its free part beside the keyboard.
// Both rectangles are compared in screen coordinates, because the view and the keyboard live in
// different windows.
ui::Button* ScreenHarness::keyboardDoneCovering(const ui::View* view) {
  auto keyboard = ui::Keyboard::shared().window();
  ui::Window* own = view->window();
  if (!keyboard || keyboard->isHidden() || !own || own == keyboard.get()) return nullptr;
  const ui::Rect r = visibleRect(view);
  const ui::Rect onScreen(own->pointToScreen(r.origin), r.size);
  if (r.width() <= 0 || r.height() <= 0 || !keyboard->frame().contains(onScreen)) return nullptr;
  ui::Button& done = ui::KeyboardManager::shared().toolbar().doneButton();
  // The button must be in the keyboard's window now and be visible itself; otherwise there is
  // nothing a finger could press.
  return done.window() == keyboard.get() && isVisible(&done) ? &done : nullptr;
}

void ScreenHarness::tapAt(const ui::View* view, ui::Point local) {
  pump();
  // The view stays while the person waits (a screen going away may drop it meanwhile).
  auto keep = view ? view->weak_from_this().lock() : nullptr;
  // The wait looks only into `window`, so a view in another window, such as the keyboard's, is
  // touched without it.
  if (view && view->window() == window.get())
    waitUntilTouchable(view->convertPointTo(local, nullptr));
  // Converted again after the wait, because the view may have moved in the meantime.
  ui::Point p = view ? view->convertPointTo(local, nullptr) : local;
  if (auto reason = blockedReason(view, p)) {
    ADD_FAILURE() << "tap: " << *reason;
    return;
  }
  // blockedReason has refused null and a view without a window, so both can be used from here. The
  // window is remembered before the touch, so that the finger lifts in the same window even if the
  // press removed the view from it.
  ui::Window* w = view->window();
  auto touch = w->touchDown(p);
  pump();
  w->touchUp(touch);
  pump();
}

// Keeps the finger down for `seconds` of virtual time, so anything that times the press can act
// before it lifts. It aims at the centre of the full bounds, not of the visible part as tap()
// does, so a view that is half scrolled away can be refused here.
void ScreenHarness::longPress(const ui::View* view, double seconds) {
  pump();
  if (!view) {
    ADD_FAILURE() << "longPress: there is no view";
    return;
  }
  auto keep = view->weak_from_this().lock();
  if (view->window() == window.get())
    waitUntilTouchable(view->convertPointTo(view->bounds().center(), nullptr));
  ui::Point p = view->convertPointTo(view->bounds().center(), nullptr);
  if (auto reason = blockedReason(view, p)) {
    ADD_FAILURE() << "longPress: " << *reason;
    return;
  }
  ui::Window* w = view->window();
  auto touch = w->touchDown(p);
  advance(seconds);
  w->touchUp(touch);
  pump();
}

// Moves in equal steps between two window points. From y 300 to 100 in 0.3 seconds and 10 steps,
// each step waits 0.03 seconds and then moves 20 points up. With releaseAtEnd false the returned
// touch is still down, and the caller has to pass it to release().
std::shared_ptr<ui::Touch> ScreenHarness::drag(ui::Point from, ui::Point to, double seconds,
                                               int steps, bool releaseAtEnd) {
  waitUntilTouchable(from);
  // Keeps the division by `steps` valid for zero or negative input.
  steps = std::max(steps, 1);
  auto touch = window->touchDown(from);
  pump();
  for (int i = 1; i <= steps; ++i) {
    advance(seconds / steps);
    double t = double(i) / steps;
    window->touchMove(touch, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    pump();
  }
  if (releaseAtEnd) release(touch);
  return touch;
}

void ScreenHarness::dragSlider(ui::Slider* slider, double value) {
  pump();
  if (!slider || !slider->window()) {
    ADD_FAILURE() << "dragSlider: " << describe(slider) << " is not on screen";
    return;
  }
  auto keep = slider->weak_from_this().lock();
  if (slider->window() == window.get())
    waitUntilTouchable(
        slider->convertPointTo(slider->thumbCenterForValue(slider->value()), nullptr));
  // The thumb is located again after the wait, since the slider may have moved or changed its
  // value meanwhile.
  const ui::Point from =
      slider->convertPointTo(slider->thumbCenterForValue(slider->value()), nullptr);
  if (auto reason = blockedReason(slider, from)) {
    ADD_FAILURE() << "dragSlider: " << *reason;
    return;
  }
  // The slider itself turns the value into a point, so the drag follows its own geometry. Unlike
  // in drag(), no virtual time passes between the moves.
  const ui::Point to = slider->convertPointTo(slider->thumbCenterForValue(value), nullptr);
  ui::Window* w = slider->window();
  auto touch = w->touchDown(from);
  pump();
  constexpr int kSteps = 5;
  for (int i = 1; i <= kSteps; ++i) {
    const double t = double(i) / kSteps;
    w->touchMove(touch, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    pump();
  }
  w->touchUp(touch);
  pump();
}

void ScreenHarness::release(const std::shared_ptr<ui::Touch>& touch) {
  // A null touch, or one that no longer has a window, is ignored, so callers can pass on what
  // drag() gave them.
  if (!touch || !touch->window()) return;
  touch->window()->touchUp(touch);
  pump();
}

void ScreenHarness::pinch(const ui::View* view, double scale) {
  pump();
  if (!view || !view->window()) {
    ADD_FAILURE() << "pinch: " << describe(view) << " is not on screen";
    return;
  }
  auto keep = view->weak_from_this().lock();
  if (view->window() == window.get())
    waitUntilTouchable(view->convertPointTo(view->bounds().center(), nullptr));
  ui::Window* w = view->window();
  ui::Point c = view->convertPointTo(view->bounds().center(), nullptr);
  // Each finger starts 40 points from the centre, on a horizontal line. With scale 2 the distance
  // k runs 44, 48 and so on up to 80, so the gap between the fingers grows from 80 to 160 in 10
  // steps.
  double d = 40;
  auto a = std::make_shared<ui::Touch>(w, ui::Point{c.x - d, c.y}, os::Clock::now());
  auto b = std::make_shared<ui::Touch>(w, ui::Point{c.x + d, c.y}, os::Clock::now());
  // Both touches go out in one call for each phase, so they begin, move and end together rather
  // than as two separate one-finger gestures.
  w->sendTouches(ui::TouchPhase::Began, {a, b});
  for (int i = 1; i <= 10; ++i) {
    advance(0.02);
    double k = d * (1 + (scale - 1) * i / 10.0);
    a->moveTo({c.x - k, c.y}, os::Clock::now());
    b->moveTo({c.x + k, c.y}, os::Clock::now());
    w->sendTouches(ui::TouchPhase::Moved, {a, b});
  }
  w->sendTouches(ui::TouchPhase::Ended, {a, b});
  pump();
}

// Each inner list is the path of one finger in window coordinates. The fingers go down together
// and lift together after the longest path has ended.
void ScreenHarness::strokes(const std::vector<std::vector<ui::Point>>& fingers,
                            double stepSeconds) {
  pump();
  if (!fingers.empty() && !fingers.front().empty()) waitUntilTouchable(fingers.front().front());
  std::vector<std::shared_ptr<ui::Touch>> touches;
  size_t rounds = 0;
  for (const auto& points : fingers) {
    // The paths are checked before the first touch is sent, so a refused call leaves no finger
    // down. Only the first point of each has to be on screen.
    if (points.empty()) {
      ADD_FAILURE() << "strokes: a finger without points";
      return;
    }
    if (!window->bounds().contains(points.front())) {
      ADD_FAILURE() << "strokes: " << ui::toString(points.front()) << " is off screen";
      return;
    }
    touches.push_back(std::make_shared<ui::Touch>(window.get(), points.front(), os::Clock::now()));
    rounds = std::max(rounds, points.size());
  }
  if (touches.empty()) return;
  window->sendTouches(ui::TouchPhase::Began, touches);
  pump();
  for (size_t i = 1; i < rounds; ++i) {
    advance(stepSeconds);
    for (size_t f = 0; f < fingers.size(); ++f) {
      const auto& points = fingers[f];
      // A finger with a shorter path rests on its last point: with paths of 2 and 4 points, the
      // first finger stays at index 1 in rounds 2 and 3.
      touches[f]->moveTo(points[std::min(i, points.size() - 1)], os::Clock::now());
    }
    window->sendTouches(ui::TouchPhase::Moved, touches);
    pump();
  }
  window->sendTouches(ui::TouchPhase::Ended, touches);
  pump();
}

void ScreenHarness::shake() {
  pump();
  ui::Application::shared().sendShake();
  pump();
}

// ---- Finders ----

void ScreenHarness::forEachVisible(const std::function<void(ui::View&)>& visit) {
  pump();
  auto windows = ui::Application::shared().windows();
  // Subviews come before the view that holds them, front-most first, so a finder meets what lies
  // on top first. A hidden or transparent view ends its branch; one that is merely off screen does
  // not, because its subviews may reach onto the screen. The list of subviews is a copy, so a
  // visitor may change the tree.
  std::function<void(ui::View&)> walk = [&](ui::View& v) {
    if (v.isHidden() || v.alpha() < 0.01) return;
    auto subs = v.subviews();
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) walk(**it);
    if (isVisible(&v)) visit(v);
  };
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (!(*it)->isHidden()) walk(**it);
}

// The title must match exactly. On a miss the failure lists the buttons that were visible and the
// result is null, which tap() turns into a second failure instead of a crash.
ui::Button* ScreenHarness::button(const std::string& title) {
  auto* b = find<ui::Button>([&](const ui::Button& b) { return b.currentTitle() == title; });
  if (!b) {
    std::string seen;
    for (auto* other : findAll<ui::Button>())
      seen += " \"" + other->currentTitle().value_or("") + "\"";
    ADD_FAILURE() << "no visible button \"" << title
                  << "\"; visible buttons:" << (seen.empty() ? " none" : seen);
  }
  return b;
}

ui::Label* ScreenHarness::label(const std::string& text) {
  auto* l = find<ui::Label>([&](const ui::Label& l) { return l.text() == text; });
  if (!l) {
    std::string seen;
    for (auto& t : visibleTexts()) seen += " \"" + t + "\"";
    ADD_FAILURE() << "no visible label \"" << text
                  << "\"; visible texts:" << (seen.empty() ? " none" : seen);
  }
  return l;
}

// Gives null without recording a failure, unlike button() and label(), so a test can also use it
// to show that a view is absent.
ui::View* ScreenHarness::viewWithTag(long tag) {
  return find<ui::View>([&](const ui::View& v) { return v.tag() == tag; });
}

std::vector<std::string> ScreenHarness::visibleTexts() {
  std::vector<std::string> out;
  forEachVisible([&](ui::View& v) {
    if (dynamic_cast<ui::Label*>(&v) && dynamic_cast<ui::Button*>(v.superview()))
      return;  // the button speaks for it
    if (auto text = textOf(v); text && !text->empty()) out.push_back(*text);
  });
  return out;
}

ui::ViewController* ScreenHarness::visibleController() {
  pump();
  // Asks for the application's key window and not for `window`, so a screen shown in another
  // window that has become key is found.
  ui::Window* key = ui::Application::shared().keyWindow();
  return key ? key->visibleViewController() : nullptr;
}

// ---- Share sheets ----

ui::ActivityViewController* ScreenHarness::shareSheet() {
  return visibleControllerAs<ui::ActivityViewController>();
}

void ScreenHarness::chooseActivity(const std::optional<std::string>& activityType) {
  auto* sheet = shareSheet();
  if (!sheet) {
    ADD_FAILURE() << "no share sheet is shown";
    return;
  }
  sheet->finish(activityType, true);
  advance(0.5);
}

// ---- Alerts ----

std::optional<std::string> ScreenHarness::alertTitle() {
  pump();
  auto* a = topAlert(ui::Application::shared().keyWindow());
  return a ? a->alertTitle() : std::nullopt;
}

std::optional<std::string> ScreenHarness::alertMessage() {
  pump();
  auto* a = topAlert(ui::Application::shared().keyWindow());
  return a ? a->message() : std::nullopt;
}

std::vector<std::string> ScreenHarness::alertActions() {
  pump();
  std::vector<std::string> out;
  if (auto* a = topAlert(ui::Application::shared().keyWindow()))
    for (auto& action : a->actions()) out.push_back(action->title());
  return out;
}

void ScreenHarness::tapAlert(const std::string& title) {
  pump();
  auto* alert = topAlert(ui::Application::shared().keyWindow());
  if (!alert) {
    ADD_FAILURE() << "tapAlert: no alert is shown";
    return;
  }
  auto action = alert->actionNamed(title);
  if (!action) {
    std::string seen;
    for (auto& a : alert->actions()) seen += " \"" + a->title() + "\"";
    ADD_FAILURE() << "tapAlert: the alert has no action \"" << title << "\"; actions:" << seen;
    return;
  }
  // The press goes through tap() and not straight to the handler, so an alert that is covered or
  // disabled fails as it would for a finger.
  tap(action->button());
  // The handler runs once the alert has gone.
  advance(0.5);
}

// ---- Text input ----

ui::Rect ScreenHarness::visibleRect(const ui::View* view) const {
  // In window coordinates, and possibly null or without area, so callers test the size themselves.
  // Hidden and transparent views are not sorted out here as they are in isVisible. The view must
  // not be null.
  ui::Rect r = view->convertRectTo(view->bounds(), nullptr);
  for (const ui::View* v = view->superview(); v; v = v->superview())
    if (v->clipsToBounds()) r = r.intersection(v->convertRectTo(v->bounds(), nullptr));
  if (view->window()) r = r.intersection(view->window()->bounds());
  return r;
}

// Every text helper below that takes a view starts here. The view is tapped only when it is not
// editing yet, because another tap could move the caret or disturb marked text between two calls.
// `what` names the calling helper in the failure; null means that the failure has been recorded
// and the caller just returns.
ui::TextInput* ScreenHarness::focus(ui::View* view, const char* what) {
  pump();
  auto* input = dynamic_cast<ui::TextInput*>(view);
  if (!input) {
    ADD_FAILURE() << what << ": " << describe(view) << " is not a text input";
    return nullptr;
  }
  if (!view->isFirstResponder()) {
    tap(view);
    if (!view->isFirstResponder()) {
      ADD_FAILURE() << what << ": " << describe(view) << " did not start editing when tapped";
      return nullptr;
    }
  }
  return input;
}

void ScreenHarness::type(ui::View* view, const std::string& text) {
  auto* input = focus(view, "type");
  if (!input) return;
  // `input` points into the view, so the view must stay alive even if an insertion makes the
  // application close the screen.
  auto keep = view->weak_from_this().lock();
  size_t n = os::utf16Length(text);
  for (size_t at = 0; at < n;) {
    // Positions count UTF-16 units, and whole composed characters are inserted so that none is
    // split. A letter followed by an emoji of two units has length 3 and arrives in two
    // insertions, at 0 and at 1.
    os::Range ch = os::composedCharacterRange(text, at);
    input->insertText(os::utf16Substring(text, ch.location, ch.length));
    pump();
    at = ch.end();
  }
}

void ScreenHarness::compose(ui::View* view, const std::string& marked,
                            const std::string& language) {
  auto* input = focus(view, "compose");
  if (!input) return;
  auto keep = view->weak_from_this().lock();
  // Set before the first marked text, so that the application sees the right language from the
  // start. It is not set back afterwards.
  ui::TextInputMode::setCurrentInputMode(language);
  size_t n = os::utf16Length(marked);
  for (size_t at = 0; at < n;) {
    at = os::composedCharacterRange(marked, at).end();
    std::string prefix = os::utf16Substring(marked, 0, at);
    // Each step replaces the marked text with a longer prefix and puts the caret at its end: for
    // "ni" first "n", then "ni". The text is still marked on return, which is what
    // commitComposition requires.
    input->setMarkedText(prefix, {os::utf16Length(prefix), 0});
    pump();
  }
}

void ScreenHarness::commitComposition(ui::View* view, const std::optional<std::string>& chosen) {
  auto* input = focus(view, "commitComposition");
  if (!input) return;
  if (!input->markedTextRange()) {
    ADD_FAILURE() << "commitComposition: " << describe(view) << " has no marked text";
    return;
  }
  // A chosen candidate is inserted while the composition is still marked; without one, the marked
  // text stays as it stands and only loses its mark.
  if (chosen)
    input->insertText(*chosen);
  else
    input->unmarkText();
  pump();
}

void ScreenHarness::paste(ui::View* view, const std::string& text) {
  auto* input = focus(view, "paste");
  if (!input) return;
  // Filled before the question below, because whether pasting is allowed may depend on what the
  // pasteboard holds.
  ui::Pasteboard::general().setString(text);
  if (!input->canPerformAction(ui::kActionPaste, nullptr)) {
    ADD_FAILURE() << "paste: " << describe(view) << " does not allow pasting";
    return;
  }
  input->paste();
  pump();
}

void ScreenHarness::deleteBackward(ui::View* view, int times) {
  auto* input = focus(view, "deleteBackward");
  if (!input) return;
  for (int i = 0; i < times; ++i) {
    input->deleteBackward();
    pump();
  }
}

void ScreenHarness::placeCaret(ui::View* view, size_t utf16Offset) {
  auto* input = focus(view, "placeCaret");
  if (!input) return;
  // The offset counts UTF-16 units, not bytes or visible characters: the place behind one emoji of
  // two units is 2.
  input->setSelectedRange({utf16Offset, 0});
  pump();
}

void ScreenHarness::pressReturn(ui::View* view) {
  auto* input = focus(view, "pressReturn");
  if (!input) return;
  input->pressReturn();
  pump();
}

void ScreenHarness::endEditing() {
  pump();
  if (ui::Window* key = ui::Application::shared().keyWindow()) key->endEditing(true);
  pump();
}

ui::TextField* ScreenHarness::field(const std::string& placeholderOrText) {
  // All placeholders are searched before any text. A field with the placeholder "Name" therefore
  // wins over another in which "Name" has been entered, wherever the two stand.
  auto* f = find<ui::TextField>(
      [&](const ui::TextField& f) { return f.placeholder() == placeholderOrText; });
  if (!f)
    f = find<ui::TextField>([&](const ui::TextField& f) { return f.text() == placeholderOrText; });
  if (!f) {
    std::string seen;
    for (auto* other : findAll<ui::TextField>())
      seen += " \"" + (other->text().empty() ? other->placeholder() : other->text()) + "\"";
    ADD_FAILURE() << "no visible text field \"" << placeholderOrText
                  << "\"; visible fields:" << (seen.empty() ? " none" : seen);
  }
  return f;
}

// ---- Lists ----

void ScreenHarness::tapSectionIndexTitle(ui::TableView* table, const std::string& title) {
  pump();
  ui::TableViewIndex* index = table ? table->sectionIndexView() : nullptr;
  if (!index) {
    ADD_FAILURE() << "tapSectionIndexTitle: the table shows no index";
    return;
  }
  const auto& titles = index->titles();
  auto it = std::find(titles.begin(), titles.end(), title);
  if (it == titles.end()) {
    ADD_FAILURE() << "tapSectionIndexTitle: the index has no entry \"" << title << "\"";
    return;
  }
  // The distance from the start is the entry's number; of equal titles the first is taken. The
  // rectangle is in the index view's own coordinates, as tapAt expects.
  tapAt(index, index->rectForEntry(static_cast<size_t>(it - titles.begin())).center());
}

void ScreenHarness::tapRow(ui::TableView* table, const ui::IndexPath& path) {
  pump();
  if (!table) {
    ADD_FAILURE() << "tapRow: there is no table";
    return;
  }
  // Checked first, so that a wrong path fails with a clear message and is never passed on to the
  // geometry calls below.
  if (path.section < 0 || path.section >= table->numberOfSections() || path.row < 0 ||
      path.row >= table->numberOfRowsInSection(path.section)) {
    ADD_FAILURE() << "tapRow: the table has no row " << ui::toString(path);
    return;
  }
  ui::Rect row = table->rectForRowAtIndexPath(path);
  ui::EdgeInsets in = table->adjustedContentInset();
  // A row counts as in view only when it lies wholly inside the bounds less the insets, so one
  // half under a bar is scrolled too. The bounds move with the scroll offset and can therefore be
  // compared with the row's rectangle directly.
  if (!table->bounds().inset(in).contains(row)) {
    table->scrollToRowAtIndexPath(path, ui::TableViewScrollPosition::None, false);
    pump();
  }
  // The cell is fetched after the scroll, because one may not exist while its row is out of sight.
  // If there is still none, tap() reports the null.
  tap(table->cellForRowAtIndexPath(path));
}

void ScreenHarness::tapItem(ui::CollectionView* collection, const ui::IndexPath& path) {
  pump();
  if (!collection) {
    ADD_FAILURE() << "tapItem: there is no collection view";
    return;
  }
  if (path.section < 0 || path.section >= collection->numberOfSections() || path.row < 0 ||
      path.row >= collection->numberOfItemsInSection(path.section)) {
    ADD_FAILURE() << "tapItem: the collection view has no item " << ui::toString(path);
    return;
  }
  auto attributes = collection->layoutAttributesForItemAtIndexPath(path);
  ui::EdgeInsets in = collection->adjustedContentInset();
  // The same test as in tapRow, with the frame taken from the layout. Without attributes nothing
  // is scrolled, and tap() has to cope with whatever cell there is.
  if (attributes && !collection->bounds().inset(in).contains(attributes->frame)) {
    collection->scrollToItemAtIndexPath(path, ui::ScrollPositionNone, false);
    pump();
  }
  tap(collection->cellForItemAtIndexPath(path));
}

// ---- Pickers ----

void ScreenHarness::wheel(ui::Point screenPoint, ui::Point delta) {
  pump();
  auto target = ui::Application::shared().windowAt(screenPoint);
  if (!target) {
    ADD_FAILURE() << "wheel: no window at " << ui::toString(screenPoint);
    return;
  }
  // The point comes in screen coordinates and the front-most window there gets the event. Only the
  // harness's own window is waited for.
  if (target == window) waitUntilTouchable(target->pointFromScreen(screenPoint));
  if (!target->sendScrollWheel(target->pointFromScreen(screenPoint), delta))
    ADD_FAILURE() << "wheel: nothing scrolls at " << ui::toString(screenPoint);
  pump();
}

// Turns one wheel until it shows the row or its owner has turned it elsewhere. True means only
// that no turn was hindered, not that the row was reached, so a caller that needs the row must
// compare. False means that a failure has already been recorded.
bool ScreenHarness::turnWheelTowards(ui::PickerView* picker, int64_t row, int64_t component,
                                     const char* what) {
  pump();
  if (!picker || !isVisible(picker)) {
    ADD_FAILURE() << what << ": " << describe(picker) << " is not on screen";
    return false;
  }
  if (row < 0 || row >= picker->numberOfRowsInComponent(component)) {
    ADD_FAILURE() << what << ": wheel " << component << " has no row " << row;
    return false;
  }
  auto keep = picker->weak_from_this().lock();
  if (picker->window() == window.get())
    waitUntilTouchable(picker->convertPointTo(picker->bounds().center(), nullptr));
  ui::Window* w = picker->window();
  // A finger moves the rows as far as the wheel's visible height allows; further, the mouse
  // wheel turns it in one go, as a person on the page would.
  constexpr int64_t kFarRows = 24;
  for (int turns = 0; turns < 20; ++turns) {
    const int64_t at = picker->selectedRowInComponent(component);
    if (at == row) return true;
    const ui::Rect middle = picker->convertRectTo(picker->rectForRow(at, component), nullptr);
    const ui::Rect area = visibleRect(picker);
    const double h = middle.height();
    if (h <= 0) {
      ADD_FAILURE() << what << ": wheel " << component << " has rows of no height";
      return false;
    }
    const ui::Point centre{middle.midX(), middle.midY()};
    int64_t rows = row - at;
    const bool far = std::abs(rows) > kFarRows;
    if (!far) {
      // One drag covers the visible height less one row. With a height of 216 and rows of 36 that
      // is (216 - 36) / 36 = 5, so 12 rows take drags of 5, 5 and 2. The minimum of 1 keeps a very
      // low wheel turning.
      const auto reach = std::max<int64_t>(1, static_cast<int64_t>((area.height() - h) / h));
      rows = std::clamp(rows, -reach, reach);
    }
    // Later rows come up from below: the finger moves up, centred on the wheel's middle.
    const double dy = -static_cast<double>(rows) * h;
    // Three rows of 36 give dy -108: the finger starts 54 below the centre and ends 54 above it.
    // The mouse wheel has no path, so it acts on the centre itself.
    const ui::Point start = far ? centre : ui::Point{centre.x, centre.y - dy / 2};
    if (auto reason = blockedReason(picker, start)) {
      ADD_FAILURE() << what << ": " << *reason;
      return false;
    }
    if (far) {
      // The sign is the opposite of the finger's: later rows take a positive wheel delta but an
      // upward drag.
      wheel(w->pointToScreen(centre), {0, static_cast<double>(rows) * h});
    } else {
      const ui::Point from = w->pointToScreen(start);
      const ui::Point to{from.x, from.y + dy};
      auto target = ui::Application::shared().windowAt(from);
      if (!target) {
        ADD_FAILURE() << what << ": no window at " << ui::toString(from);
        return false;
      }
      auto touch = target->touchDown(target->pointFromScreen(from));
      pump();
      constexpr int kSteps = 8;
      for (int i = 1; i <= kSteps; ++i) {
        advance(0.02);
        const double t = double(i) / kSteps;
        target->touchMove(touch, target->pointFromScreen({from.x, from.y + dy * t}));
        pump();
      }
      // The finger rests before it lifts, so the wheel stops where it was dragged.
      advance(0.05);
      target->touchMove(touch, target->pointFromScreen(to));
      target->touchUp(touch);
      pump();
    }
    // The row is read only after this, since the wheel may still be settling when the finger has
    // lifted.
    advance(ui::PickerView::kSettleDuration);
    // The owner of the wheel may have turned it elsewhere (a picker's limits): a person stops.
    if (picker->selectedRowInComponent(component) != at + rows) return true;
  }
  return true;
}

void ScreenHarness::turnWheel(ui::PickerView* picker, int64_t row, int64_t component) {
  // Stricter than pickDate: here a wheel that its owner turned elsewhere is a failure, so the row
  // is compared once more.
  if (!turnWheelTowards(picker, row, component, "turnWheel")) return;
  if (picker->selectedRowInComponent(component) != row)
    ADD_FAILURE() << "turnWheel: wheel " << component << " came to rest on row "
                  << picker->selectedRowInComponent(component) << ", not " << row;
}

void ScreenHarness::pickDate(ui::DatePicker* picker, double date) {
  pump();
  if (!picker || !isVisible(picker)) {
    ADD_FAILURE() << "pickDate: " << describe(picker) << " is not on screen";
    return;
  }
  if (!picker->isEnabled()) {
    ADD_FAILURE() << "pickDate: " << describe(picker) << " is disabled";
    return;
  }
  // A person aims at the nearest date the limits allow and turns the wheels left to right (a
  // later wheel's rows follow what the earlier ones show: a month's days); a turn the limits
  // push back is made again once the others have moved.
  double aim = date;
  // In countdown mode the value is a length of time and not a date, so the date limits are not
  // applied to it.
  if (picker->datePickerMode() != ui::DatePickerMode::CountDownTimer) {
    if (picker->minimumDate()) aim = std::max(aim, *picker->minimumDate());
    if (picker->maximumDate()) aim = std::min(aim, *picker->maximumDate());
  }
  ui::PickerView& wheels = picker->wheels();
  auto shown = [&] {
    std::vector<int64_t> rows;
    for (int64_t c = 0; c < wheels.numberOfComponents(); ++c)
      rows.push_back(wheels.selectedRowInComponent(c));
    return rows;
  };
  // The passes end as soon as the wheels show the wanted rows, and after three in any case. Those
  // rows are worked out again for each wheel. No failure is recorded for a remaining difference,
  // so a test should compare the date itself.
  for (int pass = 0; pass < 3 && shown() != picker->wheelRowsFor(aim); ++pass)
    for (int64_t c = 0; c < wheels.numberOfComponents(); ++c) {
      // A day the month shown has not (the limits held the month) rests on its last day.
      const int64_t row = std::min(picker->wheelRowsFor(aim)[static_cast<size_t>(c)],
                                   wheels.numberOfRowsInComponent(c) - 1);
      if (!turnWheelTowards(&wheels, row, c, "pickDate")) return;
    }
}

// ---- Scrolling ----

void ScreenHarness::dragScrollView(ui::ScrollView* sv, ui::Point translation, bool fling) {
  // `translation` is the way of the finger, and the content offset moves against it: a negative y
  // brings up what lies further down.
  pump();
  if (!sv || !isVisible(sv)) {
    ADD_FAILURE() << "dragScrollView: " << describe(sv) << " is not on screen";
    return;
  }
  auto keep = sv->weak_from_this().lock();
  ui::Rect area = visibleRect(sv);
  // Start so that the whole movement stays over the scroll view where it can.
  auto startOn = [](double min, double max, double delta) {
    // Over an area from 0 to 600, a delta of -200 starts at 400 and ends at 200, centred on 300. A
    // delta of 1000 would start at -200 and is held at 1, so the finger still comes down on the
    // view.
    double mid = (min + max) / 2 - delta / 2;
    return std::clamp(mid, min + 1, max - 1);
  };
  ui::Point from{startOn(area.minX(), area.maxX(), translation.x),
                 startOn(area.minY(), area.maxY(), translation.y)};
  ui::Point to = from + translation;
  auto touch = drag(from, to, 0.3, 10, false);
  // With `fling` the finger lifts straight out of the movement and its speed carries the content
  // on.
  if (!fling) {
    // The finger rests before it lifts: no velocity.
    advance(0.05);
    window->touchMove(touch, to);
    pump();
  }
  release(touch);
  // Lets the content run out, so the caller finds the view at rest and can measure its offset.
  if (sv->isDecelerating()) advance(ui::ScrollView::kDecelerationDuration);
}

void ScreenHarness::pullToRefresh(ui::ScrollView* sv) {
  pump();
  ui::RefreshHeader* header = sv ? sv->mj_header() : nullptr;
  if (!header) {
    ADD_FAILURE() << "pullToRefresh: " << describe(sv) << " has no pull-to-refresh header";
    return;
  }
  // Back to the top first.
  for (int i = 0; i < 50 && sv->contentOffset().y > sv->minimumContentOffset().y + 0.5; ++i) {
    // Measured again before each drag, which covers at most 0.6 of the visible height: 500 points
    // with 300 visible take drags of 180, 180 and 140. The 50 rounds are a limit for a view that
    // does not follow.
    double remaining = sv->contentOffset().y - sv->minimumContentOffset().y;
    dragScrollView(sv, {0, std::min(remaining, visibleRect(sv).height() * 0.6)});
  }
  // The pull goes 20 points beyond the header's height, so the header is drawn out in full before
  // the finger lifts. Whether that started a refresh is checked next.
  dragScrollView(sv, {0, header->bounds().height() + 20});
  if (header->state() != ui::RefreshState::Refreshing) {
    ADD_FAILURE() << "pullToRefresh: the header did not start refreshing (state "
                  << static_cast<int>(header->state()) << ")";
    return;
  }
  advance(ui::RefreshComponent::kFastAnimationDuration);
}

void ScreenHarness::loadMore(ui::ScrollView* sv) {
  pump();
  if (!sv || !sv->mj_footer()) {
    ADD_FAILURE() << "loadMore: " << describe(sv) << " has no load-more footer";
    return;
  }
  // Held: a fast answer may take the footer away (its last page) while the drag goes on.
  const std::shared_ptr<ui::RefreshFooter> footer =
      std::dynamic_pointer_cast<ui::RefreshFooter>(sv->mj_footer()->shared_from_this());
  // Drags until the footer's refresh began once (a back footer runs its block a moment later): a
  // fast answer may have ended it already, and dragging on would load the page after as well.
  const uint64_t before = footer->refreshCount();
  // Either sign is enough: a refresh still running, or a count that has changed because a short
  // one is already over.
  auto began = [&] { return footer->isRefreshing() || footer->refreshCount() != before; };
  for (int i = 0; i < 50 && !began(); ++i) {
    double remaining = sv->maximumContentOffset().y - sv->contentOffset().y;
    if (remaining > 0.5)
      dragScrollView(sv, {0, -std::min(remaining, visibleRect(sv).height() * 0.6)});
    else
      dragScrollView(sv, {0, -(footer->bounds().height() + 20)});
    // `remaining` was measured before the drag, so the loop does not end with the drag that
    // reaches the bottom but with the one pull past it. That pull is made once, whether or not the
    // footer answered.
    if (remaining <= 0.5) break;
  }
  if (!began()) {
    ADD_FAILURE() << "loadMore: the footer did not start refreshing (state "
                  << static_cast<int>(footer->state()) << ")";
    return;
  }
  advance(ui::RefreshComponent::kFastAnimationDuration);
}
