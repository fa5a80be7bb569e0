#pragma once
// A value that observers follow. observe() hands back a Subscription: the observer's block runs
// at every set() (also when the value stays the same, as a property's observers are told of every
// write) until that Subscription is destroyed, so an owner that keeps its subscriptions as members
// stops observing when it goes. Either side may go first. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace os {

// Ends one observation when destroyed (or when reset). Move-only; an empty one ends nothing.
class Subscription final {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
  Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      end_ = std::exchange(other.end_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }

  void reset() {
    if (auto end = std::exchange(end_, nullptr)) end();
  }
  bool active() const { return static_cast<bool>(end_); }

 private:
  std::function<void()> end_;
};

template <typename T>
class Observable final {
 public:
  using Block = std::function<void(const T& value)>;

  explicit Observable(T initial = T{}) : value_(std::move(initial)) {}
  Observable(const Observable&) = delete;
  Observable& operator=(const Observable&) = delete;

  const T& value() const { return value_; }

  // Stores the value, then tells every observer, in the order they started observing. A block
  // may end its own or another observation, or start one (which hears the next set only).
  void set(T value) {
    value_ = std::move(value);
    auto blocks = observers_->blocks;
    for (const auto& [id, block] : blocks) {
      if (observers_->blocks.count(id)) (*block)(value_);
    }
  }

  // Follows the value; with `initial` the block also runs at once with the current value.
  [[nodiscard]] Subscription observe(Block block, bool initial = false) {
    const std::uint64_t id = observers_->next++;
    auto shared = std::make_shared<Block>(std::move(block));
    observers_->blocks.emplace(id, shared);
    std::weak_ptr<Observers> weak = observers_;
    Subscription subscription([weak, id] {
      if (auto observers = weak.lock()) observers->blocks.erase(id);
    });
    if (initial) (*shared)(value_);
    return subscription;
  }

  std::size_t observerCount() const { return observers_->blocks.size(); }

 private:
  struct Observers {
    std::uint64_t next = 1;
    std::map<std::uint64_t, std::shared_ptr<Block>> blocks;
  };
  T value_;
  std::shared_ptr<Observers> observers_ = std::make_shared<Observers>();
};

}  // namespace os
