/*
 * Implements the touch's position bookkeeping and the default behaviour of the responder chain.
 * The application holds the single first responder, and becomeFirstResponder() and
 * resignFirstResponder() change it there. Event methods hand the same arguments to nextResponder()
 * until an override stops passing them on or the chain ends.
 */
#include "platform/ui/Responder.h"

#include "platform/ui/Application.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace ui {

Touch::Touch(Window* window, Point location, double timestamp)
    : location_(location), previous_(location), timestamp_(timestamp) {
  if (window) window_ = window->weak_from_this();
}

Window* Touch::window() const {
  // The cast holds because the constructor stored a Window. The caller gets a plain pointer that
  // does not keep the window alive.
  return static_cast<Window*>(window_.lock().get());
}

Point Touch::locationIn(const View* view) const {
  if (!view) return location_;
  return view->convertPointFrom(location_, nullptr);
}

Point Touch::previousLocationIn(const View* view) const {
  if (!view) return previous_;
  return view->convertPointFrom(previous_, nullptr);
}

void Touch::moveTo(Point windowLocation, double timestamp) {
  // Must come first, or the previous location would equal the new one.
  previous_ = location_;
  location_ = windowLocation;
  timestamp_ = timestamp;
}

bool Responder::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  if (!canBecomeFirstResponder()) return false;
  // Refuses an object that no shared_ptr owns, such as one on the stack.
  if (weak_from_this().expired()) return false;
  auto& app = Application::shared();
  if (Responder* current = app.firstResponder()) {
    if (!current->canResignFirstResponder()) return false;
    // A refusal leaves the current responder in place, so an override returning false blocks the
    // change.
    if (!current->resignFirstResponder()) return false;
  }
  app.setFirstResponder(this);
  return true;
}

bool Responder::resignFirstResponder() {
  auto& app = Application::shared();
  // Resigning when another responder is first must not clear that one; the call still returns
  // true.
  if (app.firstResponder() == this) app.setFirstResponder(nullptr);
  return true;
}

bool Responder::isFirstResponder() const {
  return Application::shared().firstResponder() == this;
}

// An override that does not call this version ends the event's way up the chain.
void Responder::touchesBegan(const Touches& t, const Event& e) {
  if (Responder* n = nextResponder()) n->touchesBegan(t, e);
}
void Responder::touchesMoved(const Touches& t, const Event& e) {
  if (Responder* n = nextResponder()) n->touchesMoved(t, e);
}
void Responder::touchesEnded(const Touches& t, const Event& e) {
  if (Responder* n = nextResponder()) n->touchesEnded(t, e);
}
void Responder::touchesCancelled(const Touches& t, const Event& e) {
  if (Responder* n = nextResponder()) n->touchesCancelled(t, e);
}
void Responder::motionBegan(MotionType m) {
  if (Responder* n = nextResponder()) n->motionBegan(m);
}
void Responder::motionEnded(MotionType m) {
  if (Responder* n = nextResponder()) n->motionEnded(m);
}
void Responder::motionCancelled(MotionType m) {
  if (Responder* n = nextResponder()) n->motionCancelled(m);
}

}  // namespace ui
