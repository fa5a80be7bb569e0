/*
 * Holds the process-wide text-sending setting and passes the composer's result to its delegate;
 * finish() leaves the controller on screen.
 */
#include "platform/ui/MessageComposeViewController.h"

#include <atomic>

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace ui {

namespace {

// A phone sends text messages unless told otherwise.
std::atomic<bool>& canSend() {
  static std::atomic<bool> on{true};
  // A static initializer registers the reset hook just once, on first use, however often the
  // setting is read.
  static const bool registered = [] {
    os::onEveryProcessReset([] { canSend() = true; });
    return true;
  }();
  (void)registered;
  return on;
}

}  // namespace

bool MessageComposeViewController::canSendText() {
  return canSend();
}

void MessageComposeViewController::setCanSendText(bool on) {
  canSend() = on;
}

MessageComposeViewController::MessageComposeViewController()
    : NavigationController(std::make_shared<ViewController>()) {}

void MessageComposeViewController::finish(MessageComposeResult result) {
  OS_ASSERT_MAIN_THREAD();
  // Locking keeps the delegate alive during the call; if it is already gone, the result is
  // dropped.
  if (auto d = delegate_.lock()) d->messageComposeViewControllerDidFinishWithResult(*this, result);
}

}  // namespace ui
