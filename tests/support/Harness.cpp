/*
 * Lets tests drive the user interface as a person would, with a temporary sandbox, a virtual
 * clock, a fixed-size window and a backend of its own. Actions and finders first call pump, which
 * runs queued main-queue work and lays out the windows, so they act on a settled screen. Taps and
 * long presses ask blockedReason whether the touch can arrive and fail the test with a readable
 * reason if not. Finders walk the visible views from front to back, and the alert helpers look
 * through the chain of presented controllers.
 */
#include "support/Harness.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>

#include "foundation/net/PLHTTPManager.h"
#include "platform/os/Clock.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/os/Sandbox.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Control.h"
#include "platform/ui/Screen.h"

namespace {

std::string className(const ui::View& v) {
  int status = 0;
  // The demangled name is a malloc'd buffer that the caller must free. If demangling fails, the
  // raw type name is used, and free accepts the null pointer.
  char* name = abi::__cxa_demangle(typeid(v).name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : typeid(v).name();
  std::free(name);
  return out;
}

// The text a person reads on a view, if it shows one.
std::optional<std::string> textOf(const ui::View& v) {
  if (auto* b = dynamic_cast<const ui::Button*>(&v)) return b->currentTitle();
  if (auto* l = dynamic_cast<const ui::Label*>(&v)) return l->text();
  return std::nullopt;
}

// Follows the presented controllers from the root and keeps the last alert found, so an alert
// shown over another wins. One that is already being dismissed is passed over. The result is a
// borrowed pointer, or null.
ui::AlertController* topAlert(ui::Window* window) {
  if (!window || !window->rootViewController()) return nullptr;
  ui::AlertController* found = nullptr;
  for (ui::ViewController* vc = window->rootViewController().get(); vc; vc = vc->presentedViewController().get())
    if (auto* a = dynamic_cast<ui::AlertController*>(vc); a && !a->isBeingDismissed()) found = a;
  return found;
}

}  // namespace

Harness::Harness() {
  sandboxRoot = os::Sandbox::useTemporaryRoot();
  os::Clock::useVirtual();
  ui::Screen::main().setSize({375, 812});
  window = std::make_shared<ui::Window>(ui::Screen::main().bounds());
  window->makeKeyAndVisible();
  PLHTTPManager::shareManager().setBaseUrl(backend.baseUrl());
}

Harness::~Harness() {
  // The window goes first, while the process state its views may use still stands; the sandbox
  // folder goes last.
  window.reset();
  os::resetProcess();
  os::fs::removeItem(sandboxRoot);
}

void Harness::setRoot(std::shared_ptr<ui::ViewController> controller) {
  window->setRootViewController(std::move(controller));
  pump();
}

// Layout can queue new work and queued work can change the layout, so both repeat until a round
// runs nothing from the queue. Layout still happens in that last round, because the break comes
// after it. The limit of 10 rounds keeps work that queues itself again from hanging the test.
void Harness::pump() {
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

void Harness::advance(double seconds) {
  // Work already queued runs at the old time; the second pump runs what the new time has made due.
  pump();
  os::Clock::advance(seconds);
  pump();
}

// ---- Touches ----

bool Harness::isVisible(const ui::View* view) const {
  // Tells whether some part of the view shows inside its window and its clipping ancestors. Views
  // lying on top are not considered, so a covered view still counts as visible. Alpha is tested
  // view by view and not multiplied: 0.1 inside 0.05 passes, though together they make 0.005.
  if (!view || !view->window()) return false;
  for (const ui::View* v = view; v; v = v->superview())
    if (v->isHidden() || v->alpha() < 0.01) return false;
  ui::Rect r = view->convertRectTo(view->bounds(), nullptr);
  // Starts at the superview, since a view's own clipping limits its children and not itself.
  for (const ui::View* v = view->superview(); v; v = v->superview())
    if (v->clipsToBounds()) r = r.intersection(v->convertRectTo(v->bounds(), nullptr));
  r = r.intersection(view->window()->bounds());
  return !r.isNull() && r.width() > 0 && r.height() > 0;
}

std::string Harness::describe(const ui::View* view) {
  if (!view) return "(no view)";
  std::string out = className(*view);
  if (auto text = textOf(*view); text && !text->empty()) out += " \"" + *text + "\"";
  if (view->window()) out += " at " + ui::toString(view->convertRectTo(view->bounds(), nullptr));
  return out;
}

// Returns nothing when a touch at p, in window coordinates, would reach the view. The specific
// causes are tested before the hit test, so the message names the hidden or disabled view instead
// of just saying that something else was hit.
std::optional<std::string> Harness::blockedReason(const ui::View* view, ui::Point p) {
  if (!view) return "there is no view to touch";
  ui::Window* w = view->window();
  if (!w) return describe(view) + " is not in a window";
  for (const ui::View* v = view; v; v = v->superview()) {
    if (v->isHidden()) return describe(view) + " is hidden" + (v == view ? "" : " (inside hidden " + describe(v) + ")");
    if (v->alpha() < 0.01) return describe(view) + " is transparent" + (v == view ? "" : " (inside " + describe(v) + ")");
  }
  // The view's own setting is left out here on purpose of the case further down, where a touch may
  // pass through it to an ancestor.
  for (const ui::View* v = view->superview(); v; v = v->superview())
    if (!v->isUserInteractionEnabled()) return describe(view) + " is inside " + describe(v) + ", which takes no touches";
  if (auto* c = dynamic_cast<const ui::Control*>(view); c && !c->isEnabled()) return describe(view) + " is disabled";
  if (!w->bounds().contains(p)) return describe(view) + " is off screen";
  ui::View* hit = w->hitTest(p, nullptr);
  if (!hit) return describe(view) + " is not reached by a touch at " + ui::toString(p);
  // The touch lands on the view or inside it; a view that takes no touches itself passes them
  // to what lies under it.
  if (hit->isDescendantOf(view)) return std::nullopt;
  // A label inside a button is such a case: the hit is the button, which contains the label, so
  // the tap counts. A hit on a view that does not contain it is reported as covering it.
  if (!view->isUserInteractionEnabled() && view->isDescendantOf(hit)) return std::nullopt;
  return describe(view) + " is covered by " + describe(hit);
}

void Harness::tap(const ui::View* view) {
  pump();
  if (!view) {
    ADD_FAILURE() << "tap: there is no view to tap";
    return;
  }
  // Aims at the centre of the part that shows, not of the whole view. In the 812-point window, a
  // view from y 780 to 860 is tapped at 796; its own centre, 820, would be off screen.
  ui::Rect r = view->convertRectTo(view->bounds(), nullptr);
  for (const ui::View* v = view->superview(); v; v = v->superview())
    if (v->clipsToBounds()) r = r.intersection(v->convertRectTo(v->bounds(), nullptr));
  if (view->window()) r = r.intersection(view->window()->bounds());
  // A view without a window skips this check, so that tapAt can give the more exact reason.
  if (view->window() && (r.isNull() || r.width() <= 0 || r.height() <= 0)) {
    ADD_FAILURE() << "tap: " << describe(view) << " is off screen";
    return;
  }
  tapAt(view, view->convertPointFrom(r.center(), nullptr));
}

void Harness::tapAt(const ui::View* view, ui::Point local) {
  pump();
  // Converted only after the pump, because layout may have moved the view. A null view is caught
  // by blockedReason before anything uses it.
  ui::Point p = view ? view->convertPointTo(local, nullptr) : local;
  if (auto reason = blockedReason(view, p)) {
    ADD_FAILURE() << "tap: " << *reason;
    return;
  }
  // The window is fetched before the touch, since a touch-down handler may take the view off
  // screen or destroy it; the release needs only the window.
  ui::Window* w = view->window();
  auto touch = w->touchDown(p);
  pump();
  w->touchUp(touch);
  pump();
}

void Harness::longPress(const ui::View* view, double seconds) {
  pump();
  if (!view) {
    ADD_FAILURE() << "longPress: there is no view";
    return;
  }
  // Uses the centre of the full bounds, unlike tap, so a view whose centre is clipped away fails
  // here even if a part of it shows.
  ui::Point p = view->convertPointTo(view->bounds().center(), nullptr);
  if (auto reason = blockedReason(view, p)) {
    ADD_FAILURE() << "longPress: " << *reason;
    return;
  }
  ui::Window* w = view->window();
  auto touch = w->touchDown(p);
  // Holding is just virtual time passing between down and up, with no real wait.
  advance(seconds);
  w->touchUp(touch);
  pump();
}

std::shared_ptr<ui::Touch> Harness::drag(ui::Point from, ui::Point to, double seconds, int steps, bool releaseAtEnd) {
  pump();
  // At least one step, which also keeps the divisions below from dividing by zero.
  steps = std::max(steps, 1);
  auto touch = window->touchDown(from);
  pump();
  for (int i = 1; i <= steps; ++i) {
    advance(seconds / steps);
    // Moves in a straight line, with the clock advanced before each move: 4 steps over 1 second
    // put the touch at a quarter of the way after 0.25 s and at the end point after 1 s.
    double t = double(i) / steps;
    window->touchMove(touch, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    pump();
  }
  // With releaseAtEnd false the finger stays down, and the caller ends the returned touch with
  // release.
  if (releaseAtEnd) release(touch);
  return touch;
}

void Harness::release(const std::shared_ptr<ui::Touch>& touch) {
  if (!touch || !touch->window()) return;
  touch->window()->touchUp(touch);
  pump();
}

void Harness::pinch(const ui::View* view, double scale) {
  pump();
  if (!view || !view->window()) {
    ADD_FAILURE() << "pinch: " << describe(view) << " is not on screen";
    return;
  }
  ui::Window* w = view->window();
  ui::Point c = view->convertPointTo(view->bounds().center(), nullptr);
  double d = 40;
  auto a = std::make_shared<ui::Touch>(w, ui::Point{c.x - d, c.y}, os::Clock::now());
  auto b = std::make_shared<ui::Touch>(w, ui::Point{c.x + d, c.y}, os::Clock::now());
  // Both touches go out in one call, so they begin together as one gesture.
  w->sendTouches(ui::TouchPhase::Began, {a, b});
  for (int i = 1; i <= 10; ++i) {
    advance(0.02);
    // The distance of each finger from the centre grows evenly from 40 to 40 × scale. With scale 2
    // it is 60 after step 5 and 80 after step 10, 0.2 s in all.
    double k = d * (1 + (scale - 1) * i / 10.0);
    a->moveTo({c.x - k, c.y}, os::Clock::now());
    b->moveTo({c.x + k, c.y}, os::Clock::now());
    w->sendTouches(ui::TouchPhase::Moved, {a, b});
  }
  w->sendTouches(ui::TouchPhase::Ended, {a, b});
  pump();
}

void Harness::shake() {
  pump();
  ui::Application::shared().sendShake();
  pump();
}

// ---- Finders ----

void Harness::forEachVisible(const std::function<void(ui::View&)>& visit) {
  pump();
  auto windows = ui::Application::shared().windows();
  // A std::function rather than a plain lambda, because the walk has to call itself. Windows and
  // subviews are taken in reverse, frontmost first, and children are visited before their parent.
  std::function<void(ui::View&)> walk = [&](ui::View& v) {
    if (v.isHidden() || v.alpha() < 0.01) return;
    auto subs = v.subviews();
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) walk(**it);
    // Tested after the children and only for this view: an empty or clipped-out parent can still
    // hold children that show.
    if (isVisible(&v)) visit(v);
  };
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (!(*it)->isHidden()) walk(**it);
}

// Matches the whole title. A miss records a failure that lists the visible buttons but does not
// stop the test; the null it returns can go straight to tap, which reports it as well.
ui::Button* Harness::button(const std::string& title) {
  auto* b = find<ui::Button>([&](const ui::Button& b) { return b.currentTitle() == title; });
  if (!b) {
    std::string seen;
    for (auto* other : findAll<ui::Button>()) seen += " \"" + other->currentTitle().value_or("") + "\"";
    ADD_FAILURE() << "no visible button \"" << title << "\"; visible buttons:" << (seen.empty() ? " none" : seen);
  }
  return b;
}

ui::Label* Harness::label(const std::string& text) {
  auto* l = find<ui::Label>([&](const ui::Label& l) { return l.text() == text; });
  if (!l) {
    std::string seen;
    for (auto& t : visibleTexts()) seen += " \"" + t + "\"";
    ADD_FAILURE() << "no visible label \"" << text << "\"; visible texts:" << (seen.empty() ? " none" : seen);
  }
  return l;
}

ui::View* Harness::viewWithTag(long tag) {
  // Unlike button and label, a miss returns null without failing the test, so it can also check
  // that a view is absent.
  return find<ui::View>([&](const ui::View& v) { return v.tag() == tag; });
}

std::vector<std::string> Harness::visibleTexts() {
  std::vector<std::string> out;
  forEachVisible([&](ui::View& v) {
    if (dynamic_cast<ui::Label*>(&v) && dynamic_cast<ui::Button*>(v.superview())) return;  // the button speaks for it
    if (auto text = textOf(v); text && !text->empty()) out.push_back(*text);
  });
  return out;
}

ui::ViewController* Harness::visibleController() {
  pump();
  ui::Window* key = ui::Application::shared().keyWindow();
  return key ? key->visibleViewController() : nullptr;
}

// ---- Alerts ----

std::optional<std::string> Harness::alertTitle() {
  pump();
  auto* a = topAlert(ui::Application::shared().keyWindow());
  // An empty result means either no alert or an alert without a title.
  return a ? a->alertTitle() : std::nullopt;
}

std::optional<std::string> Harness::alertMessage() {
  pump();
  auto* a = topAlert(ui::Application::shared().keyWindow());
  return a ? a->message() : std::nullopt;
}

std::vector<std::string> Harness::alertActions() {
  pump();
  std::vector<std::string> out;
  if (auto* a = topAlert(ui::Application::shared().keyWindow()))
    for (auto& action : a->actions()) out.push_back(action->title());
  return out;
}

void Harness::tapAlert(const std::string& title) {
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
  // Goes through tap, so the action's button must really be reachable on screen.
  tap(action->button());
  // The handler runs once the alert has gone.
  advance(0.5);
}
