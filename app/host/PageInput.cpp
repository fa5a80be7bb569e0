#include "app/host/PageInput.h"

#include <algorithm>

#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Application.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Window.h"

namespace {

// A point of the screen in a window's own coordinates: a window smaller than the screen (a
// banner, a floating badge) starts where its frame does.
ui::Point inWindow(const ui::Window& window, ui::Point p) {
  return {p.x - window.frame().minX(), p.y - window.frame().minY()};
}

// The front-most visible window that a touch at the point reaches.
std::shared_ptr<ui::Window> windowAt(ui::Point p) {
  auto windows = ui::Application::shared().windows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (!(*it)->isHidden() && (*it)->hitTest(inWindow(**it, p), nullptr)) return *it;
  return nullptr;
}

ui::TextInput* focusedInput() {
  return dynamic_cast<ui::TextInput*>(ui::Application::shared().firstResponder());
}

// Keeps the focused view alive while an edit round may remove it from its screen.
std::shared_ptr<const os::Object> focusedView() {
  auto* view = dynamic_cast<ui::View*>(ui::Application::shared().firstResponder());
  return view ? view->weak_from_this().lock() : nullptr;
}

}  // namespace

std::string PageInput::apply(const os::Value& event) {
  OS_ASSERT_MAIN_THREAD();
  const std::string type = os::stringOr(os::member(event, "type"));
  const double x = os::doubleValue(os::member(event, "x")),
               y = os::doubleValue(os::member(event, "y"));
  if (type == "down" || type == "move" || type == "up") return touch(type, x, y);
  if (type == "text" || type == "compose" || type == "commit")
    return text(type, os::stringOr(os::member(event, "text")));
  if (type == "key") return key(os::stringOr(os::member(event, "key")));
  if (type == "wheel")
    return wheel(x, y, os::doubleValue(os::member(event, "dx")),
                 os::doubleValue(os::member(event, "dy")));
  return "unknown event \"" + type + "\"";
}

std::string PageInput::touch(const std::string& phase, double x, double y) {
  const ui::Point p{x, y};
  if (phase == "down") {
    // A touch the page lost (the pointer left the page) ends where it last was.
    if (auto lost = std::move(touch_)) {
      touch_.reset();
      if (auto w = touchWindow_.lock()) w->touchUp(lost);
    }
    auto window = windowAt(p);
    if (!window) return "no window takes a touch there";
    touchWindow_ = window;
    touch_ = window->touchDown(inWindow(*window, p));
    return "";
  }
  auto window = touchWindow_.lock();
  if (!touch_ || !window) return "no touch is down";
  window->touchMove(touch_, inWindow(*window, p));
  if (phase == "up") {
    auto ended = std::move(touch_);
    touch_.reset();
    window->touchUp(ended);
  }
  return "";
}

std::string PageInput::text(const std::string& kind, const std::string& text) {
  ui::TextInput* input = focusedInput();
  if (!input) return "no text input is focused";
  auto keep = focusedView();
  if (kind == "compose") {
    if (text.empty())
      input->unmarkText();
    else
      input->setMarkedText(text, {os::utf16Length(text), 0});
    return "";
  }
  if (kind == "commit") {
    input->insertText(text);  // replaces the marked text
    return "";
  }
  // One edit round per character, as keys typed one by one; the input may lose focus on the way.
  size_t n = os::utf16Length(text);
  for (size_t at = 0; at < n;) {
    os::Range ch = os::composedCharacterRange(text, at);
    if (focusedInput() != input) break;
    input->insertText(os::utf16Substring(text, ch.location, ch.length));
    os::MainQueue::pump();
    at = ch.end();
  }
  return "";
}

std::string PageInput::key(const std::string& key) {
  ui::TextInput* input = focusedInput();
  if (!input) return "no text input is focused";
  auto keep = focusedView();
  if (key == "Backspace") {
    input->deleteBackward();
  } else if (key == "Enter") {
    input->pressReturn();
  } else {
    return "unknown key \"" + key + "\"";
  }
  return "";
}

std::string PageInput::wheel(double x, double y, double dx, double dy) {
  const ui::Point p{x, y};
  auto window = windowAt(p);
  if (!window) return "no window there";
  for (ui::View* v = window->hitTest(inWindow(*window, p), nullptr); v; v = v->superview()) {
    auto* sv = dynamic_cast<ui::ScrollView*>(v);
    if (!sv || !sv->isScrollEnabled()) continue;
    ui::Point lo = sv->minimumContentOffset(), hi = sv->maximumContentOffset(),
              at = sv->contentOffset();
    ui::Point to{std::clamp(at.x + dx, lo.x, std::max(lo.x, hi.x)),
                 std::clamp(at.y + dy, lo.y, std::max(lo.y, hi.y))};
    if (to.x == at.x && to.y == at.y) continue;  // at its end: an outer scroll view may move
    sv->setContentOffset(to);
    return "";
  }
  return "nothing scrolls there";
}
