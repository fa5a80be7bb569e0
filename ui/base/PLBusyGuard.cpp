#include "ui/base/PLBusyGuard.h"

#include "platform/os/MainQueue.h"

PLBusyGuard::Ticket::~Ticket() {
  if (os::MainQueue::isMainThread()) {
    done();
    return;
  }
  os::MainQueue::async([busy = busy_] {
    if (auto flag = busy.lock()) *flag = false;
  });
}

void PLBusyGuard::Ticket::done() {
  OS_ASSERT_MAIN_THREAD();
  if (auto busy = busy_.lock()) *busy = false;
  busy_.reset();
}

PLBusyGuard::TicketPtr PLBusyGuard::begin() {
  OS_ASSERT_MAIN_THREAD();
  if (*busy_) return nullptr;
  *busy_ = true;
  return std::make_shared<Ticket>(busy_);
}
