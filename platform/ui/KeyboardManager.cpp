#include "platform/ui/KeyboardManager.h"

#include <algorithm>

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/KeyboardToolbar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Window.h"

namespace ui {

namespace {

// The view whose controller owns the screen the input is on (the input's top view when none).
View* screenOf(View& input) {
  View* top = &input;
  for (View* v = &input; v; v = v->superview()) {
    if (v->viewController()) return v;
    if (!dynamic_cast<Window*>(v)) top = v;
  }
  return top;
}

// An alert places itself above the keyboard and has buttons of its own for its fields.
bool inAlert(const View& input) {
  for (const View* v = &input; v; v = v->superview())
    if (dynamic_cast<const AlertController*>(v->viewController())) return true;
  return false;
}

bool shown(const View& v) {
  if (!v.window()) return false;
  for (const View* p = &v; p; p = p->superview())
    if (p->isHidden() || p->alpha() < 0.01) return false;
  return true;
}

}  // namespace

KeyboardManager& KeyboardManager::shared() {
  return os::Singleton<KeyboardManager>::get();
}

KeyboardManager::KeyboardManager() = default;
KeyboardManager::~KeyboardManager() = default;

KeyboardToolbar& KeyboardManager::toolbar() {
  if (!toolbar_) {
    toolbar_ = std::make_shared<KeyboardToolbar>();
    toolbar_->previousButton().addAction([](Control&) { KeyboardManager::shared().goPrevious(); },
                                         TouchUpInside);
    toolbar_->nextButton().addAction([](Control&) { KeyboardManager::shared().goNext(); },
                                     TouchUpInside);
    toolbar_->doneButton().addAction([](Control&) { KeyboardManager::shared().done(); },
                                     TouchUpInside);
    toolbar_->setBeforeTouch([] { KeyboardManager::shared().refreshArrows(); });
  }
  return *toolbar_;
}

std::shared_ptr<View> KeyboardManager::toolbarFor(View& input) {
  input_ = std::static_pointer_cast<View>(input.shared_from_this());
  if (!enableAutoToolbar || inAlert(input)) return nullptr;
  KeyboardToolbar& bar = toolbar();
  setArrows(input);
  std::string placeholder;
  if (auto* field = dynamic_cast<TextField*>(&input); field && shouldShowToolbarPlaceholder)
    placeholder = field->placeholder();
  bar.titleLabel().setText(placeholder);
  return toolbar_;
}

void KeyboardManager::setArrows(View& input) {
  auto inputs = inputsBeside(input);
  auto at = std::find(inputs.begin(), inputs.end(), &input);
  toolbar_->previousButton().setEnabled(at != inputs.end() && at != inputs.begin());
  toolbar_->nextButton().setEnabled(at != inputs.end() && at + 1 != inputs.end());
}

void KeyboardManager::refreshArrows() {
  // The screen may have put its inputs elsewhere since the keyboard showed (a table reloaded
  // under the focused one takes it out of the window and back).
  auto input = input_.lock();
  if (toolbar_ && input && input->isFirstResponder()) setArrows(*input);
}

void KeyboardManager::refreshArrowsSoon() {
  if (arrowsAsked_) return;
  arrowsAsked_ = true;
  os::MainQueue::async([] {
    auto& manager = KeyboardManager::shared();
    manager.arrowsAsked_ = false;
    manager.refreshArrows();
  });
}

std::vector<View*> KeyboardManager::inputsBeside(View& input) const {
  std::vector<View*> found;
  std::vector<View*> stack{screenOf(input)};
  while (!stack.empty()) {
    View* v = stack.back();
    stack.pop_back();
    if (v->isHidden() || v->alpha() < 0.01) continue;
    if (dynamic_cast<TextInput*>(v) && (v == &input || (v->canBecomeFirstResponder() && shown(*v))))
      found.push_back(v);
    for (auto& s : v->subviews()) stack.push_back(s.get());
  }
  // Reading order: top to bottom, then left to right.
  auto place = [](const View* v) { return v->convertRectTo(v->bounds(), nullptr).origin; };
  std::stable_sort(found.begin(), found.end(), [&](const View* a, const View* b) {
    const Point pa = place(a), pb = place(b);
    return pa.y != pb.y ? pa.y < pb.y : pa.x < pb.x;
  });
  return found;
}

void KeyboardManager::moveFocus(int by) {
  auto input = input_.lock();
  if (!input || !input->isFirstResponder()) return;
  auto inputs = inputsBeside(*input);
  auto at = std::find(inputs.begin(), inputs.end(), input.get());
  if (at == inputs.end()) return;
  const long to = (at - inputs.begin()) + by;
  if (to < 0 || to >= static_cast<long>(inputs.size())) return;
  inputs[static_cast<size_t>(to)]->becomeFirstResponder();
}

void KeyboardManager::goPrevious() {
  moveFocus(-1);
}
void KeyboardManager::goNext() {
  moveFocus(1);
}

void KeyboardManager::done() {
  if (auto input = input_.lock(); input && input->isFirstResponder()) input->resignFirstResponder();
}

void KeyboardManager::keyboardDidShow(View& input, const Rect& keyboardFrame) {
  input_ = std::static_pointer_cast<View>(input.shared_from_this());
  giveBack();
  Window* window = input.window();
  unmeasured_ = !window;
  if (!enable || !window || inAlert(input)) return;
  const double keyboardTop = window->pointFromScreen(keyboardFrame.origin).y;
  const Rect r = input.convertRectTo(input.bounds(), nullptr);
  View* screen = screenOf(input);
  const Rect safe =
      screen->convertRectTo(screen->bounds().inset(screen->safeAreaInsets()), nullptr);
  // Just far enough for the bottom to clear the keyboard; a tall input keeps its top in view.
  double needed =
      std::min(r.maxY() + keyboardDistanceFromTextField - keyboardTop, r.minY() - safe.minY());
  if (needed <= 0) return;

  for (View* v = input.superview(); v && needed > 0; v = v->superview()) {
    auto* sv = dynamic_cast<ScrollView*>(v);
    if (!sv || !sv->isScrollEnabled()) continue;
    // Room below the content for the part of the scroll view the keyboard covers.
    const double covered = sv->convertRectTo(sv->bounds(), nullptr).maxY() - keyboardTop;
    if (covered > 0) {
      EdgeInsets inset = sv->contentInset();
      inset.bottom += covered;
      sv->setContentInset(inset);
      rooms_.push_back({std::static_pointer_cast<ScrollView>(sv->shared_from_this()), covered});
    }
    // Scrolling brings the input up only as far as the scroll view's own top: beyond it the
    // scroll view clips it away (a header standing above the scroll view, say), and the rest is
    // made up further out.
    const Point offset = sv->contentOffset();
    const double visibleTop =
        sv->convertRectTo(sv->bounds(), nullptr).minY() + sv->adjustedContentInset().top;
    const double roomAbove = input.convertRectTo(input.bounds(), nullptr).minY() - visibleTop;
    const double by =
        std::min({needed, sv->maximumContentOffset().y - offset.y, std::max(0.0, roomAbove)});
    if (by <= 0) continue;
    sv->setContentOffset({offset.x, offset.y + by});
    needed -= by;
  }
  if (needed <= 0) return;

  View* top = &input;
  while (top->superview() && !dynamic_cast<Window*>(top->superview())) top = top->superview();
  if (!top->superview()) return;
  Rect f = top->frame();
  f.origin.y -= needed;
  top->setFrame(f);
  movedView_ = std::static_pointer_cast<View>(top->shared_from_this());
  moved_ = needed;
}

void KeyboardManager::keyboardDidHide() {
  giveBack();
  input_.reset();
  unmeasured_ = false;
}

void KeyboardManager::focusedInputDidMoveToWindow(View& input) {
  if (!unmeasured_ || input_.lock().get() != &input) return;
  unmeasured_ = false;
  // What is added with the input (a pop-up around it) is placed after it joins the window.
  os::MainQueue::async([weak = input_] {
    auto focused = weak.lock();
    auto& manager = KeyboardManager::shared();
    if (!focused || manager.input_.lock() != focused || !focused->isFirstResponder() ||
        !focused->window() || !Keyboard::shared().isVisible())
      return;
    manager.keyboardDidShow(*focused, Keyboard::shared().frame());
  });
}

void KeyboardManager::giveBack() {
  if (auto moved = movedView_.lock()) {
    Rect f = moved->frame();
    f.origin.y += moved_;
    moved->setFrame(f);
  }
  movedView_.reset();
  moved_ = 0;
  for (auto it = rooms_.rbegin(); it != rooms_.rend(); ++it) {
    auto sv = it->scrollView.lock();
    if (!sv) continue;
    EdgeInsets inset = sv->contentInset();
    inset.bottom = std::max(0.0, inset.bottom - it->added);
    sv->setContentInset(inset);
    // The content comes back within reach without the room.
    const Point offset = sv->contentOffset();
    const double most = std::max(sv->minimumContentOffset().y, sv->maximumContentOffset().y);
    if (offset.y > most) sv->setContentOffset({offset.x, most});
  }
  rooms_.clear();
}

}  // namespace ui
