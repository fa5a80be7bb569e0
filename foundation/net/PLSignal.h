#pragma once
// A cold signal: each subscription runs the signal's work anew and receives values, then either
// completion or an error, until it is disposed. Events after the end or after disposal are
// dropped. Used on one thread (the main queue for requests).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/os/Value.h"

struct PLSignalError {
  std::string domain;
  std::int64_t code = 0;
  os::Value userInfo;  // details, e.g. {"msg": text}
};

// The receiving end handed to a signal's work.
class PLSubscriber final {
 public:
  void sendNext(const os::Value& value);
  void sendError(const PLSignalError& error);
  void sendCompleted();
  bool isDisposed() const { return ended_; }

 private:
  friend class PLSignal;
  friend class PLDisposable;
  std::function<void(const os::Value&)> next_;
  std::function<void(const PLSignalError&)> error_;
  std::function<void()> completed_;
  std::function<void()> cleanup_;
  bool ended_ = false;
  void end();
};

// Ends a subscription: no further events reach it and the signal's cleanup runs (once).
class PLDisposable final {
 public:
  PLDisposable() = default;
  void dispose();
  bool isDisposed() const { return !subscriber_ || subscriber_->ended_; }

 private:
  friend class PLSignal;
  explicit PLDisposable(std::shared_ptr<PLSubscriber> subscriber)
      : subscriber_(std::move(subscriber)) {}
  std::shared_ptr<PLSubscriber> subscriber_;
};

class PLSignal final {
 public:
  // The work run on every subscription; it answers the cleanup to run when the subscription ends.
  using Work = std::function<std::function<void()>(std::shared_ptr<PLSubscriber>)>;

  explicit PLSignal(Work work) : work_(std::move(work)) {}

  PLDisposable subscribe(std::function<void(const os::Value&)> next,
                         std::function<void(const PLSignalError&)> error = {},
                         std::function<void()> completed = {}) const;

 private:
  Work work_;
};
