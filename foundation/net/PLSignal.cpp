#include "foundation/net/PLSignal.h"

void PLSubscriber::sendNext(const os::Value& value) {
  if (!ended_ && next_) next_(value);
}

void PLSubscriber::sendError(const PLSignalError& error) {
  if (ended_) return;
  auto handler = error_;
  end();
  if (handler) handler(error);
}

void PLSubscriber::sendCompleted() {
  if (ended_) return;
  auto handler = completed_;
  end();
  if (handler) handler();
}

void PLSubscriber::end() {
  ended_ = true;
  next_ = nullptr;
  error_ = nullptr;
  completed_ = nullptr;
  if (auto cleanup = std::move(cleanup_)) {
    cleanup_ = nullptr;
    cleanup();
  }
}

void PLDisposable::dispose() {
  if (subscriber_) subscriber_->end();
}

PLDisposable PLSignal::subscribe(std::function<void(const os::Value&)> next,
                                 std::function<void(const PLSignalError&)> error,
                                 std::function<void()> completed) const {
  auto subscriber = std::make_shared<PLSubscriber>();
  subscriber->next_ = std::move(next);
  subscriber->error_ = std::move(error);
  subscriber->completed_ = std::move(completed);
  auto cleanup = work_ ? work_(subscriber) : std::function<void()>();
  if (subscriber->ended_) {
    if (cleanup) cleanup();
  } else {
    subscriber->cleanup_ = std::move(cleanup);
  }
  return PLDisposable(subscriber);
}
