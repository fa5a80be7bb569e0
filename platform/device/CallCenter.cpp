#include "platform/device/CallCenter.h"

namespace os {

CallCenter::CallCenter() : queue_(DispatchQueue::serial("com.telephony.callcenter")) {}

CallCenter::EventHandler CallCenter::callEventHandler() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->handler;
}

void CallCenter::setCallEventHandler(EventHandler handler) {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  shared_->handler = std::move(handler);
}

void CallCenter::deliverCallEvent(const Call& call) {
  // The state is held by the block, so an event already queued survives the centre.
  queue_->async([shared = shared_, call] {
    EventHandler handler;
    {
      std::lock_guard<std::mutex> lock(shared->mutex);
      handler = shared->handler;
    }
    if (handler) handler(call);
  });
}

}  // namespace os
