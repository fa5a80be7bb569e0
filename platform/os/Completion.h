#pragma once
// One completion for internal asynchronous work: a move-only block that runs at most once.
//
// Whoever holds a Completion owes its caller exactly one answer. Calling it runs the block and
// empties it, so a second call does nothing. In debug builds (NDEBUG unset) a Completion that is
// destroyed or overwritten while it still holds a block reports the drop through
// reportDroppedCompletion(): the caller would otherwise wait for an answer that never comes.
// Work that is cancelled on purpose says so with dismiss().
//
// Any thread; a Completion itself is not shared between threads (move it where it runs).
#include <functional>
#include <utility>
#include "platform/os/SourceLocation.h"

namespace os {

// Debug builds: called with the place the dropped completion was made. The default handler logs
// an error; tests install one that fails the test. nullptr restores the default.
void setDroppedCompletionHandler(std::function<void(const SourceLocation& made)> handler);
void reportDroppedCompletion(const SourceLocation& made);

template <typename... Args>
class Completion final {
 public:
  Completion() = default;
  template <typename F>
  requires std::is_invocable_v<F&, Args...> &&(!std::is_same_v<std::decay_t<F>, Completion>)
      Completion(F&& block, SourceLocation made = SourceLocation::current())  // NOLINT
      : block_(std::forward<F>(block)), made_(made) {
    if (!block_) block_ = nullptr;
  }
  Completion(Completion&& other) noexcept
      : block_(std::exchange(other.block_, nullptr)), made_(other.made_) {}
  Completion& operator=(Completion&& other) noexcept {
    if (this != &other) {
      reportIfPending();
      block_ = std::exchange(other.block_, nullptr);
      made_ = other.made_;
    }
    return *this;
  }
  Completion(const Completion&) = delete;
  Completion& operator=(const Completion&) = delete;
  ~Completion() { reportIfPending(); }

  // Whether the block is still owed.
  explicit operator bool() const { return static_cast<bool>(block_); }

  // Runs the block once; later calls do nothing. The block is taken out first, so it may drop
  // or re-enter its owner.
  void operator()(Args... args) {
    auto block = std::exchange(block_, nullptr);
    if (block) block(std::forward<Args>(args)...);
  }

  // Drops the block on purpose (the work was cancelled); nothing is reported.
  void dismiss() { block_ = nullptr; }

  // Where the completion was made (reports and tests).
  const SourceLocation& made() const { return made_; }

 private:
  void reportIfPending() {
#ifndef NDEBUG
    if (block_) reportDroppedCompletion(made_);
#endif
  }

  std::function<void(Args...)> block_;
  SourceLocation made_;
};

}  // namespace os
