#pragma once
// The telephony call centre: tells its handler about the device's calls (dialling, incoming,
// connected, disconnected), each event on the centre's own serial queue, never on the main
// thread. The system's side (deliverCallEvent) is what the phone raises; tests raise it too.
// The handler may be replaced from any thread; an event reaches the handler set when it runs.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/os/DispatchQueue.h"

namespace os {

enum class CallState { Dialing, Incoming, Connected, Disconnected };

struct Call {
  std::string callID;
  CallState callState = CallState::Dialing;
};

class CallCenter final {
 public:
  using EventHandler = std::function<void(const Call&)>;

  CallCenter();
  CallCenter(const CallCenter&) = delete;
  CallCenter& operator=(const CallCenter&) = delete;

  EventHandler callEventHandler() const;
  void setCallEventHandler(EventHandler handler);

  // ---- the system's side ----
  // A call changed state: the handler hears it on the centre's queue.
  void deliverCallEvent(const Call& call);
  // The queue the handler runs on.
  const std::shared_ptr<DispatchQueue>& queue() const { return queue_; }

 private:
  struct Shared {
    mutable std::mutex mutex;
    EventHandler handler;
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  std::shared_ptr<DispatchQueue> queue_;
};

}  // namespace os
